#pragma once

#include "platform/wayland/common/KeyTyper.h"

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
class VirtualKeyboard final : public KeyTyper {
public:
    VirtualKeyboard(WaylandConnection& connection, const UsKeyboard& keymap);
    ~VirtualKeyboard() override;
    VirtualKeyboard(const VirtualKeyboard&) = delete;
    VirtualKeyboard& operator=(const VirtualKeyboard&) = delete;

    // False when the compositor offers no virtual keyboards.
    bool available() const override { return keyboard_ != nullptr; }

    void chord(std::initializer_list<std::uint32_t> keysyms) override;

private:
    void key(std::uint32_t keycode, bool down);

    WaylandConnection& connection_;
    const UsKeyboard& keymap_;
    zwp_virtual_keyboard_manager_v1* manager_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
};

} // namespace wayland
} // namespace parlivo
