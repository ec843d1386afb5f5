// The global shortcut through KDE's shortcut service inside a headless KWin:
// keys pressed with KWin's fake input, which goes through KWin's shortcut
// handling as a physical keyboard does.
#include "platform/GlobalHotkey.h"
#include "platform/linux/QtMainQueue.h"
#include "platform/wayland/KGlobalAccelHotkey.h"
#include "platform/wayland/UsKeyboard.h"
#include "platform/wayland/WaylandConnection.h"

#include "HotkeyPresses.h"
#include "KwinKeys.h"
#include "KwinSession.h"
#include "SwaySession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

#include <algorithm>
#include <vector>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t keyT = 17, keyU = 32, keyY = 16;
constexpr std::uint32_t controlOptionCommand
    = HotkeyModifier::Control | HotkeyModifier::Option | HotkeyModifier::Command;
// Qt's codes of Ctrl+Alt+Meta+T and +Y, as KDE's shortcut service speaks them.
constexpr int controlAltMeta = 0x10000000 | 0x04000000 | 0x08000000;
constexpr int controlAltMetaT = controlAltMeta | 0x54;
constexpr int controlAltMetaY = controlAltMeta | 0x59;

// The keys in the service's answer.
QList<int> keysOf(const QDBusMessage& reply)
{
    return qdbus_cast<QList<int>>(reply.arguments().value(0));
}

QDBusMessage callShortcuts(const QString& method, const QVariantList& arguments)
{
    auto message
        = QDBusMessage::createMethodCall("org.kde.kglobalaccel", "/kglobalaccel", "org.kde.KGlobalAccel", method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message);
}

WaylandConnection* connection = nullptr;

class KGlobalAccelHotkeyKwinTest : public ::testing::Test, protected HotkeyPresses {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(keys.available()) << "KWin withheld fake input: the desktop file gate";
        hotkey = std::make_unique<KGlobalAccelHotkey>(mainQueue, keyboard);
        ASSERT_TRUE(hotkey->available());
    }

    // Ctrl+Alt+Super and `key`, the key held down for `hold`.
    void press(std::uint32_t key, std::chrono::milliseconds hold = 0ms)
    {
        for (const auto modifier : {evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta})
            keys.down(modifier);
        keys.down(key);
        spinUntil([] { return false; }, hold + 20ms);
        keys.up(key);
        for (const auto modifier : {evdev::leftMeta, evdev::leftAlt, evdev::leftCtrl})
            keys.up(modifier);
        spinUntil([] { return false; }, 20ms);
    }

    QtMainQueue mainQueue;
    wayland::UsKeyboard keyboard;
    KwinKeys keys{*connection};
    std::unique_ptr<KGlobalAccelHotkey> hotkey;
};

TEST_F(KGlobalAccelHotkeyKwinTest, APressRunsTheHandlerOnceEvenWhenHeldAndNotAfterUnregistering)
{
    ASSERT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    press(evdev::t, 900ms);
    EXPECT_TRUE(pressedWithin(1, 2s));
    spinUntil([] { return false; }, 200ms);
    EXPECT_EQ(presses, 1) << "held past the keyboard's repeat delay";
    press(evdev::t);
    EXPECT_TRUE(pressedWithin(2, 2s)) << "a second press after the release";

    hotkey->unregisterEventHotKey();
    press(evdev::t);
    spinUntil([] { return false; }, 300ms);
    EXPECT_EQ(presses, 2);
}

// People let go of the modifiers in any order, the key last or first.
TEST_F(KGlobalAccelHotkeyKwinTest, EveryPressCountsWhateverOrderTheKeysAreReleasedIn)
{
    ASSERT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    const std::vector<std::vector<std::uint32_t>> releaseOrders{
        {evdev::leftCtrl, evdev::t, evdev::leftAlt, evdev::leftMeta},
        {evdev::leftMeta, evdev::leftAlt, evdev::leftCtrl, evdev::t},
        {evdev::t, evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta},
    };
    int expected = 0;
    for (const auto& order : releaseOrders) {
        for (const auto key : {evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta, evdev::t})
            keys.down(key);
        spinUntil([] { return false; }, 50ms);
        for (const auto key : order)
            keys.up(key);
        EXPECT_TRUE(pressedWithin(++expected, 2s)) << "press " << expected << " was not taken";
    }
}

TEST_F(KGlobalAccelHotkeyKwinTest, ANewCombinationReplacesTheOld)
{
    ASSERT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    ASSERT_TRUE(hotkey->registerEventHotKey(keyU, controlOptionCommand, count()));
    press(evdev::t);
    spinUntil([] { return false; }, 300ms);
    EXPECT_EQ(presses, 0) << "the old combination still runs the handler";
    press(evdev::u);
    EXPECT_TRUE(pressedWithin(1, 2s));
    // The same combination again is a new registration too.
    ASSERT_TRUE(hotkey->registerEventHotKey(keyU, controlOptionCommand, count()));
    press(evdev::u);
    EXPECT_TRUE(pressedWithin(2, 2s));
}

TEST_F(KGlobalAccelHotkeyKwinTest, ACombinationAnotherProgramHoldsIsTaken)
{
    const QStringList other{"someone-else", "their-action", "Someone else", "Their action"};
    ASSERT_EQ(callShortcuts("doRegister", {other}).type(), QDBusMessage::ReplyMessage);
    const auto taken = callShortcuts("setShortcut", {other, QVariant::fromValue(QList<int>{controlAltMetaY}), 6u});
    ASSERT_EQ(keysOf(taken), QList<int>{controlAltMetaY});

    EXPECT_FALSE(hotkey->registerEventHotKey(keyY, controlOptionCommand, count()));
    const auto owner = callShortcuts("shortcut", {other});
    EXPECT_EQ(keysOf(owner), QList<int>{controlAltMetaY}) << "the owner lost its shortcut";
    press(evdev::y);
    spinUntil([] { return false; }, 300ms);
    EXPECT_EQ(presses, 0);
    // A free one afterwards works.
    EXPECT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    press(evdev::t);
    EXPECT_TRUE(pressedWithin(1, 2s));
    callShortcuts("unRegister", {other});
}

// What the desktop's shortcut settings list: our component, the action by
// name, and its key, which a change there moves.
TEST_F(KGlobalAccelHotkeyKwinTest, TheActionShowsInTheDesktopsShortcutSettings)
{
    ASSERT_TRUE(hotkey->registerEventHotKey(keyT, controlOptionCommand, count()));
    const auto actions
        = callShortcuts("allActionsForComponent", {QStringList{"com.tavrinor.Parlivo"}}).arguments().value(0);
    const auto listed = qdbus_cast<QList<QStringList>>(actions);
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const QStringList& action) {
        return action.value(1) == "translate-selection" && action.value(3) == "Translate selection";
    }));
    const QStringList ours{"com.tavrinor.Parlivo", "translate-selection", "Parlivo", "Translate selection"};
    EXPECT_EQ(keysOf(callShortcuts("shortcut", {ours})), QList<int>{controlAltMetaT});

    // The settings move the action to another key, as their Apply does.
    callShortcuts("setForeignShortcut", {ours, QVariant::fromValue(QList<int>{controlAltMeta | 0x55})});
    spinUntil([] { return false; }, 100ms);
    press(evdev::u);
    EXPECT_TRUE(pressedWithin(1, 2s)) << "the key chosen in the desktop's settings";
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    KwinSession kwin;
    if (!kwin.running()) {
        std::fprintf(stderr, "no headless KWin\n");
        return 1;
    }
    WaylandConnection wayland;
    connection = &wayland;
    return RUN_ALL_TESTS();
}
