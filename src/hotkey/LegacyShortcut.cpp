#include "hotkey/LegacyShortcut.h"

#include "platform/api/Log.h"
#include "platform/api/Services.h"
#include "platform/api/UserDefaults.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace parlivo {

namespace {

constexpr std::uint32_t defaultCode = 17; // T
constexpr std::uint32_t defaultMask = 6400; // Control, Alt, Super
constexpr std::uint32_t unlistedKeyBase = 0x10000;

struct ListedKey {
    std::uint32_t code;
    const char* keysymName;
};

// Every code those versions wrote for a listed key, with the keysym it stood for.
constexpr ListedKey listedKeys[] = {
    {0, "a"},
    {1, "s"},
    {2, "d"},
    {3, "f"},
    {4, "h"},
    {5, "g"},
    {6, "z"},
    {7, "x"},
    {8, "c"},
    {9, "v"},
    {11, "b"},
    {12, "q"},
    {13, "w"},
    {14, "e"},
    {15, "r"},
    {16, "y"},
    {17, "t"},
    {18, "1"},
    {19, "2"},
    {20, "3"},
    {21, "4"},
    {22, "6"},
    {23, "5"},
    {24, "equal"},
    {25, "9"},
    {26, "7"},
    {27, "minus"},
    {28, "8"},
    {29, "0"},
    {30, "bracketright"},
    {31, "o"},
    {32, "u"},
    {33, "bracketleft"},
    {34, "i"},
    {35, "p"},
    {36, "Return"},
    {37, "l"},
    {38, "j"},
    {39, "apostrophe"},
    {40, "k"},
    {41, "semicolon"},
    {42, "backslash"},
    {43, "comma"},
    {44, "slash"},
    {45, "n"},
    {46, "m"},
    {47, "period"},
    {48, "Tab"},
    {49, "space"},
    {50, "grave"},
    {51, "BackSpace"},
    {53, "Escape"},
    {65, "KP_Decimal"},
    {67, "KP_Multiply"},
    {69, "KP_Add"},
    {75, "KP_Divide"},
    {76, "KP_Enter"},
    {78, "KP_Subtract"},
    {81, "KP_Equal"},
    {82, "KP_0"},
    {83, "KP_1"},
    {84, "KP_2"},
    {85, "KP_3"},
    {86, "KP_4"},
    {87, "KP_5"},
    {88, "KP_6"},
    {89, "KP_7"},
    {91, "KP_8"},
    {92, "KP_9"},
    {96, "F5"},
    {97, "F6"},
    {98, "F7"},
    {99, "F3"},
    {100, "F8"},
    {101, "F9"},
    {103, "F11"},
    {109, "F10"},
    {111, "F12"},
    {115, "Home"},
    {116, "Prior"},
    {117, "Delete"},
    {118, "F4"},
    {119, "End"},
    {120, "F2"},
    {121, "Next"},
    {122, "F1"},
    {123, "Left"},
    {124, "Right"},
    {125, "Down"},
    {126, "Up"},
};

struct MaskBit {
    std::uint32_t bit;
    KeyModifier modifier;
};

constexpr MaskBit maskBits[] = {
    {4096, KeyModifier::Control},
    {2048, KeyModifier::Alt},
    {512, KeyModifier::Shift},
    {256, KeyModifier::Super},
};

std::optional<std::uint32_t> storedUnsigned(const UserDefaults& defaults, const char* key)
{
    const auto stored = defaults.integerForKey(key);
    if (!stored || *stored < 0 || *stored > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(*stored);
}

std::optional<std::string> keyOfCode(std::uint32_t code)
{
    for (const ListedKey& listed : listedKeys)
        if (listed.code == code)
            return listed.keysymName;
    if (code <= unlistedKeyBase)
        return std::nullopt;
    // XKB reads a keysym written as its number; the name is not known here.
    char number[16];
    std::snprintf(number, sizeof number, "0x%08x", code - unlistedKeyBase);
    return number;
}

} // namespace

std::optional<KeyCombination> legacyTranslateShortcut()
{
    const UserDefaults& defaults = *services().userDefaults;
    if (!defaults.object("hotKeyCode") && !defaults.object("hotKeyMods"))
        return std::nullopt;
    const std::uint32_t code = storedUnsigned(defaults, "hotKeyCode").value_or(defaultCode);
    const auto key = keyOfCode(code);
    if (!key) {
        qCWarning(lcHotkey) << "the shortcut stored by an earlier version has key code" << code
                            << ", which names no key; using the default";
        return std::nullopt;
    }
    const auto storedMask = storedUnsigned(defaults, "hotKeyMods");
    const std::uint32_t mask = storedMask && *storedMask != 0 ? *storedMask : defaultMask;
    KeyCombination combination{{}, *key};
    for (const MaskBit& bit : maskBits)
        if (mask & bit.bit)
            combination.modifiers |= bit.modifier;
    return combination;
}

} // namespace parlivo
