#include "hotkey/ShortcutRecorderModel.h"

#include "FakeBeep.h"
#include "MemoryUserDefaults.h"
#include "ScopedServices.h"
#include "hotkey/Hotkey.h"
#include "platform/ModifierState.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

using parlivo::KeyPress;
using parlivo::ShortcutRecorderModel;
using parlivo::test::FakeBeep;
using parlivo::test::MemoryUserDefaults;
using parlivo::test::ScopedServices;
namespace Hotkey = parlivo::Hotkey;
using namespace parlivo::ModifierFlag;

namespace {

constexpr const char* typeAShortcut = "Type a shortcut…";

struct Action { };
struct Key {
    KeyPress press;
};
struct KeyEquivalent { };
struct FocusLost { };
struct Set {
    std::uint32_t keyCode;
    std::uint32_t mods;
    std::string label;
};
using Event = std::variant<Action, Key, KeyEquivalent, FocusLost, Set>;

struct Row {
    const char* what;
    bool recording; // the state before the event
    Event event;
    bool answer; // wants focus / key consumed / equivalent claimed; false for the rest
    bool recordingAfter;
    std::string title;
    std::uint32_t keyCode;
    std::uint32_t mods;
    std::string label;
    int beeps;
    std::vector<bool> told; // what onRecordingChange heard during the event
};

} // namespace

class ShortcutRecorderModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        installed->userDefaults = &defaults;
        installed->beep = &beep;
        Hotkey::save(3, 4096, "⌃F"); // the recorder starts from what is stored
    }

    MemoryUserDefaults defaults;
    FakeBeep beep;
    ScopedServices installed;
};

TEST_F(ShortcutRecorderModelTest, StartsIdleWithThePersistedShortcut)
{
    ShortcutRecorderModel model;
    EXPECT_FALSE(model.isRecording());
    EXPECT_EQ(model.keyCode(), 3u);
    EXPECT_EQ(model.carbonMods(), 4096u);
    EXPECT_EQ(model.label(), "⌃F");
    EXPECT_EQ(model.title(), "⌃F");
}

