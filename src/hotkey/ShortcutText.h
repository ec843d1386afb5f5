#pragma once

#include "platform/api/KeyCombination.h"

#include <optional>
#include <string>
#include <string_view>

namespace parlivo {

// The form a shortcut is stored in: the modifiers by name, then the key's
// keysym name, joined by "+" ("Ctrl+Alt+Super+t", "Shift+Ctrl+F5"). It names
// no key number of any window system, so it reads the same on every desktop.

// Written with the modifiers in the order Shift, Ctrl, Alt, Super.
std::string shortcutText(const KeyCombination& combination);

// Reads that form, the modifier names in any order and case ("Control" for
// "Ctrl" too); nothing for text that is no such shortcut: an unknown modifier,
// no key, or a key name that is more than letters, digits and underscores or
// longer than 64 bytes, as no keysym's name is.
std::optional<KeyCombination> parseShortcutText(std::string_view text);

} // namespace parlivo
