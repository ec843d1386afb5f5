#include "platform/x11/X11GlobalHotkey.h"

#include "DesktopSession.h"
#include "FakeMainQueue.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/x11/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using parlivo::KeyCombination;
using parlivo::KeyModifier;
using parlivo::X11GlobalHotkey;
using parlivo::test::runTool;
using parlivo::test::spinFor;
using parlivo::test::spinUntil;
using namespace std::chrono_literals;

namespace {

// The server's default modifier map and the keycodes of the US layout.
constexpr unsigned lockBit = 2, controlBit = 4, altBit = 8, numLockBit = 16, superBit = 64;
constexpr unsigned keycodeT = 28, keycodeY = 29, keycodeQ = 24, keycodeZ = 52;
constexpr parlivo::KeyModifiers controlAlt = KeyModifier::Control | KeyModifier::Alt;
const KeyCombination controlAltSuperT{controlAlt | KeyModifier::Super, "t"};
const KeyCombination controlAltK{controlAlt, "k"};
const KeyCombination controlAltY{controlAlt, "y"};

using Grabs = std::vector<std::pair<unsigned, unsigned>>; // keycode, X modifiers

Grabs withLocks(unsigned keycode, unsigned modifiers)
{
    return {{keycode, modifiers}, {keycode, modifiers | lockBit}, {keycode, modifiers | numLockBit},
        {keycode, modifiers | lockBit | numLockBit}};
}

QStringList grabArguments(const char* mode, const Grabs& grabs)
{
    QStringList arguments{mode};
    for (const auto& [keycode, modifiers] : grabs)
        arguments << QString("%1:%2").arg(keycode).arg(modifiers);
    return arguments;
}

// Whether another client is granted all of `grabs` now (it lets go at once).
bool freeForOthers(const Grabs& grabs)
{
    QProcess probe;
    probe.start(PARLIVO_HOTKEY_GRABBER, grabArguments("probe", grabs));
    EXPECT_TRUE(spinUntil([&] { return probe.state() == QProcess::NotRunning; }, 10s));
    EXPECT_NE(probe.exitCode(), 2) << probe.readAllStandardError().toStdString();
    return probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// Another program holding its own global shortcut until it is destroyed.
class OtherClientGrab {
public:
    explicit OtherClientGrab(const Grabs& grabs)
    {
        process_.start(PARLIVO_HOTKEY_GRABBER, grabArguments("hold", grabs));
        held_ = spinUntil([&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 10s)
            && process_.readLine() == "held\n";
    }
    ~OtherClientGrab()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            process_.kill();
    }
    bool held() const { return held_; }

private:
    QProcess process_;
    bool held_ = false;
};

void xdotool(const QStringList& arguments)
{
    ASSERT_TRUE(runTool("xdotool", arguments)) << arguments.join(' ').toStdString();
}

void useLayout(const char* layout)
{
    ASSERT_TRUE(runTool("setxkbmap", {"-layout", layout}));
}

// Lets the event loop run, so that a press that should not count has every
// chance to.
void settle()
{
    spinFor(300ms);
}

xcb_connection_t* connection()
{
    return parlivo::qtX11Connection();
}

unsigned modifierState()
{
    parlivo::XcbReply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(
        connection(), xcb_query_pointer(connection(), parlivo::rootWindow(connection())), nullptr));
    return pointer ? pointer->mask : 0;
}

// The focused window: records the keys that were not taken by a grab.
class KeySink : public QWidget {
public:
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;

    bool received(int key) const
    {
        for (const auto& [pressed, modifiers] : keys)
            if (pressed == key)
                return true;
        return false;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.emplace_back(event->key(), event->modifiers()); }
};

// Counts the X server's own presses of a key on the root window.
class RootPressCounter : public QAbstractNativeEventFilter {
public:
    explicit RootPressCounter(unsigned keycode)
        : keycode_(keycode)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~RootPressCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    int presses = 0;

private:
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_key_press_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS && event->detail == keycode_)
            ++presses;
        return false;
    }
    unsigned keycode_;
};

class HotkeyOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        sink.resize(300, 100);
        sink.show();
        // The window manager of a fresh desktop may still be starting and
        // miss the first request.
        for (int attempt = 0; attempt < 10 && !sink.isActiveWindow(); ++attempt) {
            sink.activateWindow();
            (void)QTest::qWaitForWindowActive(&sink, 500);
        }
        ASSERT_TRUE(sink.isActiveWindow());
    }

    void TearDown() override
    {
        hotkey.unregisterShortcut();
        useLayout("us");
        // The locks stay as the test left them on the server: turn them off.
        if (modifierState() & numLockBit)
            xdotool({"key", "Num_Lock"});
        if (modifierState() & lockBit)
            xdotool({"key", "Caps_Lock"});
    }

    parlivo::HotkeyResult registerDefault() { return hotkey.registerShortcut(controlAltSuperT, onPress()); }

    parlivo::GlobalHotkey::Handler onPress()
    {
        return [this] {
            ++fired;
            onMainThread = onMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        };
    }

    // Presses `keys` and waits until `expected` presses in all have come
    // through, then a little longer for any that should not.
    void pressAndExpect(const QString& keys, int expected)
    {
        xdotool(QStringList{"key"} + keys.split(' '));
        spinUntil([&] { return fired >= expected; }, 5s);
        settle();
        EXPECT_EQ(fired, expected) << keys.toStdString();
    }

    // Presses `keys`, which must reach the focused window and run nothing.
    void pressAndExpectSinkGets(const QString& keys, int key)
    {
        const int before = fired;
        sink.keys.clear();
        xdotool(QStringList{"key"} + keys.split(' '));
        EXPECT_TRUE(spinUntil([&] { return sink.received(key); }, 5s)) << keys.toStdString();
        settle();
        EXPECT_EQ(fired, before) << keys.toStdString();
    }

    // Waits until another client can no longer grab `grabs`: ours are in place.
    void waitUntilHeld(const Grabs& grabs)
    {
        EXPECT_TRUE(spinUntil([&] { return !freeForOthers(grabs); }, 5s));
    }

    parlivo::QtMainQueue queue;
    X11GlobalHotkey hotkey{queue};
    KeySink sink;
    int fired = 0;
    bool onMainThread = true;
};

struct Combination {
    KeyCombination combination;
    const char* keys; // for xdotool
    const char* nearMiss; // the same key with one modifier missing
    int sinkKey; // what the focused window sees of the near miss
};

class Combinations : public HotkeyOnX11, public testing::WithParamInterface<Combination> { };

TEST_P(Combinations, FireOncePerPressAndOnlyForTheirOwnModifiers)
{
    const Combination& combination = GetParam();
    ASSERT_TRUE(hotkey.registerShortcut(combination.combination, onPress()));
    sink.keys.clear();
    pressAndExpect(combination.keys, 1);
    EXPECT_FALSE(sink.received(combination.sinkKey)) << "the grab takes the key from the focused window";
    EXPECT_TRUE(onMainThread);
    pressAndExpectSinkGets(combination.nearMiss, combination.sinkKey);
    pressAndExpect(combination.keys, 2);
}

INSTANTIATE_TEST_SUITE_P(HotkeyOnX11, Combinations,
    testing::Values(Combination{controlAltSuperT, "ctrl+alt+super+t", "ctrl+alt+t", Qt::Key_T},
        Combination{controlAltK, "ctrl+alt+k", "ctrl+k", Qt::Key_K},
        Combination{{KeyModifier::Shift | KeyModifier::Super, "F5"}, "shift+super+F5", "super+F5", Qt::Key_F5},
        Combination{
            {KeyModifier::Control | KeyModifier::Shift, "space"}, "ctrl+shift+space", "shift+space", Qt::Key_Space}));

