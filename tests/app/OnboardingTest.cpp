// The first-run welcome, the accessibility alert with its three answers, and
// the relaunch, on doubles.
#include "AppOnDoubles.h"

#include "hotkey/ShortcutSetting.h"
#include "settings/SettingsWindowController.h"

#include <QWidget>

using namespace parlivo::test;
using parlivo::AlertResponse::firstButton;
using parlivo::AlertResponse::secondButton;

namespace {

const std::string welcomeText
    = "Select text in any app and press Ctrl+Alt+Super+T. A card shows the translation, ready to copy or paste over "
      "the original.\n\nTwo things to set up:\n1. A DeepL API key (the free plan covers 500,000 characters a month "
      "— Settings shows how many you have left).\n2. Permission to send key presses, so the app can copy your "
      "selection (an X11 desktop gives it without asking).\n\nParlivo lives in the system tray (the speech-bubble "
      "icon).\n\nIt's free, from Tavrinor. If it helps you, please buy us a coffee — that's what keeps it updated.";

const std::string keyPressesText
    = "Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X "
      "server does not let Parlivo send key presses (the XTEST extension is missing).\n\nUse an X server with the "
      "XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the "
      "selected text is sent to DeepL when you press the hotkey.\n\nOnce the X server offers it, click “Restart” — "
      "Parlivo checks for it when it starts.";

const std::string kdeKeyPressesText
    = "Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets "
      "Parlivo press keys and see windows only when its desktop file is installed.\n\nInstall Parlivo's package, or "
      "put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in "
      "~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you "
      "press the hotkey.\n\nOnce the desktop file is installed, click “Restart” — Parlivo checks for it when it "
      "starts.";

const std::string keyPressesTitle = "Allow Parlivo to send key presses";

class Onboarding : public AppOnDoubles {
protected:
    void firstRun() { defaults.removeObject("onboarded"); }

    std::vector<std::string> alertTitles() const
    {
        std::vector<std::string> titles;
        for (const auto& alert : alerts.shown)
            titles.push_back(alert.messageText);
        return titles;
    }

    bool settingsShown() { return app->settings().window()->isVisible(); }
};

} // namespace

TEST_F(Onboarding, TheFirstRunWelcomesEvenWithoutThePermissionAndOpensTheSettings)
{
    firstRun();
    permission.granted = false;
    started();
    ASSERT_EQ(alertTitles(), std::vector<std::string>{"Welcome to Parlivo"});
    EXPECT_EQ(alerts.shown[0].informativeText, welcomeText);
    EXPECT_EQ(alerts.shown[0].buttons, std::vector<std::string>{"Set Up"});
    EXPECT_EQ(defaults.boolForKey("onboarded"), true);
    EXPECT_TRUE(settingsShown());
}

// Only the second thing to set up changes with the desktop: who gives the
// permission to send key presses.
TEST_F(Onboarding, TheWelcomeSaysWhoGivesThePermissionOnThisDesktop)
{
    const std::string x11Item = "Permission to send key presses, so the app can copy your selection (an X11 desktop "
                                "gives it without asking).";
    const struct {
        parlivo::EventGate gate;
        bool granted;
        std::string item;
    } cases[] = {
        {parlivo::EventGate::XServer, true, x11Item},
        {parlivo::EventGate::KdeDesktopFile, true,
            "Permission to send key presses, so the app can copy your selection (on KDE, Parlivo's installed desktop "
            "file gives it)."},
        {parlivo::EventGate::WaylandCompositor, true,
            "Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give "
            "it without asking)."},
        {parlivo::EventGate::WaylandCompositor, false,
            "Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo's window reads "
            "your selection instead (Replace stays off)."},
    };
    for (const auto& row : cases) {
        firstRun();
        alerts.shown.clear();
        permission.gateKind = row.gate;
        permission.granted = row.granted;
        started();
        ASSERT_EQ(alertTitles(), std::vector<std::string>{"Welcome to Parlivo"}) << row.item;
        std::string expected = welcomeText;
        expected.replace(expected.find(x11Item), x11Item.size(), row.item);
        EXPECT_EQ(alerts.shown[0].informativeText, expected);
    }
}

