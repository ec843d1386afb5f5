#include "translation/Prefs.h"

#include "MemoryUserDefaults.h"
#include "ScopedServices.h"

#include <gtest/gtest.h>

namespace Prefs = parlivo::Prefs;
using parlivo::test::MemoryUserDefaults;
using parlivo::test::ScopedServices;

class PrefsTest : public testing::Test {
protected:
    void SetUp() override { installed->userDefaults = &defaults; }

    MemoryUserDefaults defaults;
    ScopedServices installed;
};

TEST_F(PrefsTest, DefaultsAreReadButNeverWritten)
{
    EXPECT_EQ(Prefs::homeLang(), "EN-US");
    EXPECT_EQ(Prefs::otherLang(), "CS");
    EXPECT_FALSE(defaults.contains("homeLang"));
    EXPECT_FALSE(defaults.contains("otherLang"));
}

TEST_F(PrefsTest, StoresAnyStringUnderItsOwnKeyAndReadsItBackUnchanged)
{
    Prefs::setOtherLang("not a code ");
    EXPECT_EQ(Prefs::otherLang(), "not a code ");
    EXPECT_EQ(defaults.stringForKey("otherLang"), "not a code ");
    EXPECT_EQ(Prefs::homeLang(), "EN-US");

    Prefs::setHomeLang("DE");
    Prefs::setOtherLang("DE");
    EXPECT_EQ(Prefs::homeLang(), "DE");
    EXPECT_EQ(Prefs::otherLang(), "DE");
    EXPECT_EQ(defaults.stringForKey("homeLang"), "DE");
}

TEST_F(PrefsTest, ReadsTheStoreEveryTime)
{
    defaults.setString("homeLang", "FR");
    EXPECT_EQ(Prefs::homeLang(), "FR");
    defaults.setString("homeLang", "IT");
    EXPECT_EQ(Prefs::homeLang(), "IT");
    defaults.removeObject("homeLang");
    EXPECT_EQ(Prefs::homeLang(), "EN-US");
    // A value that is no string at all reads as the default too.
    defaults.setBool("otherLang", true);
    EXPECT_EQ(Prefs::otherLang(), "CS");
}

TEST_F(PrefsTest, AValueTooLongForALanguageCodeReadsAsTheDefault)
{
    struct Case {
        const char* name;
        std::string stored;
        std::string read;
    };
    const std::string longest(64, 'X');
    for (const auto& c : {Case{"a code", "ZH-HANS", "ZH-HANS"}, Case{"64 bytes", longest, longest},
             Case{"65 bytes", longest + "X", "EN-US"}, Case{"20 MB", std::string(20 << 20, 'X'), "EN-US"}}) {
        SCOPED_TRACE(c.name);
        defaults.setString("homeLang", c.stored);
        EXPECT_EQ(Prefs::homeLang(), c.read);
    }
    defaults.setString("otherLang", std::string(65, 'X'));
    EXPECT_EQ(Prefs::otherLang(), "CS");
}
