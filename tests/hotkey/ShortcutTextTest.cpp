#include "hotkey/ShortcutText.h"

#include <gtest/gtest.h>

using parlivo::KeyCombination;
using parlivo::KeyModifier;
using parlivo::parseShortcutText;
using parlivo::shortcutText;

TEST(ShortcutText, WritesTheModifiersInTheirFixedOrderThenTheKey)
{
    struct Case {
        KeyCombination combination;
        const char* text;
    };
    const Case cases[] = {
        {{KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super, "t"}, "Ctrl+Alt+Super+t"},
        {{KeyModifier::Super | KeyModifier::Shift | KeyModifier::Alt | KeyModifier::Control, "F5"},
            "Shift+Ctrl+Alt+Super+F5"},
        {{KeyModifier::Super, "Return"}, "Super+Return"},
        {{{}, "adiaeresis"}, "adiaeresis"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortcutText(c.combination), c.text);
        EXPECT_EQ(parseShortcutText(c.text), c.combination) << c.text;
    }
}

TEST(ShortcutText, ReadsModifierNamesInAnyOrderAndCase)
{
    const KeyCombination controlAltSuperT{KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super, "t"};
    for (const char* text : {"Super+Alt+Ctrl+t", "ctrl+ALT+super+t", "Control+Alt+Super+t", "Ctrl+Ctrl+Alt+Super+t"})
        EXPECT_EQ(parseShortcutText(text), controlAltSuperT) << text;
    // Keysym names are case-sensitive: T is another keysym than t.
    EXPECT_EQ(parseShortcutText("Ctrl+T"), (KeyCombination{KeyModifier::Control, "T"}));
    EXPECT_EQ(parseShortcutText("Ctrl+0x000000e4"), (KeyCombination{KeyModifier::Control, "0x000000e4"}));
}

TEST(ShortcutText, WhatIsNoShortcutReadsAsNothing)
{
    const std::string longestName(64, 'k');
    EXPECT_TRUE(parseShortcutText("Ctrl+" + longestName));
    const std::string cases[] = {"", "Ctrl+", "+t", "Ctrl++t", "Meta+t", "Hyper+t", "Ctrl+Alt+Super+T+", "Ctrl+t t",
        "Ctrl+t;", "Ctrl+ä", "Ctrl+" + longestName + "k", "Ctrl+\nt", "Ctrl+-"};
    for (const std::string& text : cases)
        EXPECT_FALSE(parseShortcutText(text)) << text;
}