TEST_F(HotkeyOnX11, FiresWithCapsLockAndNumLockOn)
{
    ASSERT_TRUE(registerDefault());
    // Num Lock alone, then both, then Caps Lock alone.
    const std::pair<const char*, unsigned> steps[]
        = {{"Num_Lock", numLockBit}, {"Caps_Lock", numLockBit | lockBit}, {"Num_Lock", lockBit}};
    int expected = 0;
    for (const auto& [key, locks] : steps) {
        xdotool({"key", key});
        const unsigned wanted = locks; // a lambda cannot capture a structured binding everywhere yet
        ASSERT_TRUE(spinUntil([&] { return (modifierState() & (lockBit | numLockBit)) == wanted; }, 2s)) << key;
        pressAndExpect("ctrl+alt+super+t", ++expected);
    }
}

TEST_F(HotkeyOnX11, TwoQuickPressesFireTwice)
{
    ASSERT_TRUE(registerDefault());
    pressAndExpect("ctrl+alt+super+t ctrl+alt+super+t", 2);
}

TEST_F(HotkeyOnX11, KeysHeldDownFireOnce)
{
    xcb_change_keyboard_control(
        connection(), XCB_KB_AUTO_REPEAT_MODE, std::vector<std::uint32_t>{XCB_AUTO_REPEAT_MODE_ON}.data());
    ASSERT_TRUE(registerDefault());
    const RootPressCounter serverPresses(keycodeT);
    xdotool({"keydown", "ctrl+alt+super+t"});
    spinFor(1200ms);
    xdotool({"keyup", "ctrl+alt+super+t"});
    settle();
    EXPECT_GE(serverPresses.presses, 10) << "the server repeated the held key";
    EXPECT_EQ(fired, 1);
    pressAndExpect("ctrl+alt+super+t", 2);
}

TEST_F(HotkeyOnX11, HandlerWaitsForTheMainQueue)
{
    parlivo::test::FakeMainQueue fakeQueue;
    X11GlobalHotkey queued(fakeQueue);
    ASSERT_TRUE(queued.registerShortcut(controlAltSuperT, onPress()));
    xdotool({"key", "ctrl+alt+super+t"});
    ASSERT_TRUE(spinUntil([&] { return fakeQueue.pendingCount() > 0; }, 5s));
    EXPECT_EQ(fired, 0);
    fakeQueue.runUntilIdle();
    EXPECT_EQ(fired, 1);
}

TEST_F(HotkeyOnX11, UnregisteredShortcutReachesTheFocusedWindow)
{
    ASSERT_TRUE(registerDefault());
    hotkey.unregisterShortcut();
    pressAndExpectSinkGets("ctrl+alt+super+t", Qt::Key_T);
    EXPECT_TRUE(freeForOthers(withLocks(keycodeT, controlBit | altBit | superBit)));
    hotkey.unregisterShortcut(); // a second time changes nothing
}

TEST_F(HotkeyOnX11, RegisteringAgainReplacesTheRegistration)
{
    ASSERT_TRUE(registerDefault());
    ASSERT_TRUE(hotkey.registerShortcut(controlAltK, onPress()));
    pressAndExpectSinkGets("ctrl+alt+super+t", Qt::Key_T);
    EXPECT_TRUE(freeForOthers(withLocks(keycodeT, controlBit | altBit | superBit)));
    pressAndExpect("ctrl+alt+k", 1);
    // The same combination again is one registration, not two.
    ASSERT_TRUE(hotkey.registerShortcut(controlAltK, onPress()));
    pressAndExpect("ctrl+alt+k", 2);
}

// Which of the four grabs the other program holds.
class OwnedElsewhere : public HotkeyOnX11, public testing::WithParamInterface<unsigned> { };

TEST_F(HotkeyOnX11, AKeyNoKeyOfTheLayoutGivesIsRefusedAsSuch)
{
    // Xvfb's US keyboard has no F13, and no keysym has the second name.
    for (const char* key : {"F13", "NoSuchKeysym"})
        EXPECT_EQ(hotkey.registerShortcut({controlAlt, key}, onPress()).refusal(), parlivo::HotkeyRefusal::NoSuchKey)
            << key;
    ASSERT_TRUE(registerDefault()) << "the refusal left nothing in the way";
    pressAndExpect("ctrl+alt+super+t", 1);
}

