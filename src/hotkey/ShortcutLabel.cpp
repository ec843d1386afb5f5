#include "hotkey/ShortcutLabel.h"

#include "platform/api/KeyNames.h"
#include "platform/api/Services.h"

#include <QCoreApplication>

namespace parlivo {

std::string shortcutLabel(const KeyCombination& combination)
{
    struct Named {
        KeyModifier modifier;
        const char* name;
    };
    // GTK's order: the order GNOME and Xfce show shortcuts in; their names
    // as the desktop writes them in the user's language ("Strg" in German).
    constexpr Named named[] = {
        {KeyModifier::Shift, QT_TRANSLATE_NOOP("Hotkey", "Shift")},
        {KeyModifier::Control, QT_TRANSLATE_NOOP("Hotkey", "Ctrl")},
        {KeyModifier::Alt, QT_TRANSLATE_NOOP("Hotkey", "Alt")},
        {KeyModifier::Super, QT_TRANSLATE_NOOP("Hotkey", "Super")},
    };
    std::string label;
    for (const Named& modifier : named)
        if (combination.modifiers.testFlag(modifier.modifier))
            label += QCoreApplication::translate("Hotkey", modifier.name).toStdString() + "+";
    KeyNames* keyNames = services().keyNames;
    return label + (keyNames ? keyNames->keyLabel(combination.key) : "?");
}

} // namespace parlivo
