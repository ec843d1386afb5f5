#include "platform/keys/KeyEventNames.h"

#include "X11Keymaps.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <gtest/gtest.h>

using parlivo::KeyEventNames;
using parlivo::KeyModifier;
using parlivo::KeyModifiers;
using parlivo::KeyPress;
namespace x11 = parlivo::x11;
namespace test = parlivo::test;

constexpr KeyModifiers Shift = KeyModifier::Shift;
constexpr KeyModifiers Control = KeyModifier::Control;
constexpr KeyModifiers Alt = KeyModifier::Alt;
constexpr KeyModifiers Super = KeyModifier::Super;

namespace {

// A key press as Qt's xcb platform delivers it: Qt's key and modifiers, the X
// keycode, the keysym typed in the active group and the X modifier state.
QKeyEvent xcbKeyPress(int qtKey, Qt::KeyboardModifiers modifiers, quint32 keycode, quint32 keysym, quint32 state)
{
    // Qt would make a keyboard device of its own here and never free it.
    static const QInputDevice keyboard("keyboard", 1, QInputDevice::DeviceType::Keyboard);
    return QKeyEvent(QEvent::KeyPress, qtKey, modifiers, keycode, keysym, state, QString(), false, 1, &keyboard);
}

} // namespace

TEST(KeyEventNames, KeyPressesByKeyNames)
{
    struct Case {
        const char* what;
        x11::Keymap (*keymap)();
        QKeyEvent event;
        std::optional<KeyPress> press;
    };
    const Case cases[] = {
        {"Alt+Super+K", test::usKeymap, xcbKeyPress(Qt::Key_K, Qt::AltModifier | Qt::MetaModifier, 45, 0x6b, 0x48),
            KeyPress{"k", Alt | Super, false, "k"}},
        {"Shift+K: the characters ignore Shift too", test::usKeymap,
            xcbKeyPress(Qt::Key_K, Qt::ShiftModifier, 45, 0x4b, 0x1), KeyPress{"k", Shift, false, "k"}},
        {"Ctrl+Alt+Super+Shift+T", test::usKeymap,
            xcbKeyPress(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier, 28,
                0x54, 0x4d),
            KeyPress{"t", Control | Alt | Super | Shift, false, "t"}},
        {"German Ctrl+Alt+Z", test::germanKeymap,
            xcbKeyPress(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, 29, 0x7a, 0xc),
            KeyPress{"z", Control | Alt, false, "z"}},
        {"Russian Ctrl+Alt on the T place", test::russianKeymap,
            xcbKeyPress(0x415, Qt::ControlModifier | Qt::AltModifier, 28, 0x6c5, 0xc),
            KeyPress{"t", Control | Alt, false, "е"}},
        {"US first, Russian group active: the first group counts", test::usKeymap,
            xcbKeyPress(0x415, Qt::ControlModifier | Qt::AltModifier, 28, 0x6c5, 0x200c),
            KeyPress{"t", Control | Alt, false, "t"}},
        {"F5 types no characters", test::usKeymap, xcbKeyPress(Qt::Key_F5, Qt::MetaModifier, 71, 0xffc2, 0x40),
            KeyPress{"F5", Super, false, std::nullopt}},
        {"Return", test::usKeymap, xcbKeyPress(Qt::Key_Return, Qt::MetaModifier, 36, 0xff0d, 0x40),
            KeyPress{"Return", Super, false, "\r"}},
        {"keypad 1 with Num Lock", test::usKeymap,
            xcbKeyPress(Qt::Key_1, Qt::MetaModifier | Qt::KeypadModifier, 87, 0xffb1, 0x50),
            KeyPress{"KP_1", Super, false, std::nullopt}},
        {"Caps Lock on: it is told, the characters stay unshifted", test::usKeymap,
            xcbKeyPress(Qt::Key_K, Qt::MetaModifier, 45, 0x4b, 0x42), KeyPress{"k", Super, true, "k"}},
        {"Alt_L on its own", test::usKeymap, xcbKeyPress(Qt::Key_Alt, Qt::AltModifier, 64, 0xffe9, 0x0), std::nullopt},
        {"Super_L after Alt", test::usKeymap,
            xcbKeyPress(Qt::Key_Meta, Qt::AltModifier | Qt::MetaModifier, 133, 0xffeb, 0x8), std::nullopt},
        {"AltGr", test::germanKeymap, xcbKeyPress(Qt::Key_AltGr, Qt::NoModifier, 108, 0xfe03, 0x0), std::nullopt},
        {"an event without native data (another platform)", test::usKeymap,
            xcbKeyPress(Qt::Key_K, Qt::AltModifier | Qt::MetaModifier, 0, 0, 0), std::nullopt},
        {"a key that types nothing", test::usKeymap, xcbKeyPress(Qt::Key_unknown, Qt::MetaModifier, 93, 0, 0x40),
            std::nullopt},
        {"no keymap: the event's own keysym", [] { return x11::Keymap{}; },
            xcbKeyPress(Qt::Key_K, Qt::ShiftModifier | Qt::ControlModifier, 45, 0x4b, 0x5),
            KeyPress{"k", Shift | Control, false, "K"}},
        // Qt's Wayland events with Russian active beside US: Qt names the key
        // by the Latin letter of the same place, as the card's Ctrl+C needs.
        {"no keymap, Russian active: Ctrl on the C place is c", [] { return x11::Keymap{}; },
            xcbKeyPress(Qt::Key_C, Qt::ControlModifier, 54, 0x6d3, 0x2004), KeyPress{"c", Control, false, "c"}},
        {"no keymap, Russian active, no Control: it types the Cyrillic letter", [] { return x11::Keymap{}; },
            xcbKeyPress(0x421, Qt::NoModifier, 54, 0x6d3, 0x2000), KeyPress{"c", {}, false, "с"}},
    };
    for (const Case& c : cases) {
        KeyEventNames keyNames(c.keymap);
        EXPECT_EQ(keyNames.keyPress(c.event), c.press) << c.what;
    }
}

TEST(KeyEventNames, ReadsTheKeymapAgainForEveryPress)
{
    x11::Keymap current = test::usKeymap();
    KeyEventNames keyNames([&] { return current; });
    const QKeyEvent onTheUsYPlace = xcbKeyPress(Qt::Key_Y, Qt::ControlModifier, 29, 0x79, 0x4);
    EXPECT_EQ(keyNames.keyPress(onTheUsYPlace)->key, "y");
    current = test::germanKeymap(); // setxkbmap de
    EXPECT_EQ(keyNames.keyPress(onTheUsYPlace)->key, "z");
}
