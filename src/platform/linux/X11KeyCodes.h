#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace parlivo::x11 {

// What the keyboard types on each X keycode in its first group without any
// modifier: the keysym, or 0 (NoSymbol) where the key has none.
using Keymap = std::array<std::uint32_t, 256>;

// The program stores macOS virtual key codes. A code names what a key types in
// the keyboard's first group, not where the key sits: on a German keyboard the
// key that types Z is Z (6) wherever it is, and the label that shows "Z" stays
// true when the layout changes. Where the first group has no such symbol (a
// Cyrillic or Greek layout has no Latin letters, AZERTY has no unshifted
// digits), a code falls back to its key's place on a US keyboard, so the default
// ⌃⌥⌘T still means the key where T would be. Keys the table does not list get
// codes from unlistedKeyBase up that carry their keysym. Recording and grabbing
// both go through the two functions below, so they agree on every layout.

// Codes of keys outside the table: unlistedKeyBase + keysym. No macOS code
// reaches it (they are 16-bit).
inline constexpr std::uint32_t unlistedKeyBase = 0x10000;

// The code of the key at `keycode`, or nothing when the key types nothing in
// the first group and has no place in the table.
std::optional<std::uint32_t> virtualKeyForKeycode(const Keymap& keymap, std::uint8_t keycode);

// The keycode that types what `virtualKey` names (the lowest one when several
// do), else the key at its US place; nothing for a code no key can stand for.
std::optional<std::uint8_t> keycodeForVirtualKey(const Keymap& keymap, std::uint32_t virtualKey);

// What the key `virtualKey` names types unshifted on a US keyboard, or the
// keysym an unlisted code carries; 0 for a code no key can stand for.
std::uint32_t usKeysymForVirtualKey(std::uint32_t virtualKey);

// Whether the keysym belongs to a modifier or lock key (Shift, Control, Alt,
// Super, AltGr, Caps Lock, Num Lock, group switches).
bool isModifierKeysym(std::uint32_t keysym);

} // namespace parlivo::x11
