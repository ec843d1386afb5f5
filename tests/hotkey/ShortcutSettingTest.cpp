#include "hotkey/ShortcutSetting.h"

#include "MemoryUserDefaults.h"
#include "ScopedServices.h"
#include "hotkey/ShortcutText.h"

#include <gtest/gtest.h>

#include <limits>

using parlivo::KeyCombination;
using parlivo::KeyModifier;
using parlivo::KeyModifiers;
using parlivo::translateShortcut;
using parlivo::UserDefaults;
using parlivo::test::MemoryUserDefaults;
using parlivo::test::ScopedServices;

namespace {

constexpr KeyModifiers controlAltSuper = KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super;
const KeyCombination controlAltSuperT{controlAltSuper, "t"};

} // namespace

class ShortcutSettingTest : public testing::Test {
protected:
    void SetUp() override { installed->userDefaults = &defaults; }

    MemoryUserDefaults defaults;
    ScopedServices installed;
};

TEST_F(ShortcutSettingTest, NothingStoredReadsAsCtrlAltSuperTAndWritesNothing)
{
    EXPECT_EQ(translateShortcut().settingsKey(), "translateShortcut");
    EXPECT_EQ(translateShortcut().defaultValue(), controlAltSuperT);
    EXPECT_EQ(translateShortcut().value(), controlAltSuperT);
    for (const char* key : {"translateShortcut", "hotKeyCode", "hotKeyMods", "hotKeyLabel"})
        EXPECT_FALSE(defaults.contains(key)) << key;
}

TEST_F(ShortcutSettingTest, SaveStoresTheTextUnderItsOwnKeyAndItReadsBack)
{
    translateShortcut().save({KeyModifier::Alt | KeyModifier::Super, "k"});
    EXPECT_EQ(defaults.object("translateShortcut"), UserDefaults::Value{std::string("Alt+Super+k")});
    EXPECT_EQ(translateShortcut().value(), (KeyCombination{KeyModifier::Alt | KeyModifier::Super, "k"}));
    EXPECT_FALSE(defaults.contains("hotKeyCode"));
}

TEST_F(ShortcutSettingTest, StoredTextThatIsNoShortcutReadsAsTheDefault)
{
    for (const UserDefaults::Value& stored :
        {UserDefaults::Value{std::string("Ctrl+")}, UserDefaults::Value{std::string("Hyper+t")},
            UserDefaults::Value{std::string(64 << 10, 'k')}, UserDefaults::Value{true}}) {
        defaults.setObject("translateShortcut", stored);
        // A damaged value is no reason to go back to an earlier version's entries.
        defaults.setInteger("hotKeyCode", 40);
        EXPECT_EQ(translateShortcut().value(), controlAltSuperT);
    }
}

TEST_F(ShortcutSettingTest, AnEarlierVersionsShortcutIsReadOnceAndItsEntriesStay)
{
    struct Case {
        const char* what;
        std::optional<UserDefaults::Value> code;
        std::optional<UserDefaults::Value> mods;
        KeyCombination read;
    };
    const Case cases[] = {
        {"Alt-Super-K", std::int64_t{40}, std::int64_t{2304}, {KeyModifier::Alt | KeyModifier::Super, "k"}},
        {"all four on F5", std::int64_t{96}, std::int64_t{6912}, {controlAltSuper | KeyModifier::Shift, "F5"}},
        {"Control-Shift-Y", std::int64_t{16}, std::int64_t{4608}, {KeyModifier::Control | KeyModifier::Shift, "y"}},
        {"key code 0 is A", std::int64_t{0}, std::int64_t{4096}, {KeyModifier::Control, "a"}},
        {"the keypad", std::int64_t{69}, std::int64_t{4096}, {KeyModifier::Control, "KP_Add"}},
        {"Page Up", std::int64_t{116}, std::int64_t{4096}, {KeyModifier::Control, "Prior"}},
        {"an unlisted key carries its keysym", std::int64_t{0x10000 + 0xe4}, std::int64_t{4096},
            {KeyModifier::Control, "0x000000e4"}},
        {"a Cyrillic keysym", std::int64_t{0x10000 + 0x6c5}, std::int64_t{2304},
            {KeyModifier::Alt | KeyModifier::Super, "0x000006c5"}},
        {"numbers as text, as a settings file keeps them", std::string("40"), std::string("2304"),
            {KeyModifier::Alt | KeyModifier::Super, "k"}},
        {"a mask of 0 was the default", std::int64_t{40}, std::int64_t{0}, {controlAltSuper, "k"}},
        {"the mask alone, the code the default", std::nullopt, std::int64_t{4096}, {KeyModifier::Control, "t"}},
        {"the code alone, the mask the default", std::int64_t{40}, std::nullopt, {controlAltSuper, "k"}},
        {"a mask of other bits only holds no modifier", std::int64_t{40}, std::int64_t{1024}, {{}, "k"}},
        {"a code outside 32 unsigned bits was T", std::int64_t{-1}, std::int64_t{2304},
            {KeyModifier::Alt | KeyModifier::Super, "t"}},
        {"a mask outside them was the default", std::int64_t{40}, std::numeric_limits<std::int64_t>::min(),
            {controlAltSuper, "k"}},
        {"no number", std::string("K"), std::string("many"), controlAltSuperT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryUserDefaults earlier;
        installed->userDefaults = &earlier;
        if (c.code)
            earlier.setObject("hotKeyCode", *c.code);
        if (c.mods)
            earlier.setObject("hotKeyMods", *c.mods);
        earlier.setString("hotKeyLabel", "⌥⌘K");

        EXPECT_EQ(translateShortcut().value(), c.read);
        EXPECT_EQ(earlier.object("translateShortcut"), UserDefaults::Value{parlivo::shortcutText(c.read)});
        // Read once: from now on the new entry holds the shortcut.
        earlier.setInteger("hotKeyCode", 1);
        EXPECT_EQ(translateShortcut().value(), c.read);
        EXPECT_EQ(earlier.object("hotKeyCode"), UserDefaults::Value{std::int64_t{1}});
        EXPECT_EQ(earlier.object("hotKeyMods"), c.mods);
        EXPECT_EQ(earlier.object("hotKeyLabel"), UserDefaults::Value{std::string("⌥⌘K")});
    }
}

TEST_F(ShortcutSettingTest, AnEarlierCodeThatNamesNoKeyReadsAsTheDefault)
{
    // 10 (the ISO section key) and F13 (105) were never in the table; 0x10000 carries no keysym.
    for (const std::int64_t code : {10, 105, 0x10000, 5000}) {
        defaults.setInteger("hotKeyCode", code);
        defaults.setInteger("hotKeyMods", 2304);
        EXPECT_EQ(translateShortcut().value(), controlAltSuperT) << code;
        EXPECT_FALSE(defaults.contains("translateShortcut")) << code;
    }
}

TEST_F(ShortcutSettingTest, TheLabelAloneIsNoShortcut)
{
    defaults.setString("hotKeyLabel", "⌥⌘K");
    EXPECT_EQ(translateShortcut().value(), controlAltSuperT);
    EXPECT_FALSE(defaults.contains("translateShortcut"));
}
