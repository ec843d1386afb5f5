#include "hotkey/ShortcutRecorderModel.h"

#include "FakeBeep.h"
#include "ScopedServices.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

using parlivo::KeyCombination;
using parlivo::KeyModifier;
using parlivo::KeyModifiers;
using parlivo::KeyPress;
using parlivo::ShortcutRecorderModel;
using parlivo::test::FakeBeep;
using parlivo::test::ScopedServices;

namespace {

constexpr KeyModifiers none;
constexpr KeyModifiers shift = KeyModifier::Shift;
constexpr KeyModifiers control = KeyModifier::Control;
constexpr KeyModifiers alt = KeyModifier::Alt;
constexpr KeyModifiers super = KeyModifier::Super;

const KeyCombination controlF{control, "f"};

KeyPress press(const char* key, KeyModifiers modifiers, bool capsLock = false)
{
    return {key, modifiers, capsLock, std::nullopt};
}

struct Action { };
struct Key {
    KeyPress press;
};
struct KeyEquivalent { };
struct FocusLost { };
struct Set {
    KeyCombination combination;
};
using Event = std::variant<Action, Key, KeyEquivalent, FocusLost, Set>;

struct Row {
    const char* what;
    bool recording; // the state before the event
    Event event;
    bool answer; // wants focus / key consumed / equivalent claimed; false for the rest
    bool recordingAfter;
    bool prompt; // the button reads "Type a shortcut…"
    KeyCombination combination;
    int beeps;
    std::vector<bool> told; // what onRecordingChange heard during the event
};

} // namespace

class ShortcutRecorderModelTest : public testing::Test {
protected:
    void SetUp() override { installed->beep = &beep; }

    FakeBeep beep;
    ScopedServices installed;
};

TEST_F(ShortcutRecorderModelTest, StartsIdleWithTheShortcutItWasGiven)
{
    ShortcutRecorderModel model(controlF);
    EXPECT_FALSE(model.isRecording());
    EXPECT_FALSE(model.showsPrompt());
    EXPECT_EQ(model.combination(), controlF);
    EXPECT_STREQ(ShortcutRecorderModel::prompt(), "Type a shortcut…");
}

TEST_F(ShortcutRecorderModelTest, EveryTransition)
{
    const KeyCombination altSuperK{alt | super, "k"};
    const Row rows[] = {
        {"idle, the button is pressed", false, Action{}, true, true, true, controlF, 0, {true}},
        {"recording, the button is pressed again", true, Action{}, false, false, false, controlF, 0, {false}},
        {"recording, Escape", true, Key{press("Escape", none)}, true, false, false, controlF, 0, {false}},
        {"recording, Escape with Super still cancels", true, Key{press("Escape", super)}, true, false, false, controlF,
            0, {false}},
        {"recording, a plain letter", true, Key{press("k", none)}, true, true, true, controlF, 1, {}},
        {"recording, Shift alone does not qualify", true, Key{press("k", shift)}, true, true, true, controlF, 1, {}},
        {"recording, Caps Lock on does not qualify", true, Key{press("k", none, true)}, true, true, true, controlF, 1,
            {}},
        {"recording, Alt+Super+K", true, Key{press("k", alt | super)}, true, false, false, altSuperK, 0, {false}},
        {"recording, Ctrl+Alt+K", true, Key{press("k", control | alt)}, true, false, false, {control | alt, "k"}, 0,
            {false}},
        {"recording, Ctrl+K with Caps Lock on is Ctrl+K", true, Key{press("k", control, true)}, true, false, false,
            {control, "k"}, 0, {false}},
        {"recording, Super+Return", true, Key{press("Return", super)}, true, false, false, {super, "Return"}, 0,
            {false}},
        {"recording, Shift+Ctrl+F5", true, Key{press("F5", shift | control)}, true, false, false,
            {shift | control, "F5"}, 0, {false}},
        {"recording, a key equivalent is claimed", true, KeyEquivalent{}, true, true, true, controlF, 0, {}},
        {"recording, losing the focus", true, FocusLost{}, false, false, false, controlF, 0, {false}},
        // Reset in the settings window does this: the shortcut shows while the keys are still awaited.
        {"recording, set", true, Set{altSuperK}, false, true, false, altSuperK, 0, {}},
        {"idle, Escape is swallowed", false, Key{press("Escape", none)}, true, false, false, controlF, 0, {}},
        {"idle, another key goes to the button", false, Key{press("k", alt | super)}, false, false, false, controlF, 0,
            {}},
        {"idle, a key equivalent is not ours", false, KeyEquivalent{}, false, false, false, controlF, 0, {}},
        {"idle, losing the focus", false, FocusLost{}, false, false, false, controlF, 0, {}},
        {"idle, set", false, Set{altSuperK}, false, false, false, altSuperK, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ShortcutRecorderModel model(controlF);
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
                    return model.set(event.combination), false;
            },
            row.event);

        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(model.isRecording(), row.recordingAfter);
        EXPECT_EQ(model.showsPrompt(), row.prompt);
        EXPECT_EQ(model.combination(), row.combination);
        EXPECT_EQ(beep.count, row.beeps);
        EXPECT_EQ(told, row.told);
    }
}

TEST_F(ShortcutRecorderModelTest, RefusedKeysKeepRecordingUntilAQualifyingOneArrives)
{
    ShortcutRecorderModel model(controlF); // no callback: none is made
    model.toggleRecording();
    model.keyDown(press("k", none));
    model.keyDown(press("t", shift));
    EXPECT_EQ(beep.count, 2);
    EXPECT_TRUE(model.isRecording());
    EXPECT_TRUE(model.showsPrompt());

    model.keyDown(press("k", control | alt));
    EXPECT_FALSE(model.isRecording());
    EXPECT_FALSE(model.showsPrompt());
    EXPECT_EQ(model.combination(), (KeyCombination{control | alt, "k"}));
    EXPECT_EQ(beep.count, 2);
}

TEST_F(ShortcutRecorderModelTest, SetWhileRecordingIsReplacedByTheNextQualifyingKey)
{
    ShortcutRecorderModel model(controlF);
    model.toggleRecording();
    model.set({control | alt | super, "t"});
    EXPECT_TRUE(model.isRecording());

    model.keyDown(press("Return", super));
    EXPECT_EQ(model.combination(), (KeyCombination{super, "Return"}));
    EXPECT_FALSE(model.isRecording());
}
