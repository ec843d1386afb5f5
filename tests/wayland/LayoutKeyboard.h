#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

struct xkb_context;
struct xkb_keymap;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

namespace parlivo {
class WaylandConnection;
}

namespace parlivo::test {

// A user's keyboard on a wlroots compositor: a virtual keyboard with that
// user's layouts (XKB names such as "us,ru") and one of them active, whose
// keys the compositor and the programs read as they read a real one's.
class LayoutKeyboard {
public:
    LayoutKeyboard(WaylandConnection& connection, const std::string& layouts, std::uint32_t activeLayout);
    ~LayoutKeyboard();
    LayoutKeyboard(const LayoutKeyboard&) = delete;
    LayoutKeyboard& operator=(const LayoutKeyboard&) = delete;

    bool available() const { return keyboard_ != nullptr; }

    // Presses the keys labelled with `keysyms` (the key that types each in
    // the active layout, else in the first layout that has it), modifiers
    // holding theirs, and releases them in reverse.
    void chord(std::initializer_list<std::uint32_t> keysyms);

private:
    void modifiers(std::uint32_t depressed);

    WaylandConnection& connection_;
    std::uint32_t active_;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    zwp_virtual_keyboard_manager_v1* manager_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
};

} // namespace parlivo::test
