#include "translation/DesktopLanguage.h"

#include "MemoryUserDefaults.h"
#include "ScopedServices.h"
#include "translation/Prefs.h"

#include <gtest/gtest.h>

using parlivo::LanguageDefaults;
using parlivo::languageDefaultsFor;

TEST(DesktopLanguage, AFirstStartOffersTheDesktopsLanguageAndEnglish)
{
    struct Case {
        const char* uiLanguage;
        LanguageDefaults expected;
    };
    const Case cases[] = {
        {"de-DE", {"DE", "EN-US"}},
        {"de", {"DE", "EN-US"}},
        {"de-AT", {"DE", "EN-US"}},
        {"de-CH", {"DE-CH", "EN-US"}}, // DeepL's own variety where it has one
        {"fr-FR", {"FR", "EN-US"}},
        {"fr-CA", {"FR-CA", "EN-US"}},
        {"pt-BR", {"PT-BR", "EN-US"}},
        {"pt-PT", {"PT-PT", "EN-US"}},
        {"pt", {"PT-PT", "EN-US"}},
        {"zh-CN", {"ZH-HANS", "EN-US"}},
        {"zh-Hans-CN", {"ZH-HANS", "EN-US"}},
        {"zh-TW", {"ZH-HANT", "EN-US"}},
        {"zh-Hant-HK", {"ZH-HANT", "EN-US"}},
        {"es-ES", {"ES", "EN-US"}},
        {"es-MX", {"ES-419", "EN-US"}},
        {"ja-JP", {"JA", "EN-US"}},
        {"cs-CZ", {"CS", "EN-US"}},
        {"nb-NO", {"NB", "EN-US"}},
        {"pt_BR.UTF-8", {"PT-BR", "EN-US"}}, // a POSIX name
        // An English desktop keeps English and Czech, in its own English.
        {"en-US", {"EN-US", "CS"}},
        {"en", {"EN-US", "CS"}},
        {"en-GB", {"EN-GB", "CS"}},
        {"en-AU", {"EN-GB", "CS"}},
        {"en-CA", {"EN-US", "CS"}},
        // No language, or one DeepL does not translate into: as before.
        {"C", {"EN-US", "CS"}},
        {"", {"EN-US", "CS"}},
        {"xx-YY", {"EN-US", "CS"}},
        {"km-KH", {"EN-US", "CS"}},
        {"cy-GB", {"CY", "EN-US"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageDefaultsFor(c.uiLanguage), c.expected) << c.uiLanguage;
}

TEST(DesktopLanguage, ThePreferencesFollowItButNeverOverAStoredChoice)
{
    parlivo::test::MemoryUserDefaults defaults;
    parlivo::test::ScopedServices installed;
    installed->userDefaults = &defaults;

    parlivo::Prefs::setDesktopLanguage("pt-BR");
    EXPECT_EQ(parlivo::Prefs::homeLang(), "PT-BR");
    EXPECT_EQ(parlivo::Prefs::otherLang(), "EN-US");
    EXPECT_FALSE(defaults.contains("homeLang")) << "a default is never written back";

    parlivo::Prefs::setHomeLang("CS");
    parlivo::Prefs::setOtherLang("DE");
    parlivo::Prefs::setDesktopLanguage("ja-JP");
    EXPECT_EQ(parlivo::Prefs::homeLang(), "CS");
    EXPECT_EQ(parlivo::Prefs::otherLang(), "DE");

    parlivo::Prefs::setDesktopLanguage("en-US");
}
