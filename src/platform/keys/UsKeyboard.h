#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct xkb_context;
struct xkb_keymap;

namespace parlivo::wayland {

// The plain US keyboard (evdev keycodes, pc105): the keymap our virtual
// keyboard types with, so that C, V and A are where we press them whatever
// layout the user has.
class UsKeyboard {
public:
    UsKeyboard();
    ~UsKeyboard();
    UsKeyboard(const UsKeyboard&) = delete;
    UsKeyboard& operator=(const UsKeyboard&) = delete;

    // False when xkbcommon could not build the keymap (no keyboard data).
    bool valid() const { return keymap_ != nullptr; }

    // The keymap in xkb's text format, as a virtual keyboard takes it.
    std::string keymapText() const;

    // The key (xkb keycode: evdev code + 8) that types `keysym` at its first
    // level; nothing when no key does.
    std::optional<std::uint32_t> keycodeOf(std::uint32_t keysym) const;

    // The modifier bit xkb gives the modifier of that name (XKB_MOD_NAME_*);
    // 0 when the keymap has none.
    std::uint32_t modifierMask(const char* name) const;

private:
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
};

} // namespace parlivo::wayland
