#include "platform/keys/KdeShortcutKeys.h"

#include <QtCore/qnamespace.h>
#include <xkbcommon/xkbcommon.h>

namespace parlivo::kde {

namespace {

struct NamedKey {
    std::uint32_t keysym;
    int qtKey;
};

// Keys that type no character, in the order xkbcommon numbers them.
constexpr NamedKey namedKeys[] = {
    {XKB_KEY_BackSpace, Qt::Key_Backspace},
    {XKB_KEY_Tab, Qt::Key_Tab},
    {XKB_KEY_Return, Qt::Key_Return},
    {XKB_KEY_Pause, Qt::Key_Pause},
    {XKB_KEY_Scroll_Lock, Qt::Key_ScrollLock},
    {XKB_KEY_Escape, Qt::Key_Escape},
    {XKB_KEY_Home, Qt::Key_Home},
    {XKB_KEY_Left, Qt::Key_Left},
    {XKB_KEY_Up, Qt::Key_Up},
    {XKB_KEY_Right, Qt::Key_Right},
    {XKB_KEY_Down, Qt::Key_Down},
    {XKB_KEY_Page_Up, Qt::Key_PageUp},
    {XKB_KEY_Page_Down, Qt::Key_PageDown},
    {XKB_KEY_End, Qt::Key_End},
    {XKB_KEY_Print, Qt::Key_Print},
    {XKB_KEY_Insert, Qt::Key_Insert},
    {XKB_KEY_Menu, Qt::Key_Menu},
    {XKB_KEY_Help, Qt::Key_Help},
    {XKB_KEY_KP_Enter, Qt::Key_Enter},
    {XKB_KEY_Delete, Qt::Key_Delete},
};

} // namespace

std::optional<int> qtKeyOfKeysym(std::uint32_t keysym)
{
    // Printable Latin-1: Qt's code is the character's upper-case form.
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) {
        const std::uint32_t upper = xkb_keysym_to_upper(keysym);
        // ß and ÿ have no upper case inside Latin-1.
        if (upper > 0xff)
            return static_cast<int>(keysym);
        return static_cast<int>(upper);
    }
    if (keysym >= XKB_KEY_F1 && keysym <= XKB_KEY_F35)
        return Qt::Key_F1 + static_cast<int>(keysym - XKB_KEY_F1);
    for (const auto& named : namedKeys) {
        if (named.keysym == keysym)
            return named.qtKey;
    }
    return std::nullopt;
}

std::optional<int> qtShortcutOf(std::uint32_t keysym, KeyModifiers modifiers)
{
    auto key = qtKeyOfKeysym(keysym);
    if (!key)
        return std::nullopt;
    int qtModifiers = 0;
    if (modifiers.testFlag(KeyModifier::Super))
        qtModifiers |= static_cast<int>(Qt::META);
    if (modifiers.testFlag(KeyModifier::Control))
        qtModifiers |= static_cast<int>(Qt::CTRL);
    if (modifiers.testFlag(KeyModifier::Alt))
        qtModifiers |= static_cast<int>(Qt::ALT);
    if (modifiers.testFlag(KeyModifier::Shift))
        qtModifiers |= static_cast<int>(Qt::SHIFT);
    return *key | qtModifiers;
}

} // namespace parlivo::kde
