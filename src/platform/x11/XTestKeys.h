#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>

namespace parlivo {

class X11Keyboard;

// A key by its symbol, with the position to fall back on where the layout has
// no key for the symbol (a purely non-Latin layout has no XK_c).
struct Key {
    xcb_keysym_t keysym;
    xcb_keycode_t position; // evdev code + 8
};

// Synthetic key events through the XTest extension, on `connection`.
class XTestKeys {
public:
    XTestKeys(xcb_connection_t* connection, const X11Keyboard& keyboard);

    // Releases every held key except Caps Lock and Num Lock, whose state is a
    // lock and not a held key, and ends an active keyboard grab: while the
    // shortcut's key is down our passive grab is active and every key event
    // would come back to us. Nothing is pressed again afterwards: a synthetic
    // press followed by the user's real release reads as a lone Alt or Super
    // tap, which opens menus and launchers.
    void releaseHeldKeys();

    // Presses `keys` in order and releases them in reverse.
    void chord(std::initializer_list<Key> keys);

private:
    void post(std::uint8_t type, xcb_keycode_t key);

    xcb_connection_t* connection_;
    const X11Keyboard& keyboard_;
};

} // namespace parlivo