TEST_F(ShortcutRecorderModelTest, EveryTransition)
{
    const Row rows[] = {
        {"idle, the button is pressed", false, Action{}, true, true, typeAShortcut, 3, 4096, "⌃F", 0, {true}},
        {"recording, the button is pressed again", true, Action{}, false, false, "⌃F", 3, 4096, "⌃F", 0, {false}},
        {"recording, Escape", true, Key{{53, 0, "\x1b"}}, true, false, "⌃F", 3, 4096, "⌃F", 0, {false}},
        {"recording, Escape with Command still cancels", true, Key{{53, Command, "\x1b"}}, true, false, "⌃F", 3, 4096,
            "⌃F", 0, {false}},
        {"recording, a plain letter", true, Key{{40, 0, "k"}}, true, true, typeAShortcut, 3, 4096, "⌃F", 1, {}},
        {"recording, Shift alone does not qualify", true, Key{{40, Shift, "k"}}, true, true, typeAShortcut, 3, 4096,
            "⌃F", 1, {}},
        {"recording, only lock and function flags", true, Key{{40, CapsLock | Function | NumericPad, "k"}}, true, true,
            typeAShortcut, 3, 4096, "⌃F", 1, {}},
        {"recording, Option-Command-K", true, Key{{40, Option | Command, "k"}}, true, false, "⌥⌘K", 40, 2304, "⌥⌘K", 0,
            {false}},
        {"recording, Control-Option-K", true, Key{{40, Control | Option, "k"}}, true, false, "⌃⌥K", 40, 6144, "⌃⌥K", 0,
            {false}},
        {"recording, Command-Return", true, Key{{36, Command, "\r"}}, true, false, "⌘↩", 36, 256, "⌘↩", 0, {false}},
        {"recording, Shift-Control-F5, glyphs in their fixed order", true, Key{{96, Shift | Control, std::nullopt}},
            true, false, "⌃⇧F5", 96, 4608, "⌃⇧F5", 0, {false}},
        {"recording, Command and a key that types nothing", true, Key{{0x1ff50, Command, std::nullopt}}, true, false,
            "⌘?", 0x1ff50, 256, "⌘?", 0, {false}},
        {"recording, Command and empty characters: glyphs alone", true, Key{{17, Command, ""}}, true, false, "⌘", 17,
            256, "⌘", 0, {false}},
        {"recording, a key equivalent is claimed", true, KeyEquivalent{}, true, true, typeAShortcut, 3, 4096, "⌃F", 0,
            {}},
        {"recording, losing the focus", true, FocusLost{}, false, false, "⌃F", 3, 4096, "⌃F", 0, {false}},
        {"recording, set", true, Set{40, 2304, "⌥⌘K"}, false, true, "⌥⌘K", 40, 2304, "⌥⌘K", 0, {}},
        {"idle, Escape is swallowed", false, Key{{53, 0, "\x1b"}}, true, false, "⌃F", 3, 4096, "⌃F", 0, {}},
        {"idle, another key goes to the button", false, Key{{40, Option | Command, "k"}}, false, false, "⌃F", 3, 4096,
            "⌃F", 0, {}},
        {"idle, a key equivalent is not ours", false, KeyEquivalent{}, false, false, "⌃F", 3, 4096, "⌃F", 0, {}},
        {"idle, losing the focus", false, FocusLost{}, false, false, "⌃F", 3, 4096, "⌃F", 0, {}},
        {"idle, set", false, Set{17, 6400, "⌃⌥⌘T"}, false, false, "⌃⌥⌘T", 17, 6400, "⌃⌥⌘T", 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ShortcutRecorderModel model;
        std::vector<bool> told;
        model.onRecordingChange = [&](bool recording) { told.push_back(recording); };
        if (row.recording)
            model.toggleRecording();
        told.clear();
        beep.count = 0;

        const bool answer = std::visit(
            [&](const auto& event) {
                using E = std::decay_t<decltype(event)>;
                if constexpr (std::is_same_v<E, Action>)
                    return model.toggleRecording();
                else if constexpr (std::is_same_v<E, Key>)
                    return model.keyDown(event.press);
                else if constexpr (std::is_same_v<E, KeyEquivalent>)
                    return model.claimsKeyEquivalent();
                else if constexpr (std::is_same_v<E, FocusLost>)
                    return model.focusLost(), false;
                else
                    return model.set(event.keyCode, event.mods, event.label), false;
            },
            row.event);

        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(model.isRecording(), row.recordingAfter);
        EXPECT_EQ(model.title(), row.title);
        EXPECT_EQ(model.keyCode(), row.keyCode);
        EXPECT_EQ(model.carbonMods(), row.mods);
        EXPECT_EQ(model.label(), row.label);
        EXPECT_EQ(beep.count, row.beeps);
        EXPECT_EQ(told, row.told);
    }
}

TEST_F(ShortcutRecorderModelTest, RefusedKeysKeepRecordingUntilAQualifyingOneArrives)
{
    ShortcutRecorderModel model; // no callback: none is made
    model.toggleRecording();
    model.keyDown({40, 0, "k"});
    model.keyDown({17, Shift, "t"});
    EXPECT_EQ(beep.count, 2);
    EXPECT_TRUE(model.isRecording());
    EXPECT_EQ(model.title(), typeAShortcut);

    model.keyDown({40, Control | Option, "k"});
    EXPECT_FALSE(model.isRecording());
    EXPECT_EQ(model.label(), "⌃⌥K");
    EXPECT_EQ(model.title(), "⌃⌥K");
    EXPECT_EQ(beep.count, 2);
}

TEST_F(ShortcutRecorderModelTest, SetWhileRecordingIsReplacedByTheNextQualifyingKey)
{
    ShortcutRecorderModel model;
    model.toggleRecording();
    model.set(17, 6400, "⌃⌥⌘T");
    EXPECT_TRUE(model.isRecording());
    EXPECT_EQ(model.title(), "⌃⌥⌘T");

    model.keyDown({36, Command, "\r"});
    EXPECT_EQ(model.keyCode(), 36u);
    EXPECT_EQ(model.carbonMods(), 256u);
    EXPECT_EQ(model.label(), "⌘↩");
    EXPECT_FALSE(model.isRecording());
}

TEST_F(ShortcutRecorderModelTest, NeverWritesTheStore)
{
    ShortcutRecorderModel model;
    model.toggleRecording();
    model.keyDown({40, Option | Command, "k"});
    model.set(1, 256, "⌘S");
    EXPECT_EQ(Hotkey::keyCode(), 3u);
    EXPECT_EQ(Hotkey::carbonMods(), 4096u);
    EXPECT_EQ(Hotkey::label(), "⌃F");
}
