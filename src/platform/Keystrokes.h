#pragma once

#include <cstdint>

namespace parlivo {

// Virtual key codes of the keys the program presses itself (ANSI positions).
namespace VirtualKey {
inline constexpr std::uint16_t A = 0;
inline constexpr std::uint16_t C = 8;
inline constexpr std::uint16_t V = 9;
} // namespace VirtualKey

// Synthetic key presses for the program that has the keyboard focus.
class Keystrokes {
public:
    virtual ~Keystrokes() = default;

    // Key down then key up of `virtualKey` with the platform's shortcut
    // modifier alone (Command on macOS, Ctrl on Linux), so the focused program
    // runs its select-all, copy or paste. Events that cannot be made are
    // skipped; nothing is reported back.
    virtual void pressWithCommand(std::uint16_t virtualKey) = 0;
};

} // namespace parlivo
