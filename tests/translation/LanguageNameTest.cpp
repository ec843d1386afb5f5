#include "translation/LanguageName.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using parlivo::languageBase;
using parlivo::languageName;

TEST(LanguageName, NamesTheLanguagePartOnly)
{
    struct Case {
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"EN-US", "English"}, {"EN-GB", "English"}, {"en", "English"}, {"ES-419", "Spanish"}, {"DE-CH", "German"},
        {"DE", "German"}, {"ZH-HANT", "Chinese"}, {"zh-Hant", "Chinese"}, {"PT-BR", "Portuguese"}, {"CS", "Czech"},
        {"NB", "Norwegian Bokmål"}, {"iw", "Hebrew"}, // old codes some recognizers still report
        {"jw", "Javanese"}, {"-de--x-", "German"}, // empty pieces are skipped
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageName(c.code), c.name) << c.code;
}

TEST(LanguageName, GivesTheCodeAsPassedWhenThereIsNoName)
{
    const char* const codes[]
        = {"zz", "ZZ-Top", "Qaa", "x", "", "-", "--", "12", "EN_US", "@", "en@x", "a b", "Ünglish", "toolongcode"};
    for (const char* code : codes)
        EXPECT_EQ(languageName(code), code) << '"' << code << '"';
}

TEST(LanguageName, BaseIsTheFirstLowerCasedPiece)
{
    struct Case {
        const char* code;
        const char* base;
    };
    const Case cases[] = {
        {"EN-US", "en"},
        {"en", "en"},
        {"zh-Hant", "zh"},
        {"-PT-BR", "pt"},
        {"ES-419", "es"},
        {"", ""},
        {"---", "---"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageBase(c.code), c.base) << c.code;
}

TEST(LanguageName, CanBeAskedFromSeveralThreadsAtOnce)
{
    std::vector<std::thread> threads;
    std::vector<std::string> names(8);
    for (std::size_t i = 0; i < names.size(); ++i)
        threads.emplace_back([&, i] {
            for (int n = 0; n < 200; ++n)
                names[i] = languageName(i % 2 ? "DE" : "fr-CA");
        });
    for (auto& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], i % 2 ? "German" : "French");
}
