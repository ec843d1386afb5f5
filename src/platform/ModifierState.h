#pragma once

#include <cstdint>
#include <functional>

namespace parlivo {

// Modifier flags in the platform-neutral bit set the program uses everywhere.
namespace ModifierFlag {
inline constexpr std::uint64_t CapsLock = 0x10000;
inline constexpr std::uint64_t Shift = 0x20000;
inline constexpr std::uint64_t Control = 0x40000;
inline constexpr std::uint64_t Option = 0x80000;
inline constexpr std::uint64_t Command = 0x100000;
inline constexpr std::uint64_t NumericPad = 0x200000;
inline constexpr std::uint64_t Function = 0x800000;
} // namespace ModifierFlag

// The modifier keys physically held right now, whichever program has focus.
class ModifierState {
public:
    virtual ~ModifierState() = default;

    virtual std::uint64_t currentModifierFlags() = 0;

    // Calls `released` soon after any key is released, whichever program has
    // the focus, until replaced or cleared with nullptr, so a caller waiting
    // for the keys to come up need not wait for its next look. It may be
    // called from inside the service's own event handling: queue the work.
    // Where the platform cannot tell, it is never called and the caller's own
    // looks see the keys come up.
    // By value: implementations keep the callback. NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void whenKeyReleased(std::function<void()> /*released*/) { }
};

} // namespace parlivo
