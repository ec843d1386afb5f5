#pragma once

#include "platform/api/KeyCombination.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlivo::sway {

// Modifier bits as xkb and sway name them.
namespace Modifier {
inline constexpr std::uint32_t Shift = 1;
inline constexpr std::uint32_t Lock = 2;
inline constexpr std::uint32_t Control = 4;
inline constexpr std::uint32_t Mod1 = 8; // Alt
inline constexpr std::uint32_t Mod2 = 16; // Num Lock
inline constexpr std::uint32_t Mod3 = 32;
inline constexpr std::uint32_t Mod4 = 64; // Super
inline constexpr std::uint32_t Mod5 = 128;
} // namespace Modifier

// One key combination of sway's: modifiers and one keysym, letters in
// lower case as sway reads them.
struct Chord {
    std::uint32_t modifiers = 0;
    std::uint32_t keysym = 0;

    bool operator==(const Chord&) const = default;
};

// The chord of `keysym` with a shortcut's modifiers.
Chord chordForShortcut(std::uint32_t keysym, KeyModifiers modifiers);

// The chord as a bindsym argument ("Mod4+Ctrl+Mod1+t"); nothing when the key
// has no name made only of letters, digits and underscores, so that what goes
// into a sway command can never be more than a key name.
std::optional<std::string> chordText(const Chord& chord);

// A chord as a config writes it, modifier names in any case ("$mod" already
// replaced); nothing for what is no key combination (a mouse button, an
// unknown name).
std::optional<Chord> parseChord(std::string_view text);

// The key combinations the configuration binds in the default mode: bindsym
// lines and bindsym blocks, with `set $variables` replaced. Modes other than
// the default, other blocks and bindcode lines are left out.
std::vector<Chord> boundChords(std::string_view config);

} // namespace parlivo::sway
