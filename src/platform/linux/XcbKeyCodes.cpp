#include "platform/linux/XcbKeyCodes.h"

#include "platform/ModifierState.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11KeyLabels.h"

#include <QKeyEvent>
#include <xcb/xcb_keysyms.h>
#include <xkbcommon/xkbcommon.h>

namespace parlivo {

x11::Keymap serverKeymap()
{
    x11::Keymap keymap{};
    xcb_connection_t* connection = qtX11Connection();
    if (!connection)
        return keymap;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
    if (!symbols)
        return keymap;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Column 0 of the core keymap is the first group's unshifted level.
    for (unsigned keycode = setup->min_keycode; keycode <= setup->max_keycode; ++keycode)
        keymap[keycode] = xcb_key_symbols_get_keysym(symbols, static_cast<xcb_keycode_t>(keycode), 0);
    xcb_key_symbols_free(symbols);
    return keymap;
}

namespace {

// Qt's xcb platform reports Super as Meta, and Caps Lock only in the X state.
std::uint64_t modifierFlags(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    std::uint64_t flags = 0;
    if (event.nativeModifiers() & XCB_MOD_MASK_LOCK)
        flags |= ModifierFlag::CapsLock;
    if (modifiers & Qt::KeypadModifier)
        flags |= ModifierFlag::NumericPad;
    if (modifiers & Qt::ShiftModifier)
        flags |= ModifierFlag::Shift;
    if (modifiers & Qt::ControlModifier)
        flags |= ModifierFlag::Control;
    if (modifiers & Qt::AltModifier)
        flags |= ModifierFlag::Option;
    if (modifiers & Qt::MetaModifier)
        flags |= ModifierFlag::Command;
    return flags;
}

std::optional<std::string> characters(std::uint32_t keysym)
{
    char text[16];
    const int size = xkb_keysym_to_utf8(keysym, text, sizeof text);
    if (size <= 0)
        return std::nullopt;
    return std::string(text, static_cast<std::size_t>(size - 1)); // size counts the terminating NUL
}

} // namespace

XcbKeyCodes::XcbKeyCodes()
    : keymap_(serverKeymap)
{
}

XcbKeyCodes::XcbKeyCodes(KeymapSource source)
    : keymap_(std::move(source))
{
}

std::optional<KeyPress> XcbKeyCodes::keyPress(const QKeyEvent& event)
{
    const quint32 keycode = event.nativeScanCode();
    const quint32 eventKeysym = event.nativeVirtualKey();
    if (keycode < 8 || keycode > 255 || x11::isModifierKeysym(eventKeysym))
        return std::nullopt;
    x11::Keymap keymap = keymap_();
    if (keymap[keycode] == 0)
        keymap[keycode] = eventKeysym;
    const auto virtualKey = x11::virtualKeyForKeycode(keymap, static_cast<std::uint8_t>(keycode));
    if (!virtualKey)
        return std::nullopt;
    return KeyPress{*virtualKey, modifierFlags(event), characters(keymap[keycode])};
}

std::string XcbKeyCodes::keyLabel(std::uint32_t keyCode)
{
    const x11::Keymap keymap = keymap_();
    std::uint32_t keysym = 0;
    if (const auto keycode = x11::keycodeForVirtualKey(keymap, keyCode))
        keysym = keymap[*keycode];
    if (keysym == 0)
        keysym = x11::usKeysymForVirtualKey(keyCode);
    return x11::keysymLabel(keysym);
}

} // namespace parlivo