TEST_P(OwnedElsewhere, FailsAndLeavesNoGrabBehind)
{
    const unsigned modifiers = controlBit | altBit | superBit;
    const unsigned held = modifiers | GetParam();
    Grabs others;
    for (const auto& grab : withLocks(keycodeT, modifiers))
        if (grab.second != held)
            others.push_back(grab);
    {
        const OtherClientGrab other({{keycodeT, held}});
        ASSERT_TRUE(other.held());
        ASSERT_TRUE(hotkey.registerShortcut(controlAltK, onPress()));
        EXPECT_EQ(registerDefault().refusal(), parlivo::HotkeyRefusal::HeldElsewhere);
        EXPECT_TRUE(freeForOthers(others)) << "the variants we were granted are released";
        // The failed attempt removed the earlier registration first.
        pressAndExpectSinkGets("ctrl+alt+k", Qt::Key_K);
    }
    EXPECT_TRUE(registerDefault()) << "free again once the other program is gone";
    pressAndExpect("ctrl+alt+super+t", 1);
}

INSTANTIATE_TEST_SUITE_P(HotkeyOnX11, OwnedElsewhere, testing::Values(0u, lockBit, numLockBit | lockBit),
    [](const testing::TestParamInfo<unsigned>& testCase) {
        return testCase.param == 0 ? "Plain" : testCase.param == lockBit ? "CapsLock" : "CapsAndNumLock";
    });

TEST_F(HotkeyOnX11, LayoutSwitchMovesTheGrabToTheKeyTypingTheLetter)
{
    // German keyboards swap Y and Z.
    ASSERT_TRUE(hotkey.registerShortcut(controlAltY, onPress()));
    useLayout("de");
    waitUntilHeld({{keycodeZ, controlBit | altBit}});
    pressAndExpect("ctrl+alt+y", 1);
    EXPECT_TRUE(freeForOthers(withLocks(keycodeY, controlBit | altBit))) << "the old key is let go";
    pressAndExpectSinkGets("ctrl+alt+z", Qt::Key_Z);

    useLayout("us");
    waitUntilHeld({{keycodeY, controlBit | altBit}});
    pressAndExpect("ctrl+alt+y", 2);
}

TEST_F(HotkeyOnX11, RegistersOnTheLayoutInUse)
{
    useLayout("de");
    ASSERT_TRUE(hotkey.registerShortcut(controlAltY, onPress()));
    pressAndExpect("ctrl+alt+y", 1);
    ASSERT_TRUE(registerDefault());
    pressAndExpect("ctrl+alt+super+t", 2);
}

TEST_F(HotkeyOnX11, EditedKeymapMovesTheGrab)
{
    ASSERT_TRUE(registerDefault());
    // What xmodmap does: T and Q trade places.
    xcb_connection_t* c = connection();
    parlivo::XcbReply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, keycodeQ, keycodeT - keycodeQ + 1), nullptr));
    ASSERT_TRUE(mapping);
    const int perKey = mapping->keysyms_per_keycode;
    std::vector<xcb_keysym_t> keysyms(xcb_get_keyboard_mapping_keysyms(mapping.get()),
        xcb_get_keyboard_mapping_keysyms(mapping.get()) + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    std::swap_ranges(keysyms.begin(), keysyms.begin() + perKey, keysyms.end() - perKey);
    xcb_change_keyboard_mapping(c, static_cast<std::uint8_t>(keycodeT - keycodeQ + 1), keycodeQ,
        static_cast<std::uint8_t>(perKey), keysyms.data());
    xcb_flush(c);

    waitUntilHeld({{keycodeQ, controlBit | altBit | superBit}});
    pressAndExpect("ctrl+alt+super+t", 1);
    EXPECT_TRUE(freeForOthers(withLocks(keycodeT, controlBit | altBit | superBit)));
}

} // namespace
