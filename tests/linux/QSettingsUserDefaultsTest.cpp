#include "platform/qt/QSettingsUserDefaults.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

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

// A file that cannot grow, as on a full disk: the write says why it failed,
// the file and what reads back stay as they were, and once there is room the
// next write goes through.
TEST_F(QSettingsUserDefaultsTest, AWriteTheFileCannotTakeSaysWhyAndKeepsWhatWasThere)
{
    QSettingsUserDefaults defaults;
    defaults.setString("homeLang", "DE");
    ASSERT_EQ(defaults.lastWriteFailure(), std::nullopt);
    QFile before(file());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = static_cast<rlim_t>(kept.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    defaults.setString("homeLang", "a language name far longer than the file may grow");
    const auto failure = defaults.lastWriteFailure();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(failure.has_value()) << "the failed write was taken for stored";
    EXPECT_NE(failure->find("Parlivo.conf"), std::string::npos) << *failure;
    QFile after(file());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), kept);
    EXPECT_EQ(defaults.stringForKey("homeLang"), "DE");

    defaults.setString("homeLang", "FR");
    EXPECT_EQ(defaults.lastWriteFailure(), std::nullopt);
    EXPECT_EQ(QSettingsUserDefaults().stringForKey("homeLang"), "FR");
}
