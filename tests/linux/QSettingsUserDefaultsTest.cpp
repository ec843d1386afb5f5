#include "platform/linux/QSettingsUserDefaults.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using parlivo::QSettingsUserDefaults;

namespace {

class QSettingsUserDefaultsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    }
    QString file() const { return config.path() + "/Tavrinor/Parlivo.conf"; }

    QTemporaryDir config;
};

} // namespace

TEST_F(QSettingsUserDefaultsTest, ValuesSurviveInTheUserConfigFile)
{
    {
        QSettingsUserDefaults defaults;
        defaults.setString("homeLang", "DE-CH");
        defaults.setString("hotKeyLabel", "⌃⌥⌘T");
        defaults.setInteger("hotKeyCode", 17);
        defaults.setInteger("big", 4294967296);
        defaults.setBool("onboarded", true);
    }
    ASSERT_TRUE(QFile::exists(file()));
    QSettingsUserDefaults reopened;
    EXPECT_EQ(reopened.stringForKey("homeLang"), "DE-CH");
    EXPECT_EQ(reopened.stringForKey("hotKeyLabel"), "⌃⌥⌘T");
    EXPECT_EQ(reopened.integerForKey("hotKeyCode"), 17);
    EXPECT_EQ(reopened.integerForKey("big"), 4294967296);
    EXPECT_EQ(reopened.boolForKey("onboarded"), true);
    EXPECT_EQ(reopened.object("absent"), std::nullopt);
}

TEST_F(QSettingsUserDefaultsTest, SeesChangesMadeThroughAnotherInstanceAndRemovals)
{
    QSettingsUserDefaults defaults;
    EXPECT_EQ(defaults.stringForKey("otherLang"), std::nullopt);
    {
        QSettingsUserDefaults other;
        other.setString("otherLang", "FR");
    }
    EXPECT_EQ(defaults.stringForKey("otherLang"), "FR");
    defaults.removeObject("otherLang");
    EXPECT_EQ(QSettingsUserDefaults().object("otherLang"), std::nullopt);
}
