#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace parlivo {

// The keyboard as the X server sees it at one moment: which keys are down,
// which modifier each key drives and the keysyms on the keys. Read fresh for
// every use, so a layout switch or an xmodmap never leaves us with stale codes.
class X11Keyboard {
public:
    // Modifier rows of the core protocol, in the server's order.
    enum Row : int { ShiftRow, LockRow, ControlRow, Mod1Row, Mod2Row, Mod3Row, Mod4Row, Mod5Row, NoRow = -1 };

    explicit X11Keyboard(xcb_connection_t* connection);
    ~X11Keyboard();
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    // False when the server did not answer; then nothing is held and no key found.
    bool valid() const { return valid_; }

    std::vector<xcb_keycode_t> heldKeys() const;

    // The modifier row that `key` is on, or NoRow for an ordinary key.
    Row rowOf(xcb_keycode_t key) const;

    // Whether some key on `row` carries one of `keysyms` in the first group.
    bool rowCarries(Row row, std::initializer_list<xcb_keysym_t> keysyms) const;

    // The key that carries `keysym` in the first group (either shift level),
    // the layout the user's shortcuts are defined in.
    std::optional<xcb_keycode_t> keyFor(xcb_keysym_t keysym) const;

private:
    bool firstGroupCarries(xcb_keycode_t key, xcb_keysym_t keysym) const;

    xcb_key_symbols_t* symbols_ = nullptr;
    std::array<std::uint8_t, 32> down_{};
    std::vector<xcb_keycode_t> modifierKeys_; // 8 rows of keysPerRow_ codes
    std::size_t keysPerRow_ = 0;
    xcb_keycode_t minKey_ = 8;
    xcb_keycode_t maxKey_ = 255;
    bool valid_ = false;
};

} // namespace parlivo
