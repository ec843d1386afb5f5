#pragma once

#include "platform/api/KeyCombination.h"

#include <cstdint>
#include <optional>

namespace parlivo::kde {

// KDE's global shortcuts travel as Qt key codes: one int per combination, the
// Qt::Key of the key or-ed with Qt's modifier bits (Qt::META | Qt::CTRL ...).

// The Qt::Key of the key that types `keysym` unshifted; nothing for a key Qt
// has no code for. Letters map to their upper-case code, as Qt names keys.
std::optional<int> qtKeyOfKeysym(std::uint32_t keysym);

// The Qt key code of `keysym` with a shortcut's modifiers (Super is Qt's Meta).
std::optional<int> qtShortcutOf(std::uint32_t keysym, KeyModifiers modifiers);

} // namespace parlivo::kde
