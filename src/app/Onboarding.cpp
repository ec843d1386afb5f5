#include "app/App.h"

#include "hotkey/Hotkey.h"
#include "platform/Alerts.h"
#include "platform/EventPermission.h"
#include "platform/GlobalHotKey.h"
#include "platform/Launcher.h"
#include "platform/MainQueue.h"
#include "platform/Pasteboard.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsWindowController.h"

#include <QPointer>

namespace parlivo {

namespace {

std::string welcomeText(const std::string& shortcut)
{
    return "Select text in any app and press " + shortcut
        + ". A card shows the translation, ready to copy or paste over the original.\n\nTwo things to set up:\n1. A "
          "DeepL API key (the free plan covers 1,000,000 characters a month — Settings shows how many you have "
          "left).\n2. Accessibility access, so the app can copy your selection.\n\nParlivo lives in the menu bar (the "
          "speech-bubble icon).\n\nIt's free, from Tavrinor. If it helps you, please buy us a coffee — that's what "
          "keeps it updated.";
}

constexpr const char* accessibilityText
    = "Parlivo copies your selection by pressing ⌘C for you, and pastes the translation with ⌘V. macOS requires "
      "Accessibility access for that.\n\nTurn on “Parlivo” in System Settings → Privacy & Security → Accessibility. "
      "Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey."
      "\n\nAfter you switch it on, come back and click “Restart” — macOS only applies the permission to a freshly "
      "started app.";

} // namespace

void App::welcome()
{
    // However the alert goes away, the welcome goes on.
    services().alerts->runModal({"Welcome to Parlivo", welcomeText(Hotkey::label()), {"Set Up"}});
    services().userDefaults->setBool("onboarded", true);

    QPointer<App> self(this);
    settings().onSave = [self] {
        // Clearing onSave ends this very callback's captures: work from a copy.
        const QPointer<App> app = self;
        if (app)
            app->settings().onSave = nullptr;
        if (!services().eventPermission->preflightPostEventAccess() && app)
            app->askAccessibility();
    };
    settings().showAndFocus();
}

void App::askAccessibility()
{
    const int answer = services().alerts->runModal(
        {"Allow Accessibility access", accessibilityText, {"Open System Settings", "Restart", "Later"}});
    if (answer == AlertResponse::firstButton) {
        services().eventPermission->requestPostEventAccess();
        // Where there is no such page, there is nothing to open; a page that
        // will not open is not reported either.
        if (const std::string& page = services().config.accessibilitySettingsPage; !page.empty())
            services().urlOpener->openUrl(page);
    } else if (answer == AlertResponse::secondButton) {
        relaunch();
    }
}

void App::relaunch()
{
    // A key grab belongs to one X client: the new instance could not take the
    // shortcut while this one still holds it.
    services().globalHotKey->unregisterEventHotKey();
    // The new instance starts with the clipboard in the manager's keeping.
    services().pasteboard->keepAfterExit();
    // Quit whether or not the new instance started.
    services().launcher->openNewInstance(
        [](bool) { services().mainQueue->async([] { services().launcher->terminate(); }); });
}

} // namespace parlivo
