// The keys KWin's fake input sends for Ctrl+C, Ctrl+V and Ctrl+A, looked up
// in keymaps built from the names users set, as KWin builds them.
#include "platform/keys/KeymapKeys.h"

#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>

using namespace parlivo::wayland;

namespace {

struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
using Keymap = std::unique_ptr<xkb_keymap, KeymapDeleter>;

Keymap keymapOf(const char* layout, const char* variant, const char* options = "")
{
    static xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    const xkb_rule_names names{"evdev", "pc105", layout, variant, options};
    return Keymap(xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

// What the key types on its own in `layout`, as the compositor reads it.
xkb_keysym_t typedBy(xkb_keymap* keymap, std::uint32_t layout, std::uint32_t keycode)
{
    xkb_state* state = xkb_state_new(keymap);
    xkb_state_update_mask(state, 0, 0, 0, 0, 0, layout);
    const xkb_keysym_t keysym = xkb_state_key_get_one_sym(state, keycode);
    xkb_state_unref(state);
    return keysym;
}

struct Case {
    const char* layout;
    const char* variant;
    std::uint32_t activeLayout;
    std::uint32_t keysym;
    std::uint32_t evdevCode; // the key's place, by its US name in the comment
};

constexpr std::uint32_t evdevOffset = 8;

const Case cases[] = {
    {"us", "", 0, XKB_KEY_c, 46}, // C
    {"us", "", 0, XKB_KEY_v, 47}, // V
    {"us", "", 0, XKB_KEY_a, 30}, // A
    {"de", "", 0, XKB_KEY_c, 46}, // C
    {"de", "", 0, XKB_KEY_v, 47}, // V
    {"de", "", 0, XKB_KEY_a, 30}, // A
    {"fr", "", 0, XKB_KEY_a, 16}, // Q: AZERTY
    {"fr", "", 0, XKB_KEY_c, 46}, // C
    {"fr", "", 0, XKB_KEY_v, 47}, // V
    {"us", "dvorak", 0, XKB_KEY_c, 23}, // I
    {"us", "dvorak", 0, XKB_KEY_v, 52}, // . (period)
    {"us", "dvorak", 0, XKB_KEY_a, 30}, // A
    {"us", "colemak", 0, XKB_KEY_c, 46}, // C
    {"us", "colemak", 0, XKB_KEY_a, 30}, // A
    {"us", "dvorak", 0, XKB_KEY_Control_L, 29},
    {"fr", "", 0, XKB_KEY_Shift_L, 42},
    // The second layout active: Dvorak's c, not US's.
    {"us,us", ",dvorak", 1, XKB_KEY_c, 23},
    {"us,us", ",dvorak", 0, XKB_KEY_c, 46},
    // A layout without Latin letters: the Latin layout's key.
    {"ru,fr", "", 0, XKB_KEY_a, 16},
    {"ru,us", ",dvorak", 0, XKB_KEY_v, 52},
};

class KeymapKeysTable : public ::testing::TestWithParam<Case> { };

TEST_P(KeymapKeysTable, TheKeyThatTypesTheKeysymOnTheActiveLayout)
{
    const Case& c = GetParam();
    const Keymap keymap = keymapOf(c.layout, c.variant);
    ASSERT_TRUE(keymap) << "no keymap " << c.layout << " " << c.variant;
    const auto keycode = keycodeTyping(keymap.get(), c.activeLayout, c.keysym);
    ASSERT_TRUE(keycode);
    EXPECT_EQ(*keycode - evdevOffset, c.evdevCode);
    // The layout active when the key types what it should; a non-Latin one
    // types its own letter and programs read the shortcut through the other.
    const bool latinActive = std::string(c.layout).substr(0, 2) != "ru";
    if (latinActive) {
        EXPECT_EQ(typedBy(keymap.get(), c.activeLayout, *keycode), c.keysym);
    }
}

std::string keysymName(std::uint32_t keysym)
{
    char name[64];
    xkb_keysym_get_name(keysym, name, sizeof name);
    return name;
}

// us_dvorak_0_c: the layouts, their variants, the active one and the keysym.
std::string caseName(const Case& c)
{
    std::string name
        = std::string(c.layout) + "_" + c.variant + "_" + std::to_string(c.activeLayout) + "_" + keysymName(c.keysym);
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << caseName(c);
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeymapKeysTable, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& param) { return caseName(param.param); });

TEST(KeymapKeys, NoLayoutTypingTheKeysymGivesNothing)
{
    const Keymap russian = keymapOf("ru", "");
    ASSERT_TRUE(russian);
    EXPECT_FALSE(keycodeTyping(russian.get(), 0, XKB_KEY_c));
    EXPECT_TRUE(keycodeTyping(russian.get(), 0, XKB_KEY_Control_L));
    EXPECT_FALSE(keycodeTyping(nullptr, 0, XKB_KEY_c));
}

TEST(KeymapKeys, ALayoutIndexPastTheKeymapLooksInTheOthers)
{
    const Keymap dvorak = keymapOf("us", "dvorak");
    ASSERT_TRUE(dvorak);
    EXPECT_EQ(keycodeTyping(dvorak.get(), 3, XKB_KEY_c), 23 + evdevOffset);
}

TEST(KeymapKeys, ModifiersMovedToOtherKeysAreFoundThere)
{
    const Keymap keymap = keymapOf("us", "", "ctrl:nocaps,altwin:swap_lalt_lwin");
    ASSERT_TRUE(keymap);
    const auto controls = keycodesTypingAnyOf(keymap.get(), {XKB_KEY_Control_L, XKB_KEY_Control_R});
    constexpr std::uint32_t capsLock = 58 + evdevOffset, leftCtrl = 29 + evdevOffset, rightCtrl = 97 + evdevOffset;
    EXPECT_NE(std::find(controls.begin(), controls.end(), capsLock), controls.end());
    EXPECT_NE(std::find(controls.begin(), controls.end(), leftCtrl), controls.end());
    EXPECT_NE(std::find(controls.begin(), controls.end(), rightCtrl), controls.end());
    EXPECT_TRUE(std::is_sorted(controls.begin(), controls.end()));
    // Swapped: the key left of the space types Super, the one beside it Alt.
    constexpr std::uint32_t leftAltPlace = 56 + evdevOffset, leftMetaPlace = 125 + evdevOffset;
    const auto alts = keycodesTypingAnyOf(keymap.get(), {XKB_KEY_Alt_L});
    EXPECT_NE(std::find(alts.begin(), alts.end(), leftMetaPlace), alts.end());
    EXPECT_EQ(std::find(alts.begin(), alts.end(), leftAltPlace), alts.end());
    const auto letters = keycodesTypingAnyOf(keymap.get(), {XKB_KEY_c});
    EXPECT_EQ(letters, std::vector<std::uint32_t>{46 + evdevOffset});
}

} // namespace
