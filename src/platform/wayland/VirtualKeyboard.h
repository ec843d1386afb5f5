#pragma once

#include <cstdint>
#include <initializer_list>

struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

namespace parlivo {

class WaylandConnection;

namespace wayland {

class UsKeyboard;

// A keyboard of our own on the compositor's first seat, made once and kept,
// typing with the US keymap. It has its own modifier state: keys the user
// still holds on the real keyboard do not mix into what it types (so the
// capture need not wait for them to be released).
class VirtualKeyboard {
public:
    VirtualKeyboard(WaylandConnection& connection, const UsKeyboard& keymap);
    ~VirtualKeyboard();
    VirtualKeyboard(const VirtualKeyboard&) = delete;
    VirtualKeyboard& operator=(const VirtualKeyboard&) = delete;

    // False when the compositor offers no virtual keyboards.
    bool available() const { return keyboard_ != nullptr; }

    // Presses the keys that type `keysyms` in order and releases them in
    // reverse; modifier keys among them hold their modifier for the keys
    // after them. Keys the keymap has not are left out.
    void chord(std::initializer_list<std::uint32_t> keysyms);

private:
    void key(std::uint32_t keycode, bool down);

    WaylandConnection& connection_;
    const UsKeyboard& keymap_;
    zwp_virtual_keyboard_manager_v1* manager_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
};

} // namespace wayland
} // namespace parlivo
