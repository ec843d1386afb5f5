// The global shortcut on a headless sway: keys typed with wtype on a virtual
// keyboard, as sway sees them from any keyboard; sway's own binding events
// watched with swaymsg.
#include "platform/wayland/sway/SwayGlobalHotkey.h"
#include "platform/api/GlobalHotkey.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "CompositorTestMain.h"
#include "HotkeyPresses.h"
#include "LayoutKeyboard.h"
#include "SwaySession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <xkbcommon/xkbcommon.h>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

constexpr KeyModifiers controlAltSuper = KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super;
const KeyCombination controlAltSuperT{controlAltSuper, "t"};
const KeyCombination controlAltSuperU{controlAltSuper, "u"};
const KeyCombination controlAltSuperY{controlAltSuper, "y"};
const KeyCombination altSuperK{KeyModifier::Alt | KeyModifier::Super, "k"};

// What the test's sway binds itself.
const QString swayConfig = QStringLiteral("set $mod Mod4\n"
                                          "bindsym $mod+Mod1+k exec true\n"
                                          "bindsym Ctrl+Mod1+Mod4+y nop someone-else\n");

// Ctrl+Alt+Super and `key`, the key held down for `holdMs`.
void press(const QString& key, int holdMs = 0)
{
    QStringList arguments{"-M", "ctrl", "-M", "alt", "-M", "logo", "-P", key};
    if (holdMs > 0)
        arguments << "-s" << QString::number(holdMs);
    arguments << "-p" << key << "-m"
              << "logo"
              << "-m"
              << "alt"
              << "-m"
              << "ctrl";
    ASSERT_EQ(runTool("wtype", arguments).exitCode, 0);
}

// sway's binding events as another IPC client sees them.
class BindingWatch {
public:
    BindingWatch()
    {
        watch_.start("swaymsg", {"-t", "subscribe", "-m", R"(["binding"])"});
        watch_.waitForStarted(5000);
        // Subscribed once sway has answered the subscription.
        sees("\"success\"", 5s);
    }
    ~BindingWatch()
    {
        watch_.kill();
        watch_.waitForFinished(2000);
    }

    // Whether sway reports `binding` within `time`, among what it reported
    // since the last look.
    bool sees(const QByteArray& binding, std::chrono::milliseconds time)
    {
        QByteArray fresh;
        return spinUntil(
            [&] {
                fresh += watch_.readAllStandardOutput();
                return fresh.contains(binding);
            },
            time);
    }

private:
    QProcess watch_;
};

class SwayGlobalHotkeyTest : public ::testing::Test, protected HotkeyPresses {
protected:
    void SetUp() override
    {
        hotkey = std::make_unique<SwayGlobalHotkey>(mainQueue, qEnvironmentVariable("SWAYSOCK"));
        ASSERT_TRUE(hotkey->connected());
    }

    QtMainQueue mainQueue;
    std::unique_ptr<SwayGlobalHotkey> hotkey;
};

TEST_F(SwayGlobalHotkeyTest, APressRunsTheHandlerOnceEvenWhenHeldAndNotAfterUnbinding)
{
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
    BindingWatch watch;
    press("t", 900);
    EXPECT_TRUE(pressedWithin(1, 2s));
    // Room for a repeated press to come through.
    spinFor(200ms);
    EXPECT_EQ(presses, 1) << "held past sway's repeat delay";
    EXPECT_TRUE(watch.sees("parlivo-translate-selection", 2s));

    hotkey->unregisterShortcut();
    press("t");
    EXPECT_FALSE(watch.sees("parlivo-translate-selection", 300ms)) << "sway still has our binding";
    EXPECT_EQ(presses, 1);
}

TEST_F(SwayGlobalHotkeyTest, ANewCombinationReplacesTheOld)
{
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperU, count()));
    press("t");
    // Room for the old combination to run the handler.
    spinFor(300ms);
    EXPECT_EQ(presses, 0) << "the old combination still runs the handler";
    press("u");
    EXPECT_TRUE(pressedWithin(1, 2s));
    // The same combination again is a new registration too.
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperU, count()));
    press("u");
    EXPECT_TRUE(pressedWithin(2, 2s));
}

TEST_F(SwayGlobalHotkeyTest, ACombinationSwaysConfigBindsIsTaken)
{
    EXPECT_FALSE(hotkey->registerShortcut(altSuperK, count()));
    EXPECT_FALSE(hotkey->registerShortcut(controlAltSuperY, count()));
    BindingWatch watch;
    press("y");
    EXPECT_TRUE(watch.sees("someone-else", 2s)) << "the owner's binding was overwritten";
    EXPECT_EQ(presses, 0);
    // A free one afterwards works, and nothing of the failed ones is left.
    EXPECT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
    press("t");
    EXPECT_TRUE(pressedWithin(1, 2s));
}

TEST_F(SwayGlobalHotkeyTest, SurvivesAConfigReload)
{
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
    ASSERT_EQ(runTool("swaymsg", {"reload"}).exitCode, 0);
    // The binding is back once the program has heard of the reload: a press
    // before that is sway's to drop.
    EXPECT_TRUE(spinUntil(
        [&] {
            press("t");
            return spinUntil([&] { return presses > 0; }, 200ms);
        },
        3s));
}

TEST_F(SwayGlobalHotkeyTest, GoingAwayUnbinds)
{
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
    hotkey.reset();
    BindingWatch watch;
    press("t");
    EXPECT_FALSE(watch.sees("parlivo-translate-selection", 300ms));
}

// The user's layouts (--keyboard=), the last of them active.
QString layouts = "us";

// The chord fires on the key labelled with its letter whichever layout is
// active: with Russian on, that key types a Cyrillic letter; German and French
// have Z and A where US has Y and Q.
TEST_F(SwayGlobalHotkeyTest, TheChordFiresOnTheKeyOfItsLetterInEveryLayout)
{
    WaylandConnection connection;
    LayoutKeyboard user(connection, layouts.toStdString(), static_cast<std::uint32_t>(layouts.count(',')));
    ASSERT_TRUE(user.available());
    int expected = 0;
    for (const auto* letter : {"t", "z", "a"}) {
        SCOPED_TRACE(letter);
        ASSERT_TRUE(hotkey->registerShortcut(KeyCombination{controlAltSuper, letter}, count()));
        user.chord(
            {XKB_KEY_Control_L, XKB_KEY_Alt_L, XKB_KEY_Super_L, xkb_keysym_from_name(letter, XKB_KEYSYM_NO_FLAGS)});
        EXPECT_TRUE(pressedWithin(++expected, 2s)) << "with " << layouts.toStdString() << " the chord did not fire";
        presses = expected;
    }
}

} // namespace

// --keyboard=LAYOUTS: sway's keyboards have these layouts (XKB names).
CompositorTests parlivo::test::compositorTests(int argc, char** argv)
{
    const QString keyboardOption = "--keyboard=";
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(keyboardOption))
            layouts = argument.mid(keyboardOption.size());
    }
    return {
        .compositor = "sway", .swayConfig = swayConfig + QString("input type:keyboard xkb_layout %1\n").arg(layouts)};
}
