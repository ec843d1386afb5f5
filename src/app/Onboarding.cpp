#include "app/Onboarding.h"

#include "hotkey/ShortcutLabel.h"
#include "hotkey/ShortcutSetting.h"
#include "platform/api/Alerts.h"
#include "platform/api/GlobalHotkey.h"
#include "platform/api/Launcher.h"
#include "platform/api/MainQueue.h"
#include "platform/api/Pasteboard.h"
#include "platform/api/Services.h"
#include "platform/api/TypingAccess.h"
#include "platform/api/UserDefaults.h"
#include "settings/SettingsWindowController.h"

#include <QCoreApplication>
#include <QPointer>

namespace parlivo {

namespace {

// Who gives the permission to send key presses differs between desktops.
QString keyPressesItem(EventGate gate, bool granted)
{
    switch (gate) {
    case EventGate::KdeDesktopFile:
        //: The welcome's second thing to set up, on KDE Plasma (Wayland).
        return QCoreApplication::translate("Onboarding",
            "Permission to send key presses, so the app can copy your selection (on KDE, Parlivo's installed "
            "desktop file gives it).");
    case EventGate::WaylandCompositor:
        if (!granted) {
            //: The welcome's second thing to set up, on a Wayland desktop that lets no program type (GNOME).
            return QCoreApplication::translate("Onboarding",
                "Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo's window "
                "reads your selection instead (Replace stays off).");
        }
        //: The welcome's second thing to set up, on a Wayland desktop other than KDE's.
        return QCoreApplication::translate("Onboarding",
            "Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops "
            "give it without asking).");
    case EventGate::XServer:
        break;
    }
    //: The welcome's second thing to set up, on X11.
    return QCoreApplication::translate("Onboarding",
        "Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without "
        "asking).");
}

std::string welcomeText(const std::string& shortcut, TypingAccess& permission)
{
    //: The welcome; %1 is the shortcut, as "Ctrl+Alt+Super+T", %2 the second thing to set up, a sentence that
    //: names who gives the permission on this desktop.
    return QCoreApplication::translate("Onboarding",
        "Select text in any app and press %1. A card shows the translation, ready to copy or paste over the "
        "original.\n\nTwo things to set up:\n1. A DeepL API key (the free plan covers 500,000 characters a month "
        "— Settings shows how many you have left).\n2. %2\n\nParlivo lives in the system tray (the "
        "speech-bubble icon).\n\nIt's free, from Tavrinor. If it helps you, please buy us a coffee — that's what "
        "keeps it updated.")
        .arg(QString::fromStdString(shortcut), keyPressesItem(permission.gate(), permission.canSendKeys()))
        .toStdString();
}

// What the user can do depends on who withholds the permission.
std::string keyPressesText(EventGate gate)
{
    if (gate == EventGate::KdeDesktopFile)
        return QCoreApplication::translate("Onboarding",
            "Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE "
            "lets Parlivo press keys and see windows only when its desktop file is installed.\n\nInstall Parlivo's "
            "package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, "
            "in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL "
            "when you press the hotkey.\n\nOnce the desktop file is installed, click “Restart” — Parlivo checks for "
            "it when it starts.")
            .toStdString();
    return QCoreApplication::translate("Onboarding",
        "Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X "
        "server does not let Parlivo send key presses (the XTEST extension is missing).\n\nUse an X server with the "
        "XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the "
        "selected text is sent to DeepL when you press the hotkey."
        "\n\nOnce the X server offers it, click “Restart” — Parlivo checks for it when it starts.")
        .toStdString();
}

std::string text(const char* source)
{
    return QCoreApplication::translate("Onboarding", source).toStdString();
}

} // namespace

Onboarding::Onboarding(std::function<SettingsWindowController&()> settings)
    : settings_(std::move(settings))
{
}

void Onboarding::welcome()
{
    // However the alert goes away, the welcome goes on.
    services().alerts->runModal({text(QT_TRANSLATE_NOOP("Onboarding", "Welcome to Parlivo")),
        welcomeText(shortcutLabel(translateShortcut().value()), *services().typingAccess),
        {text(QT_TRANSLATE_NOOP("Onboarding", "Set Up"))}});
    services().userDefaults->setBool("onboarded", true);

    QPointer<Onboarding> self(this);
    settings_().onSave = [self] {
        // Clearing onSave ends this very callback's captures: work from a copy.
        const QPointer<Onboarding> onboarding = self; // NOLINT(performance-unnecessary-copy-initialization)
        if (onboarding) {
            onboarding->settings_().onSave = nullptr;
            onboarding->askAccessibilityIfMissing();
        }
    };
    settings_().showAndFocus();
}

void Onboarding::askAccessibility()
{
    // An X server offers XTEST or not, and KDE reads installed desktop files:
    // there is no setting to open, so the alert has no button for one.
    const int answer
        = services().alerts->runModal({text(QT_TRANSLATE_NOOP("Onboarding", "Allow Parlivo to send key presses")),
            keyPressesText(services().typingAccess->gate()),
            {text(QT_TRANSLATE_NOOP("Onboarding", "Restart")), text(QT_TRANSLATE_NOOP("Onboarding", "Later"))}});
    if (answer == AlertResponse::firstButton)
        relaunch();
}

void Onboarding::askAccessibilityIfMissing()
{
    // A compositor that offers no program a way to type leaves nothing to
    // give: the selection is read through the card there, without a word.
    TypingAccess& permission = *services().typingAccess;
    if (permission.gate() != EventGate::WaylandCompositor && !permission.canSendKeys())
        askAccessibility();
}

void Onboarding::relaunch()
{
    // A key grab belongs to one X client: the new instance could not take the
    // shortcut while this one still holds it.
    services().globalHotkey->unregisterShortcut();
    // The new instance starts with the clipboard in the manager's keeping.
    services().pasteboard->keepAfterExit();
    // Quit whether or not the new instance started.
    services().launcher->openNewInstance(
        [](bool) { services().mainQueue->async([] { services().launcher->terminate(); }); });
}

} // namespace parlivo
