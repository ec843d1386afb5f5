// The global shortcut on a headless sway: keys typed with wtype on a virtual
// keyboard, as sway sees them from any keyboard; sway's own binding events
// watched with swaymsg.
#include "platform/wayland/SwayGlobalHotkey.h"
#include "platform/GlobalHotkey.h"
#include "platform/linux/QtMainQueue.h"
#include "platform/wayland/UsKeyboard.h"

#include "HotkeyPresses.h"
#include "SwaySession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t keyT = 17, keyU = 32, keyK = 40, keyY = 16;
constexpr std::uint32_t controlOptionCommand
    = HotkeyModifier::Control | HotkeyModifier::Option | HotkeyModifier::Command;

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
        // Subscribed once swaymsg has had a moment to say so.
        spinUntil([] { return false; }, 150ms);
    }
    ~BindingWatch()
    {
        watch_.kill();
        watch_.waitForFinished(2000);
    }
    QByteArray seen()
    {
        spinUntil([] { return false; }, 100ms);
        return watch_.readAllStandardOutput();
    }

private:
    QProcess watch_;
};

class SwayGlobalHotkeyTest : public ::testing::Test, protected HotkeyPresses {
protected:
    void SetUp() override
    {
        hotkey = std::make_unique<SwayGlobalHotkey>(mainQueue, keyboard, qEnvironmentVariable("SWAYSOCK"));
        ASSERT_TRUE(hotkey->connected());
    }

    QtMainQueue mainQueue;
    wayland::UsKeyboard keyboard;
    std::unique_ptr<SwayGlobalHotkey> hotkey;
};

TEST_F(SwayGlobalHotkeyTest, APressRunsTheHandlerOnceEvenWhenHeldAndNotAfterUnbinding)
{
    ASSERT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    BindingWatch watch;
    press("t", 900);
    EXPECT_TRUE(pressedWithin(1, 2s));
    spinUntil([] { return false; }, 200ms);
    EXPECT_EQ(presses, 1) << "held past sway's repeat delay";
    EXPECT_TRUE(watch.seen().contains("parlivo-translate-selection"));

    hotkey->unregisterEventHotKey();
    press("t");
    EXPECT_FALSE(watch.seen().contains("parlivo-translate-selection")) << "sway still has our binding";
    EXPECT_EQ(presses, 1);
}

TEST_F(SwayGlobalHotkeyTest, ANewCombinationReplacesTheOld)
{
    ASSERT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    ASSERT_TRUE(hotkey->registerEventHotKey(keyU, controlOptionCommand, count()));
    press("t");
    spinUntil([] { return false; }, 300ms);
    EXPECT_EQ(presses, 0) << "the old combination still runs the handler";
    press("u");
    EXPECT_TRUE(pressedWithin(1, 2s));
    // The same combination again is a new registration too.
    ASSERT_TRUE(hotkey->registerEventHotKey(keyU, controlOptionCommand, count()));
    press("u");
    EXPECT_TRUE(pressedWithin(2, 2s));
}

TEST_F(SwayGlobalHotkeyTest, ACombinationSwaysConfigBindsIsTaken)
{
    EXPECT_FALSE(hotkey->registerEventHotKey(keyK, HotkeyModifier::Command | HotkeyModifier::Option, count()));
    EXPECT_FALSE(hotkey->registerEventHotKey(keyY, controlOptionCommand, count()));
    BindingWatch watch;
    press("y");
    EXPECT_TRUE(watch.seen().contains("someone-else")) << "the owner's binding was overwritten";
    EXPECT_EQ(presses, 0);
    // A free one afterwards works, and nothing of the failed ones is left.
    EXPECT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    press("t");
    EXPECT_TRUE(pressedWithin(1, 2s));
}

TEST_F(SwayGlobalHotkeyTest, SurvivesAConfigReload)
{
    ASSERT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    ASSERT_EQ(runTool("swaymsg", {"reload"}).exitCode, 0);
    spinUntil([] { return false; }, 300ms);
    press("t");
    EXPECT_TRUE(pressedWithin(1, 2s));
}

TEST_F(SwayGlobalHotkeyTest, GoingAwayUnbinds)
{
    ASSERT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    hotkey.reset();
    BindingWatch watch;
    press("t");
    EXPECT_FALSE(watch.seen().contains("parlivo-translate-selection"));
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    SwaySession sway(swayConfig);
    if (!sway.running()) {
        std::fprintf(stderr, "no headless sway\n");
        return 1;
    }
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
