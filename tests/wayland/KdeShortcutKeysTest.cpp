#include "platform/keys/KdeShortcutKeys.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <xkbcommon/xkbcommon.h>

using namespace parlivo;

namespace {

struct Case {
    std::uint32_t keysym;
    KeyModifiers modifiers;
    const char* portableText; // QKeySequence's own name of the code; "" for none
};

// Each code is checked against Qt's own reading of it, so a wrong key or
// modifier bit shows as a different name.
const Case cases[] = {
    {XKB_KEY_t, KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super, "Meta+Ctrl+Alt+T"},
    {XKB_KEY_T, KeyModifier::Control, "Ctrl+T"},
    {XKB_KEY_a, KeyModifier::Shift | KeyModifier::Super, "Meta+Shift+A"},
    {XKB_KEY_5, KeyModifier::Alt, "Alt+5"},
    {XKB_KEY_space, KeyModifier::Control, "Ctrl+Space"},
    {XKB_KEY_minus, KeyModifier::Control, "Ctrl+-"},
    {XKB_KEY_bracketleft, KeyModifier::Control, "Ctrl+["},
    {XKB_KEY_adiaeresis, KeyModifier::Control, "Ctrl+\xc3\x84"},
    {XKB_KEY_ssharp, KeyModifier::Control, "Ctrl+\xc3\x9f"},
    {XKB_KEY_F1, KeyModifier::Super, "Meta+F1"},
    {XKB_KEY_F12, {}, "F12"},
    {XKB_KEY_Escape, KeyModifier::Alt, "Alt+Esc"},
    {XKB_KEY_Return, KeyModifier::Control, "Ctrl+Return"},
    {XKB_KEY_Page_Down, KeyModifier::Shift, "Shift+PgDown"},
    {XKB_KEY_Delete, KeyModifier::Control | KeyModifier::Alt, "Ctrl+Alt+Del"},
    // Keys Qt has no code for.
    {XKB_KEY_Cyrillic_ka, KeyModifier::Control, ""},
    {XKB_KEY_XF86AudioMute, KeyModifier::Control, ""},
    {XKB_KEY_NoSymbol, KeyModifier::Control, ""},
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
