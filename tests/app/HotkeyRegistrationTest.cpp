// The global shortcut's registration on doubles: exactly one registration,
// the menu title, the failure card and re-registration after a save.
#include "AppOnDoubles.h"

#include "hotkey/ShortcutSetting.h"

#include <QAction>

using namespace parlivo::test;
using parlivo::KeyCombination;
using parlivo::KeyModifier;
using parlivo::translateShortcut;

namespace {

const KeyCombination& defaultHotkey = defaultShortcut;
const KeyCombination controlShiftY{KeyModifier::Control | KeyModifier::Shift, "y"};

class HotkeyRegistration : public AppOnDoubles {
protected:
    HotkeyRegistration() { recognizer.otherwise = "de"; }

    std::string translateTitle() const { return app->statusMenu().translateItem()->text().toStdString(); }
};

} // namespace

TEST_F(HotkeyRegistration, StartUpRegistersTheStoredShortcutOnceAndAPressRunsTheCommand)
{
    started();
    ASSERT_EQ(hotkey.attempts.size(), 1u);
    EXPECT_EQ(hotkey.attempts[0], (FakeGlobalHotkey::Attempt{defaultHotkey, true}));
    EXPECT_EQ(translateTitle(), "Translate selection (Ctrl+Alt+Super+T)");
    EXPECT_FALSE(card());

    frontProgramHolds("Guten Morgen");
    ASSERT_TRUE(hotkey.press(defaultHotkey));
    EXPECT_TRUE(focusedProgram.requests.empty()) << "the press only queues the command";
    captureRuns();
    EXPECT_EQ(sentText(), "Guten Morgen");
}

TEST_F(HotkeyRegistration, TwoQuickPressesRunTheCommandTwiceInOrder)
{
    started();
    frontProgramHolds("Guten Morgen");
    frontProgramHolds("Vielen Dank");
    hotkey.press(defaultHotkey);
    hotkey.press(defaultHotkey);
    captureRuns();
    EXPECT_EQ(focusedProgram.copies(), 2);
    // The last press wins: only its text is translated.
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(sentText(), "Vielen Dank");
}

TEST_F(HotkeyRegistration, ARefusedCombinationIsToldOnTheCardWithItsLabelAndItsReason)
{
    using Refusal = parlivo::HotkeyRefusal;
    struct Case {
        std::optional<KeyCombination> stored; // nothing: none stored, the default
        Refusal refusal;
        std::string reason;
    };
    const Case cases[] = {
        {std::nullopt, Refusal::HeldElsewhere, "another app already owns it. Pick another in Settings."},
        {std::nullopt, Refusal::NoSuchKey, "no key of this keyboard layout types it. Pick another in Settings."},
        {std::nullopt, Refusal::NoModifierKey,
            "this keyboard has no key for one of its modifiers. Pick another in Settings."},
        {std::nullopt, Refusal::NoDisplay, "the desktop did not take it. The Translate entry in the menu still works."},
        {controlShiftY, Refusal::HeldElsewhere, "another app already owns it. Pick another in Settings."},
    };
    const auto shown = [](const Case& c) { return c.stored ? std::string("Shift+Ctrl+Y") : "Ctrl+Alt+Super+T"; };
    for (const Case& c : cases) {
        hotkey.refusals = {{c.stored.value_or(defaultHotkey), c.refusal}};
        if (c.stored)
            translateShortcut().save(*c.stored);
        started();
        ASSERT_TRUE(card()) << c.reason;
        EXPECT_EQ(card()->header, "TRANSLATE");
        EXPECT_EQ(
            card()->body.substr(0, card()->body.find("\n\n")), "Couldn't register " + shown(c) + " — " + c.reason);
        EXPECT_EQ(card()->original, std::nullopt);
        EXPECT_FALSE(card()->copyEnabled);
        EXPECT_EQ(translateTitle(), "Translate selection (" + shown(c) + ")") << "the entry names it all the same";
        EXPECT_EQ(hotkey.registered(), std::nullopt);
        app->command().card().close();
    }
}

TEST_F(HotkeyRegistration, ADesktopWithoutGlobalShortcutsSaysHowToBindTheCommandInstead)
{
    hotkey.refusals = {{defaultHotkey, parlivo::HotkeyRefusal::NotOffered}};
    started();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->header, "TRANSLATE");
    EXPECT_EQ(card()->body.substr(0, card()->body.find("\n\n")),
        "This desktop gives programs no global shortcut. Bind \"parlivo --translate\" to a key in the desktop's "
        "keyboard settings.");
    EXPECT_FALSE(card()->copyEnabled);
    EXPECT_EQ(translateTitle(), "Translate selection (Ctrl+Alt+Super+T)");
}

TEST_F(HotkeyRegistration, AfterAFailureTheShortcutIsDeadButTheMenuEntryWorks)
{
    hotkey.refusals = {{defaultHotkey, parlivo::HotkeyRefusal::HeldElsewhere}};
    started();
    app->command().card().close();
    frontProgramHolds("Guten Morgen");
    EXPECT_FALSE(hotkey.press(defaultHotkey));
    captureRuns();
    EXPECT_TRUE(focusedProgram.requests.empty());

    app->statusMenu().translateItem()->trigger();
    captureRuns();
    EXPECT_EQ(sentText(), "Guten Morgen");
}

TEST_F(HotkeyRegistration, ASaveReRegistersEvenTheSameShortcutAndAFreeOneReplacesAFailedOne)
{
    hotkey.refusals = {{defaultHotkey, parlivo::HotkeyRefusal::HeldElsewhere}};
    started();
    app->command().card().close();

    translateShortcut().save(controlShiftY);
    parlivo::services().notificationCenter.post("HotkeyChanged");
    EXPECT_EQ(hotkey.registered(), controlShiftY);
    EXPECT_EQ(translateTitle(), "Translate selection (Shift+Ctrl+Y)");
    EXPECT_FALSE(card()) << "a registration that worked says nothing";

    // Unchanged, it is still removed and taken again, once per notice.
    const int removedBefore = hotkey.unregistrations;
    parlivo::services().notificationCenter.post("HotkeyChanged");
    parlivo::services().notificationCenter.post("HotkeyChanged");
    EXPECT_EQ(hotkey.unregistrations, removedBefore + 2);
    ASSERT_EQ(hotkey.attempts.size(), 4u);
    EXPECT_EQ(hotkey.attempts.back(), (FakeGlobalHotkey::Attempt{controlShiftY, true}));
    EXPECT_EQ(hotkey.registered(), controlShiftY);
    EXPECT_FALSE(hotkey.press(defaultHotkey)) << "no stale registration";
}

TEST_F(HotkeyRegistration, TheListenerOutlivesNoApp)
{
    started();
    app.reset();
    parlivo::services().notificationCenter.post("HotkeyChanged");
    EXPECT_EQ(hotkey.attempts.size(), 1u);
}
