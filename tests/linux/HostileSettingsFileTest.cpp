// A settings file damaged or written by someone else: whatever it holds, the
// settings read as usable values, and huge ones as the defaults.
#include "ScopedServices.h"
#include "hotkey/Hotkey.h"
#include "platform/linux/QSettingsUserDefaults.h"
#include "translation/Prefs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace Hotkey = parlivo::Hotkey;
namespace Prefs = parlivo::Prefs;

TEST(HostileSettingsFile, HugeOrBrokenValuesReadAsTheDefaults)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    ASSERT_TRUE(QDir(config.path()).mkpath("Tavrinor"));
    QFile file(config.path() + "/Tavrinor/Parlivo.conf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\n");
    file.write("homeLang=" + QByteArray(20 << 20, 'A') + "\n");
    file.write("otherLang=" + QByteArray(64 << 10, 'B') + "\n");
    file.write("hotkeyLabel=" + QByteArray(64 << 10, 'L') + "\n");
    file.write("hotkeyCode=99999999999999999999999\n");
    file.write("hotkeyMods=-4096\n");
    file.write("\x01\xff garbage without an equals sign\n");
    file.write("[unclosed section\n");
    file.close();

    parlivo::QSettingsUserDefaults defaults;
    parlivo::test::ScopedServices installed;
    installed->userDefaults = &defaults;

    EXPECT_EQ(Prefs::homeLang(), "EN-US");
    EXPECT_EQ(Prefs::otherLang(), "CS");
    EXPECT_EQ(Hotkey::label(), Hotkey::defaultLabel);
    EXPECT_EQ(Hotkey::keyCode(), Hotkey::defaultKeyCode);
    EXPECT_EQ(Hotkey::carbonMods(), Hotkey::defaultCarbonMods);

    // The file stays usable: a new choice is stored and read back.
    Prefs::setHomeLang("DE");
    EXPECT_EQ(Prefs::homeLang(), "DE");
    EXPECT_EQ(Prefs::otherLang(), "CS");
}
