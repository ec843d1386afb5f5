#include "platform/keys/ShortcutKeysyms.h"

#include "X11Keymaps.h"

#include <gtest/gtest.h>

using namespace parlivo::x11;
using parlivo::test::frenchKeymap;
using parlivo::test::germanKeymap;
using parlivo::test::russianKeymap;
using parlivo::test::usKeymap;

TEST(ShortcutKeysyms, UsKeysNameTheirOwnKeysymAndAreFoundByIt)
{
    struct Case {
        const char* key;
        std::uint32_t keysym;
        std::uint8_t keycode;
    };
    const Case cases[] = {
        {"A", 0x61, 38},
        {"Z", 0x7a, 52},
        {"T", 0x74, 28},
        {"K", 0x6b, 45},
        {"1", 0x31, 10},
        {"0", 0x30, 19},
        {"grave", 0x60, 49},
        {"backslash", 0x5c, 51},
        {"slash", 0x2f, 61},
        {"Return", 0xff0d, 36},
        {"Tab", 0xff09, 23},
        {"Space", 0x20, 65},
        {"Escape", 0xff1b, 9},
        {"BackSpace", 0xff08, 22},
        {"Delete", 0xffff, 119},
        {"Left", 0xff51, 113},
        {"Up", 0xff52, 111},
        {"Home", 0xff50, 110},
        {"End", 0xff57, 115},
        {"Page Up", 0xff55, 112},
        {"Page Down", 0xff56, 117},
        {"F1", 0xffbe, 67},
        {"F11", 0xffc8, 95},
        {"F12", 0xffc9, 96},
        {"keypad 1, End without Num Lock", 0xffb1, 87},
        {"keypad 0", 0xffb0, 90},
        {"keypad Enter", 0xff8d, 104},
        {"keypad divide", 0xffaf, 106},
        {"keypad equal", 0xffbd, 125},
        // The keypad's decimal key types KP_Delete unshifted; the decimal symbol
        // sits alone on keycode 129, which therefore owns it.
        {"KP_Decimal", 0xffae, 129},
    };
    const Keymap us = usKeymap();
    for (const Case& c : cases) {
        EXPECT_EQ(shortcutKeysym(us, c.keycode), c.keysym) << c.key;
        EXPECT_EQ(shortcutKeycode(us, c.keysym), c.keycode) << c.key;
    }
}

