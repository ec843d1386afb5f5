#include "app/App.h"

#include "hotkey/ShortcutLabel.h"
#include "hotkey/ShortcutSetting.h"
#include "platform/api/GlobalHotkey.h"
#include "platform/api/Services.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

namespace parlivo {

namespace {

// The card's words for a shortcut that could not be had; %1 is the shortcut,
// as "Ctrl+Alt+Super+T".
std::string refusalText(HotkeyRefusal refusal, const std::string& label)
{
    const QString shortcut = QString::fromStdString(label);
    const auto words = [&shortcut](const char* text) {
        return QCoreApplication::translate("HotkeyRegistration", text).arg(shortcut).toStdString();
    };
    switch (refusal) {
    case HotkeyRefusal::HeldElsewhere:
        return words(QT_TRANSLATE_NOOP(
            "HotkeyRegistration", "Couldn't register %1 — another app already owns it. Pick another in Settings."));
    case HotkeyRefusal::NoSuchKey:
        return words(QT_TRANSLATE_NOOP("HotkeyRegistration",
            "Couldn't register %1 — no key of this keyboard layout types it. Pick another in Settings."));
    case HotkeyRefusal::NoModifierKey:
        return words(QT_TRANSLATE_NOOP("HotkeyRegistration",
            "Couldn't register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings."));
    case HotkeyRefusal::NoDisplay:
        return words(QT_TRANSLATE_NOOP("HotkeyRegistration",
            "Couldn't register %1 — the desktop did not take it. The Translate entry in the menu still works."));
    case HotkeyRefusal::NotOffered:
        // Nothing the user picks in Settings could change this.
        return QCoreApplication::translate("HotkeyRegistration",
            "This desktop gives programs no global shortcut. Bind \"parlivo --translate\" to a key in the "
            "desktop's keyboard settings.")
            .toStdString();
    }
    return words(QT_TRANSLATE_NOOP("HotkeyRegistration", "Couldn't register %1."));
}

} // namespace

void App::registerHotKey()
{
    // The service drops the current registration first, even when the stored
    // combination is the same one, so there is never more than one. It runs
    // the handler from the main queue, never inside the key event itself.
    QPointer<TranslateCommand> command(&command_);
    const KeyCombination shortcut = translateShortcut().value();
    const HotkeyResult registered = services().globalHotkey->registerShortcut(shortcut, [command] {
        if (command)
            command->trigger();
    });
    // The entry names the stored combination even when it could not be had:
    // the entry itself still runs the command.
    if (statusMenu_)
        statusMenu_->nameHotkey();
    std::optional<std::string> refused;
    if (const auto refusal = registered.refusal())
        refused = refusalText(*refusal, shortcutLabel(shortcut));
    // The second shortcut goes the first one's way; where the desktop takes
    // none, the card above says so once.
    if (auto* areaHotkey = services().areaHotkey) {
        const KeyCombination area = areaShortcut().value();
        const HotkeyResult areaRegistered = areaHotkey->registerShortcut(area, [command] {
            if (command)
                command->translateArea();
        });
        const auto refusal = areaRegistered.refusal();
        if (!refused && refusal && refusal != HotkeyRefusal::NotOffered && refusal != HotkeyRefusal::NoDisplay)
            refused = refusalText(*refusal, shortcutLabel(area));
    }
    if (refused)
        command_.showCard(
            {.header = QCoreApplication::translate("OutcomeCard", "Translate").toStdString(), .body = *refused});
}

} // namespace parlivo
