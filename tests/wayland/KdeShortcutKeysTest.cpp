#include "platform/wayland/KdeShortcutKeys.h"
#include "platform/GlobalHotkey.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <xkbcommon/xkbcommon.h>

using namespace parlivo;

namespace {

struct Case {
    std::uint32_t keysym;
    std::uint32_t modifiers;
    const char* portableText; // QKeySequence's own name of the code; "" for none
};

// Each code is checked against Qt's own reading of it, so a wrong key or
// modifier bit shows as a different name.
const Case cases[] = {
    {XKB_KEY_t, HotkeyModifier::Control | HotkeyModifier::Option | HotkeyModifier::Command, "Meta+Ctrl+Alt+T"},
    {XKB_KEY_T, HotkeyModifier::Control, "Ctrl+T"},
    {XKB_KEY_a, HotkeyModifier::Shift | HotkeyModifier::Command, "Meta+Shift+A"},
    {XKB_KEY_5, HotkeyModifier::Option, "Alt+5"},
    {XKB_KEY_space, HotkeyModifier::Control, "Ctrl+Space"},
    {XKB_KEY_minus, HotkeyModifier::Control, "Ctrl+-"},
    {XKB_KEY_bracketleft, HotkeyModifier::Control, "Ctrl+["},
    {XKB_KEY_adiaeresis, HotkeyModifier::Control, "Ctrl+\xc3\x84"},
    {XKB_KEY_ssharp, HotkeyModifier::Control, "Ctrl+\xc3\x9f"},
    {XKB_KEY_F1, HotkeyModifier::Command, "Meta+F1"},
    {XKB_KEY_F12, 0, "F12"},
    {XKB_KEY_Escape, HotkeyModifier::Option, "Alt+Esc"},
    {XKB_KEY_Return, HotkeyModifier::Control, "Ctrl+Return"},
    {XKB_KEY_Page_Down, HotkeyModifier::Shift, "Shift+PgDown"},
    {XKB_KEY_Delete, HotkeyModifier::Control | HotkeyModifier::Option, "Ctrl+Alt+Del"},
    // Keys Qt has no code for.
    {XKB_KEY_Cyrillic_ka, HotkeyModifier::Control, ""},
    {XKB_KEY_XF86AudioMute, HotkeyModifier::Control, ""},
    {XKB_KEY_NoSymbol, HotkeyModifier::Control, ""},
};

TEST(KdeShortcutKeys, QtCodesOfStoredShortcuts)
{
    for (const auto& one : cases) {
        const auto code = kde::qtShortcutOf(one.keysym, one.modifiers);
        if (*one.portableText == '\0') {
            EXPECT_FALSE(code) << "keysym " << std::hex << one.keysym;
            continue;
        }
        ASSERT_TRUE(code) << "keysym " << std::hex << one.keysym;
        EXPECT_EQ(QKeySequence(*code).toString(QKeySequence::PortableText).toStdString(), one.portableText);
    }
}

} // namespace
