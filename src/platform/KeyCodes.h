#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QKeyEvent;

namespace parlivo {

// One key press in the program's own encoding: the macOS virtual key code
// (T = 17, K = 40, Escape = 53, ...), the macOS modifier flag bits
// (ModifierFlag), and the text the key types with every modifier ignored.
struct KeyPress {
    std::uint32_t keyCode = 0;
    std::uint64_t modifierFlags = 0;
    std::optional<std::string> charactersIgnoringModifiers;

    bool operator==(const KeyPress&) const = default;
};

// Reads the toolkit's key events in that encoding, so that code outside the
// platform layer never sees the window system's own key numbers.
class KeyCodes {
public:
    virtual ~KeyCodes() = default;

    // The key press an event describes, or nothing for an event that is no key
    // press of its own: a modifier key pressed alone, or a key the keyboard
    // gives no symbol and no known position.
    virtual std::optional<KeyPress> keyPress(const QKeyEvent& event) = 0;

    // The key `keyCode` stands for as the desktop names it in a shortcut, on
    // the keyboard layout in use now: what it types there ("T", "&", "Ä") or
    // its name ("F5", "Return", "Page Up"); "?" when no key stands for it.
    virtual std::string keyLabel(std::uint32_t keyCode) = 0;
};

} // namespace parlivo
