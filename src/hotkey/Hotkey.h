#pragma once

#include "platform/GlobalHotkey.h"

#include <cstdint>
#include <optional>
#include <string>

namespace parlivo {

// The global shortcut, kept in the user-defaults store ("hotKeyCode",
// "hotKeyMods", "hotKeyLabel"), and the conversions that describe a key press.
// Every read asks the store; a missing value reads as its default.
namespace Hotkey {

// The classic hot-key modifier mask, the one the global shortcut is registered with.
namespace Mask = HotkeyModifier;

inline constexpr std::uint32_t defaultKeyCode = 17; // T
inline constexpr std::uint32_t defaultCarbonMods = Mask::Control | Mask::Option | Mask::Command;
inline constexpr const char* defaultLabel = "⌃⌥⌘T";

// A stored key code or mask that is no number, or does not fit 32 unsigned
// bits, reads as the default: cut down it would be some unrelated key.
std::uint32_t keyCode();
void setKeyCode(std::uint32_t keyCode);

// A stored 0 reads as the default too: a shortcut needs a modifier.
std::uint32_t carbonMods();
void setCarbonMods(std::uint32_t mods);

// A label too long to be one (over 64 bytes) reads as the default.
std::string label();
void setLabel(const std::string& label);

// Writes the key code, the mask and the label, in that order. Announcing the
// change is the caller's task.
void save(std::uint32_t keyCode, std::uint32_t mods, const std::string& label);

// Removes the three entries, so that they read as the defaults.
void reset();

// The mask bits of Control, Option, Shift and Command in `modifierFlags`
// (ModifierFlag bits); every other flag is ignored.
std::uint32_t carbonModsFrom(std::uint64_t modifierFlags);

// The glyphs of those modifiers, always in the order ⌃ ⌥ ⇧ ⌘.
std::string symbols(std::uint64_t modifierFlags);

// The name of a key: F1-F12, ↩, ⇥, Space and the arrows by key code, any other
// key by its characters upper-cased, "?" when it has none.
std::string keyName(std::uint32_t keyCode, const std::optional<std::string>& charactersIgnoringModifiers);

// The shortcut as the desktop writes it, for everything a person reads: the
// modifiers by name in GTK's order, then the key as the current layout types
// it ("Ctrl+Alt+Super+T"; "Shift+Ctrl+&" on a French keyboard). The stored
// label keeps its own encoding and is not used for this.
std::string displayLabel(std::uint32_t keyCode, std::uint32_t mods);

// The stored shortcut, written that way.
std::string displayLabel();

} // namespace Hotkey

} // namespace parlivo
