// The global shortcut through KDE's shortcut service inside a headless KWin:
// keys pressed with KWin's fake input, which goes through KWin's shortcut
// handling as a physical keyboard does.
#include "platform/api/GlobalHotkey.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/kwin/KGlobalAccelHotkey.h"

#include "CompositorTestMain.h"
#include "HotkeyPresses.h"
#include "KwinKeys.h"
#include "KwinSession.h"
#include "SwaySession.h"

#include <gtest/gtest.h>

#include <memory>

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

constexpr KeyModifiers controlAltSuper = KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super;
const KeyCombination controlAltSuperT{controlAltSuper, "t"};
const KeyCombination controlAltSuperU{controlAltSuper, "u"};
const KeyCombination controlAltSuperY{controlAltSuper, "y"};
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
        hotkey = std::make_unique<KGlobalAccelHotkey>(mainQueue);
        ASSERT_TRUE(hotkey->available());
    }

    // Ctrl+Alt+Super and `key`, the key held down for `hold`.
    void press(std::uint32_t key, std::chrono::milliseconds hold = 0ms)
    {
        for (const auto modifier : {evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta})
            keys.down(modifier);
        keys.down(key);
        spinFor(hold + 20ms);
        keys.up(key);
        for (const auto modifier : {evdev::leftMeta, evdev::leftAlt, evdev::leftCtrl})
            keys.up(modifier);
        // A gap between presses, as a hand leaves one.
        spinFor(20ms);
    }

    QtMainQueue mainQueue;
    KwinKeys keys{*connection};
    std::unique_ptr<KGlobalAccelHotkey> hotkey;
};

TEST_F(KGlobalAccelHotkeyKwinTest, APressRunsTheHandlerOnceEvenWhenHeldAndNotAfterUnregistering)
{
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
    press(evdev::t, 900ms);
    EXPECT_TRUE(pressedWithin(1, 2s));
    // Room for a repeated press to come through.
    spinFor(200ms);
    EXPECT_EQ(presses, 1) << "held past the keyboard's repeat delay";
    press(evdev::t);
    EXPECT_TRUE(pressedWithin(2, 2s)) << "a second press after the release";

    hotkey->unregisterShortcut();
    press(evdev::t);
    // Room for a press after unregistering to come through.
    spinFor(300ms);
    EXPECT_EQ(presses, 2);
}

// People let go of the modifiers in any order, the key last or first.
TEST_F(KGlobalAccelHotkeyKwinTest, EveryPressCountsWhateverOrderTheKeysAreReleasedIn)
{
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
    const std::vector<std::vector<std::uint32_t>> releaseOrders{
        {evdev::leftCtrl, evdev::t, evdev::leftAlt, evdev::leftMeta},
        {evdev::leftMeta, evdev::leftAlt, evdev::leftCtrl, evdev::t},
        {evdev::t, evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta},
    };
    int expected = 0;
    for (const auto& order : releaseOrders) {
        for (const auto key : {evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta, evdev::t})
            keys.down(key);
        // The keys held together a moment, as a hand does.
        spinFor(50ms);
        for (const auto key : order)
            keys.up(key);
        EXPECT_TRUE(pressedWithin(++expected, 2s)) << "press " << expected << " was not taken";
    }
}

TEST_F(KGlobalAccelHotkeyKwinTest, ANewCombinationReplacesTheOld)
{
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperU, count()));
    press(evdev::t);
    // Room for the old combination to run the handler.
    spinFor(300ms);
    EXPECT_EQ(presses, 0) << "the old combination still runs the handler";
    press(evdev::u);
    EXPECT_TRUE(pressedWithin(1, 2s));
    // The same combination again is a new registration too.
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperU, count()));
    press(evdev::u);
    EXPECT_TRUE(pressedWithin(2, 2s));
}

TEST_F(KGlobalAccelHotkeyKwinTest, ACombinationAnotherProgramHoldsIsTaken)
{
    const QStringList other{"someone-else", "their-action", "Someone else", "Their action"};
    ASSERT_EQ(callShortcuts("doRegister", {other}).type(), QDBusMessage::ReplyMessage);
    const auto taken = callShortcuts("setShortcut", {other, QVariant::fromValue(QList<int>{controlAltMetaY}), 6u});
    ASSERT_EQ(keysOf(taken), QList<int>{controlAltMetaY});

    EXPECT_FALSE(hotkey->registerShortcut(controlAltSuperY, count()));
    const auto owner = callShortcuts("shortcut", {other});
    EXPECT_EQ(keysOf(owner), QList<int>{controlAltMetaY}) << "the owner lost its shortcut";
    press(evdev::y);
    // Room for the taken combination to run the handler.
    spinFor(300ms);
    EXPECT_EQ(presses, 0);
    // A free one afterwards works.
    EXPECT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
    press(evdev::t);
    EXPECT_TRUE(pressedWithin(1, 2s));
    callShortcuts("unRegister", {other});
}

// What the desktop's shortcut settings list: our component, the action by
// name, and its key, which a change there moves.
TEST_F(KGlobalAccelHotkeyKwinTest, TheActionShowsInTheDesktopsShortcutSettings)
{
    ASSERT_TRUE(hotkey->registerShortcut(controlAltSuperT, count()));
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
    // KWin takes the new key in its own time: a press before that is lost.
    EXPECT_TRUE(spinUntil(
        [&] {
            press(evdev::u);
            return spinUntil([&] { return presses > 0; }, 200ms);
        },
        3s))
        << "the key chosen in the desktop's settings";
}

} // namespace

// --keyboard=LAYOUTS gives KWin the user's layouts (XKB names), the last of
// them switched to.
CompositorTests parlivo::test::compositorTests(int argc, char** argv)
{
    static QString layouts;
    const QString keyboardOption = "--keyboard=";
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(keyboardOption))
            layouts = argument.mid(keyboardOption.size());
    }
    static std::unique_ptr<WaylandConnection> wayland;
    return {.compositor = "kwin",
        .kwinLayout = layouts,
        .setUp =
            [] {
                if (!switchToTheLastLayout(layouts))
                    return QString("KWin did not switch the keyboard layout");
                wayland = std::make_unique<WaylandConnection>();
                connection = wayland.get();
                return QString();
            },
        .tearDown = [] { wayland.reset(); }};
}
