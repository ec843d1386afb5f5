#pragma once

#include <cstdint>
#include <optional>

namespace parlivo::kde {

// KDE's global shortcuts travel as Qt key codes: one int per combination, the
// Qt::Key of the key or-ed with Qt's modifier bits (Qt::META | Qt::CTRL ...).

// The Qt::Key of the key that types `keysym` unshifted; nothing for a key Qt
// has no code for. Letters map to their upper-case code, as Qt names keys.
std::optional<int> qtKeyOfKeysym(std::uint32_t keysym);

// The Qt key code of `keysym` with the stored shortcut's modifiers (the classic
// hot-key mask: Command is Meta, Option is Alt).
std::optional<int> qtShortcutOf(std::uint32_t keysym, std::uint32_t hotkeyModifiers);

} // namespace parlivo::kde
