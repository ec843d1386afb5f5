#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace parlivo::x11 {

// What the keyboard types on each X keycode in its first group without any
// modifier: the keysym, or 0 (NoSymbol) where the key has none.
using Keymap = std::array<std::uint32_t, 256>;

// A shortcut names its key by a keysym: what the key types in the keyboard's
// first group, not where the key sits. On a German keyboard the key that types
// z is z wherever it is, and the label that shows "Z" stays true when the
// layout changes. Where the first group has no such symbol (a Cyrillic or Greek
// layout has no Latin letters, AZERTY has no unshifted digits), the keysym of a
// key of the US table falls back to its key's place on a US keyboard, so the
// default Ctrl+Alt+Super+T still means the key where T would be. Recording and
// grabbing both go through the two functions below, so they agree on every
// layout.

// The keysym a shortcut recorded on the key at `keycode` names, or nothing
// when the key types nothing in the first group and has no place in the table.
std::optional<std::uint32_t> shortcutKeysym(const Keymap& keymap, std::uint8_t keycode);

// The keycode that types `keysym` (the lowest one when several do), else the
// key at its US place; nothing when neither exists.
std::optional<std::uint8_t> shortcutKeycode(const Keymap& keymap, std::uint32_t keysym);

// The keysym XKB gives that name, its number written "0x..." included; 0 for
// a name of no keysym.
std::uint32_t keysymNamed(const std::string& name);

// The keysym's name as XKB writes it ("t", "Return", "Cyrillic_ie").
std::string keysymName(std::uint32_t keysym);

// Whether the keysym belongs to a modifier or lock key (Shift, Control, Alt,
// Super, AltGr, Caps Lock, Num Lock, group switches).
bool isModifierKeysym(std::uint32_t keysym);

} // namespace parlivo::x11
