#pragma once

#include <QFlags>

#include <cstdint>
#include <string>

namespace parlivo {

// The modifier keys a shortcut can hold, by the names Linux desktops give them.
enum class KeyModifier : std::uint8_t {
    Shift = 0x1,
    Control = 0x2,
    Alt = 0x4,
    Super = 0x8,
};
Q_DECLARE_FLAGS(KeyModifiers, KeyModifier)

// One key pressed with modifiers held, as a global shortcut is. The key is the
// keysym's name as XKB writes it ("t", "F5", "Return", "adiaeresis"), in the
// form the KeyNames service reads from a key press: what the key types in the
// keyboard's first group without modifiers.
struct KeyCombination {
    KeyModifiers modifiers;
    std::string key;

    bool operator==(const KeyCombination&) const = default;
};

} // namespace parlivo

// Outside the namespace: there they would hide Qt's own operators, such as
// Qt::CTRL | Qt::Key_C, from code in it.
Q_DECLARE_OPERATORS_FOR_FLAGS(parlivo::KeyModifiers)
