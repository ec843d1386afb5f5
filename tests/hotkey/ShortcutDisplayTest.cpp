// The shortcut as a person reads it, from its stored key name and modifiers,
// on the keyboard layouts Xvfb serves.
#include "hotkey/ShortcutLabel.h"

#include "ScopedServices.h"
#include "X11Keymaps.h"
#include "platform/keys/KeyEventNames.h"

#include <gtest/gtest.h>

using parlivo::KeyCombination;
using parlivo::KeyModifier;
using parlivo::KeyModifiers;
using parlivo::x11::Keymap;
using namespace parlivo::test;

namespace {

struct Row {
    const char* layout;
    Keymap (*keymap)();
    const char* key;
    KeyModifiers modifiers;
    const char* shown;
};

constexpr KeyModifiers control = KeyModifier::Control;
constexpr KeyModifiers controlAltSuper = KeyModifier::Control | KeyModifier::Alt | KeyModifier::Super;
constexpr KeyModifiers allFour = controlAltSuper | KeyModifier::Shift;

const Row rows[] = {
    {"us", usKeymap, "t", controlAltSuper, "Ctrl+Alt+Super+T"},
    {"us", usKeymap, "k", KeyModifier::Alt | KeyModifier::Super, "Alt+Super+K"},
    {"us", usKeymap, "a", KeyModifier::Shift | KeyModifier::Control, "Shift+Ctrl+A"},
    {"us", usKeymap, "t", allFour, "Shift+Ctrl+Alt+Super+T"},
    {"us", usKeymap, "1", control, "Ctrl+1"},
    {"us", usKeymap, "F5", control, "Ctrl+F5"},
    {"us", usKeymap, "Return", KeyModifier::Super, "Super+Return"},
    {"us", usKeymap, "Tab", control, "Ctrl+Tab"},
    {"us", usKeymap, "space", KeyModifier::Control | KeyModifier::Alt, "Ctrl+Alt+Space"},
    {"us", usKeymap, "Left", control, "Ctrl+Left"},
    {"us", usKeymap, "Up", control, "Ctrl+Up"},
    {"us", usKeymap, "Prior", control, "Ctrl+Page Up"},
    {"us", usKeymap, "BackSpace", control, "Ctrl+Backspace"},
    {"us", usKeymap, "Delete", control, "Ctrl+Delete"},
    {"us", usKeymap, "KP_Add", control, "Ctrl+KP +"},
    {"us", usKeymap, "KP_Enter", control, "Ctrl+KP Enter"},
    {"us", usKeymap, "minus", control, "Ctrl+-"},
    {"us", usKeymap, "apostrophe", control, "Ctrl+'"},
    // AZERTY: the key where US has 1 types &, and & must not turn into a mnemonic.
    {"fr", frenchKeymap, "1", control, "Ctrl+&"},
    {"fr", frenchKeymap, "2", KeyModifier::Control | KeyModifier::Alt, "Ctrl+Alt+É"},
    {"fr", frenchKeymap, "q", control, "Ctrl+Q"},
    {"fr", frenchKeymap, "t", controlAltSuper, "Ctrl+Alt+Super+T"},
    // German: Z and Y where they are typed; a recorded umlaut key keeps its letter.
    {"de", germanKeymap, "z", control, "Ctrl+Z"},
    {"de", germanKeymap, "y", control, "Ctrl+Y"},
    {"de", germanKeymap, "adiaeresis", control, "Ctrl+Ä"},
    {"de", germanKeymap, "ssharp", control, "Ctrl+ß"},
    // As an earlier version's setting is carried over: the keysym by its number.
    {"de", germanKeymap, "0x000000e4", control, "Ctrl+Ä"},
    // Russian alone: the key the grab takes types a Cyrillic letter.
    {"ru", russianKeymap, "t", controlAltSuper, "Ctrl+Alt+Super+Е"},
    // An umlaut recorded on German, shown on US, where no key types it.
    {"us", usKeymap, "adiaeresis", control, "Ctrl+Ä"},
    // No key stands for it.
    {"us", usKeymap, "NoSuchKeysym", control, "Ctrl+?"},
};

} // namespace

TEST(ShortcutDisplay, KeyAndModifiersAreWrittenTheWayTheDesktopWritesThem)
{
    for (const Row& row : rows) {
        ScopedServices installed;
        parlivo::KeyEventNames keyNames{row.keymap};
        installed->keyNames = &keyNames;
        EXPECT_EQ(parlivo::shortcutLabel(KeyCombination{row.modifiers, row.key}), row.shown)
            << row.layout << " key " << row.key;
    }
}
