#include "platform/keys/ShortcutKeysyms.h"

#include <xkbcommon/xkbcommon.h>

namespace parlivo::x11 {

namespace {

struct Key {
    std::uint32_t keysym; // what the key types unshifted on a US layout
    std::uint8_t keycode; // its X keycode on a US keyboard (evdev code + 8)
};

// The ANSI keys, the function keys, the editing and arrow keys and the keypad.
constexpr Key keys[] = {
    {0x61, 38}, // a
    {0x73, 39}, // s
    {0x64, 40}, // d
    {0x66, 41}, // f
    {0x68, 43}, // h
    {0x67, 42}, // g
    {0x7a, 52}, // z
    {0x78, 53}, // x
    {0x63, 54}, // c
    {0x76, 55}, // v
    {0x62, 56}, // b
    {0x71, 24}, // q
    {0x77, 25}, // w
    {0x65, 26}, // e
    {0x72, 27}, // r
    {0x79, 29}, // y
    {0x74, 28}, // t
    {0x31, 10}, // 1
    {0x32, 11}, // 2
    {0x33, 12}, // 3
    {0x34, 13}, // 4
    {0x36, 15}, // 6
    {0x35, 14}, // 5
    {0x3d, 21}, // equal
    {0x39, 18}, // 9
    {0x37, 16}, // 7
    {0x2d, 20}, // minus
    {0x38, 17}, // 8
    {0x30, 19}, // 0
    {0x5d, 35}, // bracketright
    {0x6f, 32}, // o
    {0x75, 30}, // u
    {0x5b, 34}, // bracketleft
    {0x69, 31}, // i
    {0x70, 33}, // p
    {0xff0d, 36}, // Return
    {0x6c, 46}, // l
    {0x6a, 44}, // j
    {0x27, 48}, // apostrophe
    {0x6b, 45}, // k
    {0x3b, 47}, // semicolon
    {0x5c, 51}, // backslash
    {0x2c, 59}, // comma
    {0x2f, 61}, // slash
    {0x6e, 57}, // n
    {0x6d, 58}, // m
    {0x2e, 60}, // period
    {0xff09, 23}, // Tab
    {0x20, 65}, // space
    {0x60, 49}, // grave
    {0xff08, 22}, // BackSpace
    {0xff1b, 9}, // Escape
    {0xffae, 91}, // KP_Decimal
    {0xffaa, 63}, // KP_Multiply
    {0xffab, 86}, // KP_Add
    {0xffaf, 106}, // KP_Divide
    {0xff8d, 104}, // KP_Enter
    {0xffad, 82}, // KP_Subtract
    {0xffbd, 125}, // KP_Equal
    {0xffb0, 90}, // KP_0
    {0xffb1, 87}, // KP_1
    {0xffb2, 88}, // KP_2
    {0xffb3, 89}, // KP_3
    {0xffb4, 83}, // KP_4
    {0xffb5, 84}, // KP_5
    {0xffb6, 85}, // KP_6
    {0xffb7, 79}, // KP_7
    {0xffb8, 80}, // KP_8
    {0xffb9, 81}, // KP_9
    {0xffc2, 71}, // F5
    {0xffc3, 72}, // F6
    {0xffc4, 73}, // F7
    {0xffc0, 69}, // F3
    {0xffc5, 74}, // F8
    {0xffc6, 75}, // F9
    {0xffc8, 95}, // F11
    {0xffc7, 76}, // F10
    {0xffc9, 96}, // F12
    {0xff50, 110}, // Home
    {0xff55, 112}, // Prior (Page Up)
    {0xffff, 119}, // Delete (forward)
    {0xffc1, 70}, // F4
    {0xff57, 115}, // End
    {0xffbf, 68}, // F2
    {0xff56, 117}, // Next (Page Down)
    {0xffbe, 67}, // F1
    {0xff51, 113}, // Left
    {0xff53, 114}, // Right
    {0xff54, 116}, // Down
    {0xff52, 111}, // Up
};

const Key* byKeysym(std::uint32_t keysym)
{
    for (const Key& key : keys)
        if (key.keysym == keysym)
            return &key;
    return nullptr;
}

const Key* byKeycode(std::uint8_t keycode)
{
    for (const Key& key : keys)
        if (key.keycode == keycode)
            return &key;
    return nullptr;
}

std::optional<std::uint8_t> keycodeTyping(const Keymap& keymap, std::uint32_t keysym)
{
    // Keycodes 0-7 do not exist in X.
    for (std::size_t keycode = 8; keycode < keymap.size(); ++keycode)
        if (keymap[keycode] == keysym)
            return static_cast<std::uint8_t>(keycode);
    return std::nullopt;
}

} // namespace

std::optional<std::uint32_t> shortcutKeysym(const Keymap& keymap, std::uint8_t keycode)
{
    const std::uint32_t keysym = keymap[keycode];
    if (byKeysym(keysym))
        return keysym;
    // A US place counts only while no other key types its symbol; otherwise the
    // grab would take that other key (the German ß key sits where US minus is,
    // and its minus is elsewhere).
    if (const Key* place = byKeycode(keycode); place && shortcutKeycode(keymap, place->keysym) == keycode)
        return place->keysym;
    if (keysym != 0)
        return keysym;
    return std::nullopt;
}

std::optional<std::uint8_t> shortcutKeycode(const Keymap& keymap, std::uint32_t keysym)
{
    if (keysym == 0)
        return std::nullopt;
    if (auto typing = keycodeTyping(keymap, keysym))
        return typing;
    if (const Key* listed = byKeysym(keysym))
        return listed->keycode;
    return std::nullopt;
}

std::uint32_t keysymNamed(const std::string& name)
{
    return xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
}

std::string keysymName(std::uint32_t keysym)
{
    char name[64];
    const int length = xkb_keysym_get_name(keysym, name, sizeof name);
    return length > 0 ? std::string(name, static_cast<std::size_t>(length)) : std::string();
}

bool isModifierKeysym(std::uint32_t keysym)
{
    constexpr std::uint32_t shiftL = 0xffe1, hyperR = 0xffee; // Shift, Control, Caps, Meta, Alt, Super, Hyper
    constexpr std::uint32_t isoLock = 0xfe01, isoLevel5Lock = 0xfe13; // AltGr, level and group switches
    constexpr std::uint32_t modeSwitch = 0xff7e, numLock = 0xff7f;
    return (keysym >= shiftL && keysym <= hyperR) || (keysym >= isoLock && keysym <= isoLevel5Lock)
        || keysym == modeSwitch || keysym == numLock;
}

} // namespace parlivo::x11
