#include "hotkey/Hotkey.h"

#include "MemoryUserDefaults.h"
#include "ScopedServices.h"
#include "platform/ModifierState.h"

#include <gtest/gtest.h>

#include <limits>

namespace Hotkey = parlivo::Hotkey;
namespace ModifierFlag = parlivo::ModifierFlag;
using parlivo::UserDefaults;
using parlivo::test::MemoryUserDefaults;
using parlivo::test::ScopedServices;

class HotkeyTest : public testing::Test {
protected:
    void SetUp() override { installed->userDefaults = &defaults; }

    MemoryUserDefaults defaults;
    ScopedServices installed;
};

TEST_F(HotkeyTest, NothingStoredReadsAsControlOptionCommandT)
{
    EXPECT_EQ(Hotkey::keyCode(), 17u);
    EXPECT_EQ(Hotkey::carbonMods(), 6400u);
    EXPECT_EQ(Hotkey::label(), "⌃⌥⌘T");
    EXPECT_FALSE(defaults.contains("hotKeyCode"));
    EXPECT_FALSE(defaults.contains("hotKeyMods"));
    EXPECT_FALSE(defaults.contains("hotKeyLabel"));
}

TEST_F(HotkeyTest, SaveStoresNumbersAndTextThatReadBack)
{
    Hotkey::save(40, 2304, "⌥⌘K");
    EXPECT_EQ(defaults.object("hotKeyCode"), UserDefaults::Value{std::int64_t{40}});
    EXPECT_EQ(defaults.object("hotKeyMods"), UserDefaults::Value{std::int64_t{2304}});
    EXPECT_EQ(defaults.object("hotKeyLabel"), UserDefaults::Value{std::string("⌥⌘K")});
    EXPECT_EQ(Hotkey::keyCode(), 40u);
    EXPECT_EQ(Hotkey::carbonMods(), 2304u);
    EXPECT_EQ(Hotkey::label(), "⌥⌘K");
}

TEST_F(HotkeyTest, KeyCodeZeroIsAKeyButMaskZeroReadsAsTheDefault)
{
    Hotkey::save(0, 0, "A");
    EXPECT_EQ(Hotkey::keyCode(), 0u);
    EXPECT_EQ(Hotkey::carbonMods(), 6400u);
    EXPECT_EQ(Hotkey::label(), "A");
}

TEST_F(HotkeyTest, ResetRemovesTheThreeEntriesAndNothingElse)
{
    defaults.setString("homeLang", "DE");
    Hotkey::save(40, 2304, "⌥⌘K");
    Hotkey::reset();
    EXPECT_FALSE(defaults.contains("hotKeyCode"));
    EXPECT_FALSE(defaults.contains("hotKeyMods"));
    EXPECT_FALSE(defaults.contains("hotKeyLabel"));
    EXPECT_TRUE(defaults.contains("homeLang"));
    EXPECT_EQ(Hotkey::keyCode(), 17u);
    EXPECT_EQ(Hotkey::carbonMods(), 6400u);
    EXPECT_EQ(Hotkey::label(), "⌃⌥⌘T");
}

TEST_F(HotkeyTest, StoredNumbersOutside32UnsignedBitsOrNotNumbersReadAsTheDefaults)
{
    struct Case {
        const char* what;
        UserDefaults::Value stored;
        std::uint32_t keyCode;
        std::uint32_t mods;
    };
    const Case cases[] = {
        {"largest 32-bit value", std::int64_t{4294967295}, 4294967295u, 4294967295u},
        {"one above", std::int64_t{4294967296}, 17, 6400},
        {"negative", std::int64_t{-1}, 17, 6400},
        {"most negative", std::numeric_limits<std::int64_t>::min(), 17, 6400},
        {"a key code of an unlisted key", std::int64_t{0x10000 + 0x6c5}, 0x10000 + 0x6c5, 0x10000 + 0x6c5},
        {"numeric text, as a file-backed store keeps it", std::string("2304"), 2304, 2304},
        {"negative text", std::string("-5"), 17, 6400},
        {"text too large", std::string("99999999999"), 17, 6400},
        {"no number", std::string("K"), 17, 6400},
        {"empty text", std::string(), 17, 6400},
        {"a boolean reads as the store reads it, 1", true, 1, 1},
    };
    for (const Case& c : cases) {
        defaults.setObject("hotKeyCode", c.stored);
        defaults.setObject("hotKeyMods", c.stored);
        EXPECT_EQ(Hotkey::keyCode(), c.keyCode) << c.what;
        EXPECT_EQ(Hotkey::carbonMods(), c.mods) << c.what;
    }
}

