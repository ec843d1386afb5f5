#include "platform/keys/KeyEventNames.h"

#include "platform/keys/X11KeyLabels.h"

#include <QKeyEvent>
#include <xkbcommon/xkbcommon.h>

namespace parlivo {

namespace {

// The Lock modifier's bit, in the X state and xkb's modifier mask alike.
constexpr quint32 lockMask = 1u << 1;

// Qt's xcb platform reports Super as Meta.
KeyModifiers modifiersOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    KeyModifiers modifiers;
    modifiers.setFlag(KeyModifier::Shift, held & Qt::ShiftModifier);
    modifiers.setFlag(KeyModifier::Control, held & Qt::ControlModifier);
    modifiers.setFlag(KeyModifier::Alt, held & Qt::AltModifier);
    modifiers.setFlag(KeyModifier::Super, held & Qt::MetaModifier);
    return modifiers;
}

std::optional<std::string> characters(std::uint32_t keysym)
{
    char text[16];
    const int size = xkb_keysym_to_utf8(keysym, text, sizeof text);
    if (size <= 0)
        return std::nullopt;
    return std::string(text, static_cast<std::size_t>(size - 1)); // size counts the terminating NUL
}

bool isLatinLetter(std::uint32_t keysym)
{
    return (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z) || (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z);
}

// The event's own keysym; but with Control held, Qt names a key of a layout
// without Latin letters (Russian, Greek) by the Latin letter a Latin layout of
// the same keymap has there, as layout-aware programs read shortcuts; that
// letter, unshifted, then.
std::uint32_t keysymForShortcuts(const QKeyEvent& event)
{
    const auto own = static_cast<std::uint32_t>(event.nativeVirtualKey());
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z && own != 0 && !isLatinLetter(own))
        return XKB_KEY_a + static_cast<std::uint32_t>(key - Qt::Key_A);
    return own;
}

} // namespace

KeyEventNames::KeyEventNames(KeymapSource source)
    : keymap_(std::move(source))
{
}

std::optional<KeyPress> KeyEventNames::keyPress(const QKeyEvent& event)
{
    const quint32 keycode = event.nativeScanCode();
    const quint32 eventKeysym = event.nativeVirtualKey();
    if (keycode < 8 || keycode > 255 || x11::isModifierKeysym(eventKeysym))
        return std::nullopt;
    x11::Keymap keymap = keymap_();
    if (keymap[keycode] == 0)
        keymap[keycode] = keysymForShortcuts(event);
    const auto keysym = x11::shortcutKeysym(keymap, static_cast<std::uint8_t>(keycode));
    if (!keysym)
        return std::nullopt;
    // Caps Lock is only in the native state.
    const bool capsLock = event.nativeModifiers() & lockMask;
    return KeyPress{x11::keysymName(*keysym), modifiersOf(event), capsLock, characters(keymap[keycode])};
}

std::string KeyEventNames::keyLabel(const std::string& key)
{
    const std::uint32_t named = x11::keysymNamed(key);
    const x11::Keymap keymap = keymap_();
    std::uint32_t keysym = 0;
    if (const auto keycode = x11::shortcutKeycode(keymap, named))
        keysym = keymap[*keycode];
    if (keysym == 0)
        keysym = named;
    return x11::keysymLabel(keysym);
}

} // namespace parlivo
