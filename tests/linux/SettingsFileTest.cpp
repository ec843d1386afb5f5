// The settings file in the user's configuration directory, as other versions
// and other hands leave it.
#include "ScopedServices.h"
#include "X11Keymaps.h"
#include "hotkey/ShortcutLabel.h"
#include "hotkey/ShortcutSetting.h"
#include "platform/keys/KeyEventNames.h"
#include "platform/qt/QSettingsUserDefaults.h"
#include "translation/Prefs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

using parlivo::KeyCombination;
using parlivo::KeyModifier;
using parlivo::translateShortcut;
namespace Prefs = parlivo::Prefs;

namespace {

class SettingsFile : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
        ASSERT_TRUE(QDir(config.path()).mkpath("Tavrinor"));
    }

    void write(const QByteArray& text)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray read() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString path() const { return config.path() + "/Tavrinor/Parlivo.conf"; }

    // The program's settings store on that file, with a German keyboard.
    void openTheFile()
    {
        defaults.emplace();
        installed->userDefaults = &*defaults;
        installed->keyNames = &keyNames;
    }

    QTemporaryDir config;
    std::optional<parlivo::QSettingsUserDefaults> defaults;
    parlivo::KeyEventNames keyNames{parlivo::test::germanKeymap};
    parlivo::test::ScopedServices installed;
};

} // namespace

TEST_F(SettingsFile, HugeOrBrokenValuesReadAsTheDefaults)
{
    write("[General]\n"
          "homeLang="
        + QByteArray(20 << 20, 'A') + "\notherLang=" + QByteArray(64 << 10, 'B') + "\ntranslateShortcut=Ctrl+"
        + QByteArray(64 << 10, 'k')
        + "\n"
          "\x01\xff garbage without an equals sign\n"
          "[unclosed section\n");
    openTheFile();

    EXPECT_EQ(Prefs::homeLang(), "EN-US");
    EXPECT_EQ(Prefs::otherLang(), "CS");
    EXPECT_EQ(translateShortcut().value(), translateShortcut().defaultValue());

    // The file stays usable: a new choice is stored and read back.
    Prefs::setHomeLang("DE");
    EXPECT_EQ(Prefs::homeLang(), "DE");
    EXPECT_EQ(Prefs::otherLang(), "CS");
}

TEST_F(SettingsFile, HugeOrBrokenShortcutEntriesOfAnEarlierVersionReadAsTheDefault)
{
    write("[General]\n"
          "hotKeyLabel="
        + QByteArray(64 << 10, 'L')
        + "\n"
          "hotKeyCode=99999999999999999999999\n"
          "hotKeyMods=-4096\n");
    openTheFile();

    EXPECT_EQ(translateShortcut().value(), translateShortcut().defaultValue());
}

// Byte for byte what the version before the key-sequence setting wrote after
// the user recorded Alt+Shift+Super+Ä on a German keyboard.
TEST_F(SettingsFile, AFileOfTheEarlierVersionKeepsItsShortcut)
{
    const QByteArray earlier = "[General]\n"
                               "homeLang=DE\n"
                               "hotKeyCode=65764\n"
                               "hotKeyLabel=\xe2\x8c\xa5\xe2\x87\xa7\xe2\x8c\x98\xc3\x84\n"
                               "hotKeyMods=2816\n"
                               "onboarded=true\n";
    write(earlier);
    openTheFile();

    const KeyCombination shortcut = translateShortcut().value();
    EXPECT_EQ(shortcut, (KeyCombination{KeyModifier::Shift | KeyModifier::Alt | KeyModifier::Super, "0x000000e4"}));
    EXPECT_EQ(parlivo::shortcutLabel(shortcut), "Shift+Alt+Super+Ä");

    // Carried over under the new key; the earlier entries stay as they were,
    // so that the earlier version still finds its own.
    const QByteArray now = read();
    EXPECT_TRUE(now.contains("translateShortcut=Shift+Alt+Super+0x000000e4\n")) << now.toStdString();
    for (const QByteArray& line : earlier.split('\n'))
        EXPECT_TRUE(now.contains(line)) << line.toStdString();
    EXPECT_EQ(translateShortcut().value(), shortcut);
}