TEST_F(HotkeyTest, LabelIsReadAsStoredAndOnlyAnAbsentOrNonTextLabelIsTheDefault)
{
    defaults.setString("hotKeyLabel", "");
    EXPECT_EQ(Hotkey::label(), "");
    defaults.setInteger("hotKeyLabel", 5);
    EXPECT_EQ(Hotkey::label(), "5");
    defaults.setBool("hotKeyLabel", true);
    EXPECT_EQ(Hotkey::label(), "⌃⌥⌘T");
}

TEST_F(HotkeyTest, ALabelTooLongToBeOneReadsAsTheDefault)
{
    const std::string longest(64, 'L');
    defaults.setString("hotKeyLabel", longest);
    EXPECT_EQ(Hotkey::label(), longest);
    defaults.setString("hotKeyLabel", longest + "L");
    EXPECT_EQ(Hotkey::label(), "⌃⌥⌘T");
    defaults.setString("hotKeyLabel", std::string(64 << 10, 'L'));
    EXPECT_EQ(Hotkey::label(), "⌃⌥⌘T");
}

TEST(HotkeyConversions, MaskAndGlyphsOfTheFourModifiersInTheirFixedOrder)
{
    using namespace ModifierFlag;
    constexpr std::uint64_t deviceBits = 0x1 | 0x2 | 0x8 | 0x20; // left/right side bits of the key-event flags
    struct Case {
        std::uint64_t flags;
        std::uint32_t mask;
        const char* glyphs;
    };
    const Case cases[] = {
        {Control | Option | Shift | Command, 6912, "⌃⌥⇧⌘"},
        {Command | Shift | Option | Control, 6912, "⌃⌥⇧⌘"},
        {Option | Command, 2304, "⌥⌘"},
        {Shift, 512, "⇧"},
        {Control, 4096, "⌃"},
        {Option, 2048, "⌥"},
        {Command, 256, "⌘"},
        {Command | Shift, 768, "⇧⌘"},
        {Control | Option, 6144, "⌃⌥"},
        {0, 0, ""},
        {CapsLock | NumericPad | Function | deviceBits, 0, ""},
        {Control | CapsLock | Function | deviceBits, 4096, "⌃"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hotkey::carbonModsFrom(c.flags), c.mask) << std::hex << c.flags;
        EXPECT_EQ(Hotkey::symbols(c.flags), c.glyphs) << std::hex << c.flags;
    }
}

TEST(HotkeyConversions, KeyNamesByCodeThenByCharacters)
{
    struct Case {
        std::uint32_t keyCode;
        std::optional<std::string> characters;
        const char* name;
    };
    const Case cases[] = {
        {122, "", "F1"}, {120, "", "F2"}, {99, "", "F3"}, {118, "", "F4"}, {96, "", "F5"}, {97, "", "F6"},
        {98, "", "F7"}, {100, "", "F8"}, {101, "", "F9"}, {109, "", "F10"}, {103, "", "F11"}, {111, "", "F12"},
        {36, "\r", "↩"}, {48, "\t", "⇥"}, {49, " ", "Space"}, {123, std::nullopt, "←"}, {124, std::nullopt, "→"},
        {125, std::nullopt, "↓"}, {126, std::nullopt, "↑"}, {17, "t", "T"}, {40, "K", "K"}, {18, "1", "1"},
        {27, "ß", "SS"}, // full upper-casing, as the platform's string does
        {19, "é", "É"}, {0x10000 + 0x6c5, "е", "Е"}, // Cyrillic
        {43, "ab", "AB"}, {17, "", ""}, {17, std::nullopt, "?"}, {105, "", ""}, // F13 is no named key
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hotkey::keyName(c.keyCode, c.characters), c.name) << c.keyCode;
}