TEST_F(Onboarding, TheWelcomeNamesTheStoredShortcut)
{
    firstRun();
    parlivo::translateShortcut().save({parlivo::KeyModifier::Control | parlivo::KeyModifier::Shift, "y"});
    started();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_TRUE(alerts.shown[0].informativeText.starts_with("Select text in any app and press Shift+Ctrl+Y. A card"))
        << alerts.shown[0].informativeText;
}

TEST_F(Onboarding, LaterRunsRemindOnlyWithoutThePermission)
{
    started();
    EXPECT_TRUE(alerts.shown.empty());

    permission.granted = false;
    started();
    ASSERT_EQ(alertTitles(), std::vector<std::string>{keyPressesTitle});
    EXPECT_EQ(alerts.shown[0].informativeText, keyPressesText);
    EXPECT_EQ(alerts.shown[0].buttons, (std::vector<std::string>{"Restart", "Later"}));
}

// KWin types only for a program whose desktop file is installed: the alert
// says so instead of pointing at the X server, and Restart still restarts.
TEST_F(Onboarding, OnKdeTheAlertSaysToInstallTheDesktopFile)
{
    permission.granted = false;
    permission.gateKind = parlivo::EventGate::KdeDesktopFile;
    alerts.answers = {firstButton};
    started();
    ASSERT_EQ(alertTitles(), std::vector<std::string>{keyPressesTitle});
    EXPECT_EQ(alerts.shown[0].informativeText, kdeKeyPressesText);
    EXPECT_EQ(alerts.shown[0].buttons, (std::vector<std::string>{"Restart", "Later"}));
    EXPECT_EQ(launcher.launches, 1);
}

TEST_F(Onboarding, ASaveWithThePermissionShowsNoAlertAndNeitherDoesASecondOne)
{
    firstRun();
    started();
    app->settings().save();
    app->settings().showAndFocus();
    app->settings().save();
    EXPECT_EQ(alertTitles(), std::vector<std::string>{"Welcome to Parlivo"});
}

TEST_F(Onboarding, WithoutThePermissionTheFirstSaveAsksAndOnlyThatOne)
{
    firstRun();
    permission.granted = false;
    alerts.answers = {firstButton, secondButton};
    started();
    app->settings().cancel();
    EXPECT_EQ(alertTitles(), std::vector<std::string>{"Welcome to Parlivo"}) << "a cancel is no save";

    // Opened again from the menu later on.
    app->openSettings();
    app->settings().save();
    EXPECT_EQ(alertTitles(), (std::vector<std::string>{"Welcome to Parlivo", keyPressesTitle}));
    EXPECT_FALSE(settingsShown());

    app->openSettings();
    app->settings().save();
    EXPECT_EQ(alerts.shown.size(), 2u) << "the callback went with its first run";
}

TEST_F(Onboarding, RestartQuitsAfterTheLaunchRequestWhetherOrNotItStarted)
{
    for (const bool starts : {true, false}) {
        permission.granted = false;
        launcher = FakeLauncher();
        launcher.starts = starts;
        alerts.answers = {firstButton};
        started();
        EXPECT_EQ(launcher.launches, 1) << starts;
        EXPECT_EQ(hotkey.registered(), std::nullopt) << "the new instance needs the shortcut free";
        EXPECT_EQ(launcher.terminations, 1) << starts;
        EXPECT_EQ(permission.requests, 0);
    }
}

TEST_F(Onboarding, RestartHandsTheClipboardToItsKeeperBeforeTheNewInstanceStarts)
{
    started();
    int keptAtLaunch = -1;
    launcher.onLaunch = [&] { keptAtLaunch = pasteboard.keepRequests; };
    app->onboarding().relaunch();
    EXPECT_EQ(keptAtLaunch, 1);
}

TEST_F(Onboarding, TheQuitWaitsForTheMainQueue)
{
    started();
    app->onboarding().relaunch();
    EXPECT_EQ(launcher.launches, 1);
    EXPECT_EQ(launcher.terminations, 0) << "the launch's completion only queues the quit";
    queue.runUntilIdle();
    EXPECT_EQ(launcher.terminations, 1);
}

TEST_F(Onboarding, LaterDoesNothingAndTheCommandDoesNotRunAgain)
{
    started();
    permission.granted = false;
    alerts.answers = {secondButton};
    frontProgramHolds("Guten Morgen");
    app->command().trigger();
    captureRuns();
    EXPECT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(permission.requests, 0);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(launcher.launches, 0);
    EXPECT_TRUE(focusedProgram.requests.empty());
}
