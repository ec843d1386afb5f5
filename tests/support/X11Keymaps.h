#pragma once

#include "platform/keys/ShortcutKeysyms.h"

#include <initializer_list>
#include <utility>

// Keymaps as Xvfb serves them (setxkbmap LAYOUT, pc105, evdev keycodes): the
// unshifted first-group keysym of every key up to keycode 135.
namespace parlivo::test {

inline x11::Keymap keymapWith(std::initializer_list<std::pair<int, std::uint32_t>> keys, x11::Keymap keymap = {})
{
    for (auto [keycode, keysym] : keys)
        keymap[static_cast<std::size_t>(keycode)] = keysym;
    return keymap;
}

inline x11::Keymap usKeymap()
{
    return keymapWith({{9, 0xff1b}, {10, 0x31}, {11, 0x32}, {12, 0x33}, {13, 0x34}, {14, 0x35}, {15, 0x36}, {16, 0x37},
        {17, 0x38}, {18, 0x39}, {19, 0x30}, {20, 0x2d}, {21, 0x3d}, {22, 0xff08}, {23, 0xff09}, {24, 0x71}, {25, 0x77},
        {26, 0x65}, {27, 0x72}, {28, 0x74}, {29, 0x79}, {30, 0x75}, {31, 0x69}, {32, 0x6f}, {33, 0x70}, {34, 0x5b},
        {35, 0x5d}, {36, 0xff0d}, {37, 0xffe3}, {38, 0x61}, {39, 0x73}, {40, 0x64}, {41, 0x66}, {42, 0x67}, {43, 0x68},
        {44, 0x6a}, {45, 0x6b}, {46, 0x6c}, {47, 0x3b}, {48, 0x27}, {49, 0x60}, {50, 0xffe1}, {51, 0x5c}, {52, 0x7a},
        {53, 0x78}, {54, 0x63}, {55, 0x76}, {56, 0x62}, {57, 0x6e}, {58, 0x6d}, {59, 0x2c}, {60, 0x2e}, {61, 0x2f},
        {62, 0xffe2}, {63, 0xffaa}, {64, 0xffe9}, {65, 0x20}, {66, 0xffe5}, {67, 0xffbe}, {68, 0xffbf}, {69, 0xffc0},
        {70, 0xffc1}, {71, 0xffc2}, {72, 0xffc3}, {73, 0xffc4}, {74, 0xffc5}, {75, 0xffc6}, {76, 0xffc7}, {77, 0xff7f},
        {78, 0xff14}, {79, 0xff95}, {80, 0xff97}, {81, 0xff9a}, {82, 0xffad}, {83, 0xff96}, {84, 0xff9d}, {85, 0xff98},
        {86, 0xffab}, {87, 0xff9c}, {88, 0xff99}, {89, 0xff9b}, {90, 0xff9e}, {91, 0xff9f}, {92, 0xfe03}, {94, 0x3c},
        {95, 0xffc8}, {96, 0xffc9}, {98, 0xff26}, {99, 0xff25}, {100, 0xff23}, {101, 0xff27}, {102, 0xff22},
        {104, 0xff8d}, {105, 0xffe4}, {106, 0xffaf}, {107, 0xff61}, {108, 0xffea}, {109, 0xff0a}, {110, 0xff50},
        {111, 0xff52}, {112, 0xff55}, {113, 0xff51}, {114, 0xff53}, {115, 0xff57}, {116, 0xff54}, {117, 0xff56},
        {118, 0xff63}, {119, 0xffff}, {121, 0x1008ff12}, {122, 0x1008ff11}, {123, 0x1008ff13}, {124, 0x1008ff2a},
        {125, 0xffbd}, {126, 0xb1}, {127, 0xff13}, {128, 0x1008ff4a}, {129, 0xffae}, {130, 0xff31}, {131, 0xff34},
        {133, 0xffeb}, {134, 0xffec}, {135, 0xff67}});
}

// German: Z and Y swapped, umlauts and ß on the punctuation keys.
inline x11::Keymap germanKeymap()
{
    return keymapWith({{20, 0xdf}, {21, 0xfe51}, {29, 0x7a}, {34, 0xfc}, {35, 0x2b}, {47, 0xf6}, {48, 0xe4},
                          {49, 0xfe52}, {51, 0x23}, {52, 0x79}, {61, 0x2d}, {108, 0xfe03}},
        usKeymap());
}

// French AZERTY: A/Q and Z/W swapped, M beside L, no unshifted digits.
inline x11::Keymap frenchKeymap()
{
    return keymapWith({{10, 0x26}, {11, 0xe9}, {12, 0x22}, {13, 0x27}, {14, 0x28}, {15, 0x2d}, {16, 0xe8}, {17, 0x5f},
                          {18, 0xe7}, {19, 0xe0}, {20, 0x29}, {24, 0x61}, {25, 0x7a}, {34, 0xfe52}, {35, 0x24},
                          {38, 0x71}, {47, 0x6d}, {48, 0xf9}, {49, 0xb2}, {51, 0x2a}, {52, 0x77}, {58, 0x2c},
                          {59, 0x3b}, {60, 0x3a}, {61, 0x21}, {108, 0xfe03}},
        usKeymap());
}

// Russian alone: no Latin letters at all.
inline x11::Keymap russianKeymap()
{
    return keymapWith({{24, 0x6ca}, {25, 0x6c3}, {26, 0x6d5}, {27, 0x6cb}, {28, 0x6c5}, {29, 0x6ce}, {30, 0x6c7},
                          {31, 0x6db}, {32, 0x6dd}, {33, 0x6da}, {34, 0x6c8}, {35, 0x6df}, {38, 0x6c6}, {39, 0x6d9},
                          {40, 0x6d7}, {41, 0x6c1}, {42, 0x6d0}, {43, 0x6d2}, {44, 0x6cf}, {45, 0x6cc}, {46, 0x6c4},
                          {47, 0x6d6}, {48, 0x6dc}, {49, 0x6a3}, {52, 0x6d1}, {53, 0x6de}, {54, 0x6d3}, {55, 0x6cd},
                          {56, 0x6c9}, {57, 0x6d4}, {58, 0x6d8}, {59, 0x6c2}, {60, 0x6c0}, {61, 0x2e}, {94, 0x2f}},
        usKeymap());
}

} // namespace parlivo::test
