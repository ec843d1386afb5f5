#pragma once

#include <cstdint>
#include <initializer_list>

namespace parlivo::wayland {

// A way to type keys into the program that has the keyboard: our own virtual
// keyboard on wlroots compositors, KWin's fake input on KDE Plasma.
class KeyTyper {
public:
    virtual ~KeyTyper() = default;

    // False when the compositor lets us type nothing.
    virtual bool available() const = 0;

    // Makes the focused program see exactly these keys: presses the keys that
    // type `keysyms` on a US keyboard in order, modifier keys among them
    // holding their modifier for the keys after them, and releases them in
    // reverse. Keys the keymap has not are left out.
    virtual void chord(std::initializer_list<std::uint32_t> keysyms) = 0;
};

} // namespace parlivo::wayland
