#pragma once

#include "platform/api/KeyCombination.h"

#include <string>

namespace parlivo {

// The shortcut as the desktop writes it, for everything a person reads: the
// modifiers by name in GTK's order, then the key as the current layout types
// it ("Ctrl+Alt+Super+T"; "Shift+Ctrl+&" on a French keyboard).
std::string shortcutLabel(const KeyCombination& combination);

} // namespace parlivo
