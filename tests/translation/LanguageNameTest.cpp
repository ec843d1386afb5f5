#include "translation/LanguageName.h"

#include "translation/LanguageCatalogue.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using parlivo::languageBase;
using parlivo::languageName;
using parlivo::shownName;
using parlivo::shownTargets;

namespace {

// Names in another language for one test; English again after it.
class NameLanguage {
public:
    explicit NameLanguage(const char* locale) { parlivo::setNameLanguage(locale); }
    ~NameLanguage() { parlivo::setNameLanguage({}); }
    NameLanguage(const NameLanguage&) = delete;
    NameLanguage& operator=(const NameLanguage&) = delete;
};

const parlivo::Lang& catalogued(const std::string& code)
{
    for (const parlivo::Lang& lang : parlivo::deeplTargets())
        if (lang.code == code)
            return lang;
    throw std::logic_error("no catalogue row " + code);
}

} // namespace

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

TEST(LanguageName, EnglishShowsTheCataloguesNamesInItsOrder)
{
    for (const char* english : {"", "en_US", "en_GB", "en", "C"}) {
        const NameLanguage language(english);
        const auto shown = shownTargets();
        const auto& catalogue = parlivo::deeplTargets();
        ASSERT_EQ(shown.size(), catalogue.size()) << english;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].lang, &catalogue[i]) << english;
            EXPECT_EQ(shown[i].name, catalogue[i].name) << english;
        }
        EXPECT_EQ(languageName("DE"), "German") << english;
    }
}

TEST(LanguageName, AnotherLanguageNamesEachCodeAsICUDoesThere)
{
    struct Case {
        const char* locale;
        const char* code;
        const char* shown;
        const char* name;
    };
    const Case cases[] = {
        {"de_DE", "DE", "Deutsch", "Deutsch"},
        {"de_DE", "EN-GB", "Englisch (Vereinigtes Königreich)", "Englisch"},
        {"de_DE", "EN-US", "Englisch (Vereinigte Staaten)", "Englisch"},
        {"de_DE", "PT-BR", "Portugiesisch (Brasilien)", "Portugiesisch"},
        {"de_DE", "ZH-HANS", "Chinesisch (Vereinfacht)", "Chinesisch"},
        {"de_DE", "ES-419", "Spanisch (Lateinamerika)", "Spanisch"},
        {"de_DE", "DE-CH", "Deutsch (Schweiz)", "Deutsch"},
        {"de_DE", "NB", "Norwegisch (Bokmål)", "Norwegisch (Bokmål)"},
        {"de_DE", "CS", "Tschechisch", "Tschechisch"},
        // Written as a menu item and a label start, where Czech writes names in lower case.
        {"cs_CZ", "DE", "Němčina", "Němčina"},
        {"cs_CZ", "EN-GB", "Angličtina (Spojené království)", "Angličtina"},
        {"cs_CZ", "CS", "Čeština", "Čeština"},
    };
    for (const Case& c : cases) {
        const NameLanguage language(c.locale);
        EXPECT_EQ(shownName(catalogued(c.code)), c.shown) << c.locale << ' ' << c.code;
        EXPECT_EQ(languageName(c.code), c.name) << c.locale << ' ' << c.code;
    }
}

TEST(LanguageName, WhereICUHasNoNameTheEnglishOneStands)
{
    const NameLanguage language("de_DE");
    EXPECT_EQ(shownName({"QQ", "Qish"}), "Qish");
    EXPECT_EQ(shownName({"DE-1", "German (odd)"}), "German (odd)") << "no locale id of it";
    EXPECT_EQ(languageName("zz"), "zz");
}

TEST(LanguageName, AnotherLanguageListsTheCatalogueInItsAlphabetsOrder)
{
    const NameLanguage language("de_DE");
    const auto shown = shownTargets();
    ASSERT_EQ(shown.size(), parlivo::deeplTargets().size());
    QCollator german{QLocale(QLocale::German, QLocale::Germany)};
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(german.compare(QString::fromStdString(shown[i - 1].name), QString::fromStdString(shown[i].name)), 0)
            << shown[i - 1].name << " before " << shown[i].name;
    std::vector<std::string> codes;
    for (const auto& entry : shown)
        codes.push_back(entry.lang->code);
    EXPECT_EQ(codes.front(), "AF") << "Afrikaans";
    EXPECT_EQ(codes.back(), "ZU") << "Zulu";
    // "Deutsch" comes among the D's, not where "German" stood.
    const auto deutsch = std::find(codes.begin(), codes.end(), "DE");
    ASSERT_NE(deutsch, codes.end());
    EXPECT_EQ(shown[static_cast<std::size_t>(deutsch - codes.begin()) + 1].name, "Deutsch (Schweiz)");
    EXPECT_EQ(shown[static_cast<std::size_t>(deutsch - codes.begin()) - 1].name, "Dänisch");
}
