#pragma once

#include "platform/api/KeyCombination.h"

#include <optional>
#include <string>

class QKeyEvent;

namespace parlivo {

// One key press as the program reads it: the key by its keysym's name (as in
// KeyCombination), the modifiers held with it, whether Caps Lock was on, and
// the text the key types in the first group without modifiers.
struct KeyPress {
    std::string key;
    KeyModifiers modifiers;
    bool capsLock = false;
    std::optional<std::string> text;

    bool operator==(const KeyPress&) const = default;
};

// Reads the toolkit's key events by key names, so that code outside the
// platform layer never sees the window system's own key numbers.
class KeyNames {
public:
    virtual ~KeyNames() = default;

    // The key press an event describes, or nothing for an event that is no key
    // press of its own: a modifier key pressed alone, or a key the keyboard
    // gives no symbol and no known position.
    virtual std::optional<KeyPress> keyPress(const QKeyEvent& event) = 0;

    // The key named `key` as the desktop names it in a shortcut, on the
    // keyboard layout in use now: what it types there ("T", "&", "Ä") or its
    // name ("F5", "Return", "Page Up"); "?" when no key stands for it.
    virtual std::string keyLabel(const std::string& key) = 0;
};

} // namespace parlivo
