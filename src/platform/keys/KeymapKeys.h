#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

struct xkb_keymap;

namespace parlivo::wayland {

// The key (xkb keycode: evdev code + 8) that types `keysym` at the first
// level of `layout`. When that layout has no such key, the first other layout
// that has one: on a layout without Latin letters, programs read Ctrl+C
// through a Latin layout of the same keymap. Nothing when no layout has it.
std::optional<std::uint32_t> keycodeTyping(xkb_keymap* keymap, std::uint32_t layout, std::uint32_t keysym);

// Every key that types one of `keysyms` at any level of any layout, each
// once, in keycode order.
std::vector<std::uint32_t> keycodesTypingAnyOf(xkb_keymap* keymap, std::initializer_list<std::uint32_t> keysyms);

} // namespace parlivo::wayland
