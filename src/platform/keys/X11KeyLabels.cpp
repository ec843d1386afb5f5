#include "platform/keys/X11KeyLabels.h"

#include <QCoreApplication>

#include <xkbcommon/xkbcommon.h>

#include <algorithm>

namespace parlivo::x11 {

namespace {

struct NamedKeysym {
    std::uint32_t keysym;
    const char* label;
};

// Where a keysym's own name is not what a person reads; shown in the user's
// language.
constexpr NamedKeysym namedKeysyms[] = {
    {XKB_KEY_space, QT_TRANSLATE_NOOP("KeyLabels", "Space")},
    {XKB_KEY_BackSpace, QT_TRANSLATE_NOOP("KeyLabels", "Backspace")},
    {XKB_KEY_Prior, QT_TRANSLATE_NOOP("KeyLabels", "Page Up")},
    {XKB_KEY_Next, QT_TRANSLATE_NOOP("KeyLabels", "Page Down")},
    {XKB_KEY_KP_Prior, QT_TRANSLATE_NOOP("KeyLabels", "KP Page Up")},
    {XKB_KEY_KP_Next, QT_TRANSLATE_NOOP("KeyLabels", "KP Page Down")},
    {XKB_KEY_Print, QT_TRANSLATE_NOOP("KeyLabels", "Print")},
    {XKB_KEY_Scroll_Lock, QT_TRANSLATE_NOOP("KeyLabels", "Scroll Lock")},
    {XKB_KEY_Sys_Req, QT_TRANSLATE_NOOP("KeyLabels", "SysRq")},
};

bool isKeypad(std::uint32_t keysym)
{
    return keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_9;
}

// The character the keysym types, when it types one that can be read.
std::string printable(std::uint32_t keysym)
{
    const std::uint32_t character = xkb_keysym_to_utf32(keysym);
    if (character <= 0x20 || (character >= 0x7f && character < 0xa0))
        return {};
    char text[8];
    int size = xkb_keysym_to_utf8(xkb_keysym_to_upper(keysym), text, sizeof text);
    // A letter without an upper-case keysym of its own (ß) stays as it is.
    if (size <= 1)
        size = xkb_keysym_to_utf8(keysym, text, sizeof text);
    return size > 1 ? std::string(text, static_cast<std::size_t>(size - 1)) : std::string();
}

} // namespace

std::string keysymLabel(std::uint32_t keysym)
{
    if (keysym == XKB_KEY_NoSymbol)
        return "?";
    for (const NamedKeysym& named : namedKeysyms)
        if (named.keysym == keysym)
            return QCoreApplication::translate("KeyLabels", named.label).toStdString();
    const std::string character = printable(keysym);
    if (!character.empty())
        return isKeypad(keysym) ? "KP " + character : character;
    char name[64];
    if (xkb_keysym_get_name(keysym, name, sizeof name) <= 0)
        return "?";
    std::string label = name;
    // KP_Enter reads "KP Enter", Caps_Lock "Caps Lock".
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

} // namespace parlivo::x11
