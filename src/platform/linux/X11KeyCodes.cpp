#include "platform/linux/X11KeyCodes.h"

namespace parlivo::x11 {

namespace {

struct Key {
    std::uint32_t virtualKey; // macOS virtual key code
    std::uint32_t keysym; // what the key types unshifted on a US layout
    std::uint8_t keycode; // its X keycode on a US keyboard (evdev code + 8)
};

// The ANSI keys, the function keys, the editing and arrow keys and the keypad.
constexpr Key keys[] = {
    {0, 0x61, 38}, // a
    {1, 0x73, 39}, // s
    {2, 0x64, 40}, // d
    {3, 0x66, 41}, // f
    {4, 0x68, 43}, // h
    {5, 0x67, 42}, // g
    {6, 0x7a, 52}, // z
    {7, 0x78, 53}, // x
    {8, 0x63, 54}, // c
    {9, 0x76, 55}, // v
    {11, 0x62, 56}, // b
    {12, 0x71, 24}, // q
    {13, 0x77, 25}, // w
    {14, 0x65, 26}, // e
    {15, 0x72, 27}, // r
    {16, 0x79, 29}, // y
    {17, 0x74, 28}, // t
    {18, 0x31, 10}, // 1
    {19, 0x32, 11}, // 2
    {20, 0x33, 12}, // 3
    {21, 0x34, 13}, // 4
    {22, 0x36, 15}, // 6
    {23, 0x35, 14}, // 5
    {24, 0x3d, 21}, // equal
    {25, 0x39, 18}, // 9
    {26, 0x37, 16}, // 7
    {27, 0x2d, 20}, // minus
    {28, 0x38, 17}, // 8
    {29, 0x30, 19}, // 0
    {30, 0x5d, 35}, // bracketright
    {31, 0x6f, 32}, // o
    {32, 0x75, 30}, // u
    {33, 0x5b, 34}, // bracketleft
    {34, 0x69, 31}, // i
    {35, 0x70, 33}, // p
    {36, 0xff0d, 36}, // Return
    {37, 0x6c, 46}, // l
    {38, 0x6a, 44}, // j
    {39, 0x27, 48}, // apostrophe
    {40, 0x6b, 45}, // k
    {41, 0x3b, 47}, // semicolon
    {42, 0x5c, 51}, // backslash
    {43, 0x2c, 59}, // comma
    {44, 0x2f, 61}, // slash
    {45, 0x6e, 57}, // n
    {46, 0x6d, 58}, // m
    {47, 0x2e, 60}, // period
    {48, 0xff09, 23}, // Tab
    {49, 0x20, 65}, // space
    {50, 0x60, 49}, // grave
    {51, 0xff08, 22}, // BackSpace
    {53, 0xff1b, 9}, // Escape
    {65, 0xffae, 91}, // KP_Decimal
    {67, 0xffaa, 63}, // KP_Multiply
    {69, 0xffab, 86}, // KP_Add
    {75, 0xffaf, 106}, // KP_Divide
    {76, 0xff8d, 104}, // KP_Enter
    {78, 0xffad, 82}, // KP_Subtract
    {81, 0xffbd, 125}, // KP_Equal
    {82, 0xffb0, 90}, // KP_0
    {83, 0xffb1, 87}, // KP_1
    {84, 0xffb2, 88}, // KP_2
    {85, 0xffb3, 89}, // KP_3
    {86, 0xffb4, 83}, // KP_4
    {87, 0xffb5, 84}, // KP_5
    {88, 0xffb6, 85}, // KP_6
    {89, 0xffb7, 79}, // KP_7
    {91, 0xffb8, 80}, // KP_8
    {92, 0xffb9, 81}, // KP_9
    {96, 0xffc2, 71}, // F5
    {97, 0xffc3, 72}, // F6
    {98, 0xffc4, 73}, // F7
    {99, 0xffc0, 69}, // F3
    {100, 0xffc5, 74}, // F8
    {101, 0xffc6, 75}, // F9
    {103, 0xffc8, 95}, // F11
    {109, 0xffc7, 76}, // F10
    {111, 0xffc9, 96}, // F12
    {115, 0xff50, 110}, // Home
    {116, 0xff55, 112}, // Prior (Page Up)
    {117, 0xffff, 119}, // Delete (forward)
    {118, 0xffc1, 70}, // F4
    {119, 0xff57, 115}, // End
    {120, 0xffbf, 68}, // F2
    {121, 0xff56, 117}, // Next (Page Down)
    {122, 0xffbe, 67}, // F1
    {123, 0xff51, 113}, // Left
    {124, 0xff53, 114}, // Right
    {125, 0xff54, 116}, // Down
    {126, 0xff52, 111}, // Up
};

const Key* byVirtualKey(std::uint32_t virtualKey)
{
    for (const Key& key : keys)
        if (key.virtualKey == virtualKey)
            return &key;
    return nullptr;
}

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

std::optional<std::uint32_t> virtualKeyForKeycode(const Keymap& keymap, std::uint8_t keycode)
{
    const std::uint32_t keysym = keymap[keycode];
    if (const Key* listed = byKeysym(keysym))
        return listed->virtualKey;
    // A US place counts only while no other key types its symbol; otherwise the
    // grab would take that other key (the German ß key sits where US minus is,
    // and its minus is elsewhere).
    if (const Key* place = byKeycode(keycode); place && keycodeForVirtualKey(keymap, place->virtualKey) == keycode)
        return place->virtualKey;
    if (keysym != 0)
        return unlistedKeyBase + keysym;
    return std::nullopt;
}

std::optional<std::uint8_t> keycodeForVirtualKey(const Keymap& keymap, std::uint32_t virtualKey)
{
    if (const Key* listed = byVirtualKey(virtualKey)) {
        if (auto typing = keycodeTyping(keymap, listed->keysym))
            return typing;
        return listed->keycode;
    }
    if (virtualKey > unlistedKeyBase)
        return keycodeTyping(keymap, virtualKey - unlistedKeyBase);
    return std::nullopt;
}

std::uint32_t usKeysymForVirtualKey(std::uint32_t virtualKey)
{
    if (const Key* listed = byVirtualKey(virtualKey))
        return listed->keysym;
    return virtualKey > unlistedKeyBase ? virtualKey - unlistedKeyBase : 0;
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
