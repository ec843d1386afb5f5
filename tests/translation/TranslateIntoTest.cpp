#include "translation/TranslateInto.h"

#include "MemoryUserDefaults.h"
#include "ScopedServices.h"
#include "translation/LanguageCatalogue.h"

#include <gtest/gtest.h>

namespace TranslateInto = parlivo::TranslateInto;
using parlivo::Lang;
using parlivo::test::MemoryUserDefaults;
using parlivo::test::ScopedServices;

namespace {

std::vector<std::string> codes(const std::vector<const Lang*>& group)
{
    std::vector<std::string> result;
    for (const Lang* lang : group)
        result.push_back(lang->code);
    return result;
}

} // namespace

class TranslateIntoTest : public testing::Test {
protected:
    void SetUp() override { installed->userDefaults = &defaults; }

    MemoryUserDefaults defaults;
    ScopedServices installed;
};

TEST_F(TranslateIntoTest, TheMenuPutsTheUsersOtherLanguageFirstThenTheRecentOnesThenAll)
{
    using Codes = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string current;
        Codes recent;
        Codes yours;
        Codes lately;
    };
    const Case cases[] = {
        {"into the home language", "EN-US", {}, {"CS"}, {}},
        {"into the other language", "CS", {}, {"EN-US"}, {}},
        {"into a third one", "FR", {}, {"EN-US", "CS"}, {}},
        {"recent ones, newest first, without the current or the user's own", "EN-US",
            {"FR", "CS", "EN-US", "JA", "DE", "IT", "PL"}, {"CS"}, {"FR", "JA", "DE", "IT", "PL"}},
        {"no more than five", "EN-US", {"FR", "JA", "DE", "IT", "PL", "NL"}, {"CS"}, {"FR", "JA", "DE", "IT", "PL"}},
        {"codes not in the catalogue are left out", "EN-US", {"XX", "FR", ""}, {"CS"}, {"FR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto groups = TranslateInto::menu(c.current, "EN-US", "CS", c.recent);
        ASSERT_EQ(groups.size(), 3u);
        EXPECT_EQ(codes(groups[0]), c.yours);
        EXPECT_EQ(codes(groups[1]), c.lately);
        EXPECT_EQ(groups[2].size(), parlivo::deeplTargets().size()) << "every target, the current one too";
    }
}

TEST_F(TranslateIntoTest, TheLastFiveUsedAreKeptNewestFirstAndThePreferencesStay)
{
    for (const char* code : {"FR", "DE", "FR", "JA", "IT", "PL", "NL", "not a code"})
        TranslateInto::noteUsed(code);
    EXPECT_EQ(TranslateInto::recent(), (std::vector<std::string>{"NL", "PL", "IT", "JA", "FR"}));
    EXPECT_FALSE(defaults.contains("homeLang"));
    EXPECT_FALSE(defaults.contains("otherLang"));

    // A damaged stored list gives only what is usable in it.
    defaults.setString("recentTargets", "FR,,<script>,FR,DE" + std::string(1000, ','));
    EXPECT_EQ(TranslateInto::recent(), (std::vector<std::string>{"FR", "DE"}));
}

// Each write waits for the disk: the newest target used again writes nothing.
TEST_F(TranslateIntoTest, OnlyAChangedListIsWritten)
{
    TranslateInto::noteUsed("FR");
    TranslateInto::noteUsed("DE");
    defaults.failWrites = "the disk is full";
    TranslateInto::noteUsed("DE");
    EXPECT_EQ(defaults.lastWriteFailure(), std::nullopt) << "no write was tried";
    TranslateInto::noteUsed("FR");
    EXPECT_EQ(defaults.lastWriteFailure(), "the disk is full") << "a new order is written";
    EXPECT_EQ(TranslateInto::recent(), (std::vector<std::string>{"DE", "FR"}));
}

TEST_F(TranslateIntoTest, AChosenTargetIsSentExactlyAndCorrectsNothing)
{
    const auto choice = TranslateInto::choiceFor("PT-BR");
    EXPECT_EQ(choice.target, "PT-BR");
    EXPECT_FALSE(choice.source);
    EXPECT_FALSE(choice.formality) << "the one stored for the language";
}
