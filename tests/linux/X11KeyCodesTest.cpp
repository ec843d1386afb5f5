#include "platform/linux/X11KeyCodes.h"

#include "X11Keymaps.h"

#include <gtest/gtest.h>

using namespace parlivo::x11;
using parlivo::test::frenchKeymap;
using parlivo::test::germanKeymap;
using parlivo::test::russianKeymap;
using parlivo::test::usKeymap;

TEST(X11KeyCodes, UsKeysHaveTheirMacCodes)
{
    struct Case {
        const char* key;
        std::uint32_t virtualKey;
        std::uint8_t keycode;
    };
    const Case cases[] = {
        {"A", 0, 38},
        {"Z", 6, 52},
        {"T", 17, 28},
        {"K", 40, 45},
        {"1", 18, 10},
        {"0", 29, 19},
        {"grave", 50, 49},
        {"backslash", 42, 51},
        {"slash", 44, 61},
        {"Return", 36, 36},
        {"Tab", 48, 23},
        {"Space", 49, 65},
        {"Escape", 53, 9},
        {"BackSpace (Delete)", 51, 22},
        {"Delete (Forward Delete)", 117, 119},
        {"Left", 123, 113},
        {"Up", 126, 111},
        {"Home", 115, 110},
        {"End", 119, 115},
        {"Page Up", 116, 112},
        {"Page Down", 121, 117},
        {"F1", 122, 67},
        {"F11", 103, 95},
        {"F12", 111, 96},
        {"keypad 1, End without Num Lock", 83, 87},
        {"keypad 0", 82, 90},
        {"keypad Enter", 76, 104},
        {"keypad divide", 75, 106},
        {"keypad equal", 81, 125},
        // The keypad's decimal key types KP_Delete unshifted; the decimal symbol
        // sits alone on keycode 129, which therefore owns the code.
        {"KP_Decimal", 65, 129},
    };
    const Keymap us = usKeymap();
    for (const Case& c : cases) {
        EXPECT_EQ(virtualKeyForKeycode(us, c.keycode), c.virtualKey) << c.key;
        EXPECT_EQ(keycodeForVirtualKey(us, c.virtualKey), c.keycode) << c.key;
    }
}

TEST(X11KeyCodes, CodesNameWhatTheKeyTypesAndFallBackToTheUsPlace)
{
    struct Case {
        const char* what;
        Keymap keymap;
        std::uint8_t keycode;
        std::uint32_t virtualKey;
    };
    const Case cases[] = {
        {"German Z, where US has Y", germanKeymap(), 29, 6},
        {"German Y, where US has Z", germanKeymap(), 52, 16},
        {"German minus, where US has slash", germanKeymap(), 61, 27},
        {"German ß on the US minus place: minus is typed elsewhere", germanKeymap(), 20, unlistedKeyBase + 0xdf},
        {"German ö on the US semicolon place: no key types semicolon", germanKeymap(), 47, 41},
        {"French A, where US has Q", frenchKeymap(), 24, 0},
        {"French Q, where US has A", frenchKeymap(), 38, 12},
        {"French M, where US has semicolon", frenchKeymap(), 47, 46},
        {"French comma, where US has M", frenchKeymap(), 58, 43},
        {"French & on the 1 key: no key types 1 unshifted", frenchKeymap(), 10, 18},
        {"Russian on the T place: no Latin letters at all", russianKeymap(), 28, 17},
        {"Russian on the K place", russianKeymap(), 45, 40},
        {"Russian period, where US has slash", russianKeymap(), 61, 47},
        {"Russian ю on the US period place: period is typed elsewhere", russianKeymap(), 60, unlistedKeyBase + 0x6c0},
        {"Russian slash on the extra ISO key", russianKeymap(), 94, 44},
        {"US less on the extra ISO key, which has no code", usKeymap(), 94, unlistedKeyBase + 0x3c},
        {"US mute key", usKeymap(), 121, unlistedKeyBase + 0x1008ff12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(virtualKeyForKeycode(c.keymap, c.keycode), c.virtualKey) << c.what;
}

// Whatever key is recorded, the grab must land on a key that types the same
// thing, on every layout: recording and grabbing agree.
TEST(X11KeyCodes, EveryKeyThatGetsACodeIsFoundAgainByIt)
{
    const std::pair<const char*, Keymap> layouts[]
        = {{"us", usKeymap()}, {"de", germanKeymap()}, {"fr", frenchKeymap()}, {"ru", russianKeymap()}};
    for (const auto& [layout, keymap] : layouts) {
        int recorded = 0;
        for (int keycode = 8; keycode < 256; ++keycode) {
            const auto virtualKey = virtualKeyForKeycode(keymap, static_cast<std::uint8_t>(keycode));
            if (!virtualKey)
                continue;
            ++recorded;
            const auto grabbed = keycodeForVirtualKey(keymap, *virtualKey);
            ASSERT_TRUE(grabbed) << layout << " keycode " << keycode;
            EXPECT_EQ(keymap[*grabbed], keymap[static_cast<std::size_t>(keycode)]) << layout << " keycode " << keycode;
        }
        EXPECT_GT(recorded, 100) << layout;
    }
}

TEST(X11KeyCodes, GrabbingFindsTheKeyByItsSymbolElseByItsUsPlace)
{
    struct Case {
        const char* what;
        Keymap keymap;
        std::uint32_t virtualKey;
        std::optional<std::uint8_t> keycode;
    };
    const Case cases[] = {
        {"German Z", germanKeymap(), 6, 29},
        {"French 1 lives on the & key", frenchKeymap(), 18, 10},
        {"the default T on a Russian keyboard", russianKeymap(), 17, 28},
        {"an unlisted key", russianKeymap(), unlistedKeyBase + 0x6c0, 60},
        {"an unlisted key this layout lacks", usKeymap(), unlistedKeyBase + 0x6c0, std::nullopt},
        {"without a keymap, a listed code is its US place", Keymap{}, 40, 45},
        {"without a keymap, an unlisted key cannot be found", Keymap{}, unlistedKeyBase + 0x3c, std::nullopt},
        {"a Mac code outside the table (F13)", usKeymap(), 105, std::nullopt},
        {"a Mac code outside the table (ISO section)", usKeymap(), 10, std::nullopt},
        {"the bare base", usKeymap(), unlistedKeyBase, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keycodeForVirtualKey(c.keymap, c.virtualKey), c.keycode) << c.what;
}

TEST(X11KeyCodes, KeysWithoutSymbolOrPlaceHaveNoCode)
{
    EXPECT_EQ(virtualKeyForKeycode(usKeymap(), 93), std::nullopt); // an empty keycode
    EXPECT_EQ(virtualKeyForKeycode(Keymap{}, 93), std::nullopt);
    EXPECT_EQ(virtualKeyForKeycode(Keymap{}, 45), 40u); // without a keymap the place still counts
}

TEST(X11KeyCodes, ModifierAndLockKeysAreTold)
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