TEST(ShortcutKeysyms, KeysNameWhatTheyTypeAndFallBackToTheUsPlace)
{
    struct Case {
        const char* what;
        Keymap keymap;
        std::uint8_t keycode;
        std::uint32_t keysym;
    };
    const Case cases[] = {
        {"German Z, where US has Y", germanKeymap(), 29, 0x7a},
        {"German Y, where US has Z", germanKeymap(), 52, 0x79},
        {"German minus, where US has slash", germanKeymap(), 61, 0x2d},
        {"German ß on the US minus place: minus is typed elsewhere", germanKeymap(), 20, 0xdf},
        {"German ö on the US semicolon place: no key types semicolon", germanKeymap(), 47, 0x3b},
        {"French A, where US has Q", frenchKeymap(), 24, 0x61},
        {"French Q, where US has A", frenchKeymap(), 38, 0x71},
        {"French M, where US has semicolon", frenchKeymap(), 47, 0x6d},
        {"French comma, where US has M", frenchKeymap(), 58, 0x2c},
        {"French & on the 1 key: no key types 1 unshifted", frenchKeymap(), 10, 0x31},
        {"Russian on the T place: no Latin letters at all", russianKeymap(), 28, 0x74},
        {"Russian on the K place", russianKeymap(), 45, 0x6b},
        {"Russian period, where US has slash", russianKeymap(), 61, 0x2e},
        {"Russian ю on the US period place: period is typed elsewhere", russianKeymap(), 60, 0x6c0},
        {"Russian slash on the extra ISO key", russianKeymap(), 94, 0x2f},
        {"US less on the extra ISO key, outside the table", usKeymap(), 94, 0x3c},
        {"US mute key", usKeymap(), 121, 0x1008ff12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortcutKeysym(c.keymap, c.keycode), c.keysym) << c.what;
}

// Whatever key is recorded, the grab must land on a key that types the same
// thing, on every layout: recording and grabbing agree.
TEST(ShortcutKeysyms, EveryKeyThatGetsAKeysymIsFoundAgainByIt)
{
    const std::pair<const char*, Keymap> layouts[]
        = {{"us", usKeymap()}, {"de", germanKeymap()}, {"fr", frenchKeymap()}, {"ru", russianKeymap()}};
    for (const auto& [layout, keymap] : layouts) {
        int recorded = 0;
        for (int keycode = 8; keycode < 256; ++keycode) {
            const auto keysym = shortcutKeysym(keymap, static_cast<std::uint8_t>(keycode));
            if (!keysym)
                continue;
            ++recorded;
            const auto grabbed = shortcutKeycode(keymap, *keysym);
            ASSERT_TRUE(grabbed) << layout << " keycode " << keycode;
            EXPECT_EQ(keymap[*grabbed], keymap[static_cast<std::size_t>(keycode)]) << layout << " keycode " << keycode;
        }
        EXPECT_GT(recorded, 100) << layout;
    }
}

TEST(ShortcutKeysyms, GrabbingFindsTheKeyByItsSymbolElseByItsUsPlace)
{
    struct Case {
        const char* what;
        Keymap keymap;
        std::uint32_t keysym;
        std::optional<std::uint8_t> keycode;
    };
    const Case cases[] = {
        {"German Z", germanKeymap(), 0x7a, 29},
        {"French 1 lives on the & key", frenchKeymap(), 0x31, 10},
        {"the default T on a Russian keyboard", russianKeymap(), 0x74, 28},
        {"a key outside the table", russianKeymap(), 0x6c0, 60},
        {"a key outside the table this layout lacks", usKeymap(), 0x6c0, std::nullopt},
        {"without a keymap, a listed keysym is its US place", Keymap{}, 0x6b, 45},
        {"without a keymap, a key outside the table cannot be found", Keymap{}, 0x3c, std::nullopt},
        {"F13, on no key of Xvfb's US keyboard", usKeymap(), 0xffca, std::nullopt},
        {"no keysym", usKeymap(), 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortcutKeycode(c.keymap, c.keysym), c.keycode) << c.what;
}

TEST(ShortcutKeysyms, KeysWithoutSymbolOrPlaceHaveNoKeysym)
{
    EXPECT_EQ(shortcutKeysym(usKeymap(), 93), std::nullopt); // an empty keycode
    EXPECT_EQ(shortcutKeysym(Keymap{}, 93), std::nullopt);
    EXPECT_EQ(shortcutKeysym(Keymap{}, 45), 0x6bu); // without a keymap the place still counts
}

TEST(ShortcutKeysyms, KeysymsByNameAndBack)
{
    struct Case {
        const char* name;
        std::uint32_t keysym;
        const char* written;
    };
    const Case cases[] = {
        {"t", 0x74, "t"},
        {"Return", 0xff0d, "Return"},
        {"Page_Up", 0xff55, "Prior"}, // one keysym, two names: XKB writes the first
        {"Cyrillic_ie", 0x6c5, "Cyrillic_ie"},
        {"0x000000e4", 0xe4, "adiaeresis"}, // the number an earlier version's setting carries
        {"U0444", 0x1000444, "U0444"},
        {"NoSuchKeysym", 0, "NoSymbol"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keysymNamed(c.name), c.keysym) << c.name;
        EXPECT_EQ(keysymName(c.keysym), c.written) << c.name;
    }
}

TEST(ShortcutKeysyms, ModifierAndLockKeysAreTold)
{
    const std::pair<std::uint32_t, bool> cases[] = {
        {0xffe1, true}, // Shift_L
        {0xffe4, true}, // Control_R
        {0xffe9, true}, // Alt_L
        {0xffeb, true}, // Super_L
        {0xffe5, true}, // Caps_Lock
        {0xff7f, true}, // Num_Lock
        {0xfe03, true}, // ISO_Level3_Shift (AltGr)
        {0xfe08, true}, // ISO_Next_Group
        {0xff7e, true}, // Mode_switch
        {0x6b, false}, // k
        {0xff0d, false}, // Return
        {0xffbe, false}, // F1
        {0xff67, false}, // Menu
        {0xff14, false}, // Scroll_Lock
        {0, false},
    };
    for (auto [keysym, modifier] : cases)
        EXPECT_EQ(isModifierKeysym(keysym), modifier) << std::hex << keysym;
}
