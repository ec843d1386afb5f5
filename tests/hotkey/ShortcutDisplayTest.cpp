// The shortcut as a person reads it, from the stored key code and mask on the
// keyboard layouts Xvfb serves.
#include "hotkey/Hotkey.h"

#include "MemoryUserDefaults.h"
#include "ScopedServices.h"
#include "X11Keymaps.h"
#include "platform/linux/XcbKeyCodes.h"

#include <gtest/gtest.h>

namespace Hotkey = parlivo::Hotkey;
namespace Mask = parlivo::Hotkey::Mask;
using parlivo::x11::Keymap;
using parlivo::x11::unlistedKeyBase;
using namespace parlivo::test;

namespace {

struct Row {
    const char* layout;
    Keymap (*keymap)();
    std::uint32_t keyCode;
    std::uint32_t mods;
    const char* shown;
};

constexpr std::uint32_t allFour = Mask::Control | Mask::Option | Mask::Shift | Mask::Command;

const Row rows[] = {
    {"us", usKeymap, 17, Hotkey::defaultCarbonMods, "Ctrl+Alt+Super+T"},
    {"us", usKeymap, 40, Mask::Option | Mask::Command, "Alt+Super+K"},
    {"us", usKeymap, 0, Mask::Shift | Mask::Control, "Shift+Ctrl+A"},
    {"us", usKeymap, 17, allFour, "Shift+Ctrl+Alt+Super+T"},
    {"us", usKeymap, 18, Mask::Control, "Ctrl+1"},
    {"us", usKeymap, 96, Mask::Control, "Ctrl+F5"},
    {"us", usKeymap, 36, Mask::Command, "Super+Return"},
    {"us", usKeymap, 48, Mask::Control, "Ctrl+Tab"},
    {"us", usKeymap, 49, Mask::Control | Mask::Option, "Ctrl+Alt+Space"},
    {"us", usKeymap, 123, Mask::Control, "Ctrl+Left"},
    {"us", usKeymap, 126, Mask::Control, "Ctrl+Up"},
    {"us", usKeymap, 116, Mask::Control, "Ctrl+Page Up"},
    {"us", usKeymap, 51, Mask::Control, "Ctrl+Backspace"},
    {"us", usKeymap, 117, Mask::Control, "Ctrl+Delete"},
    {"us", usKeymap, 69, Mask::Control, "Ctrl+KP +"},
    {"us", usKeymap, 76, Mask::Control, "Ctrl+KP Enter"},
    {"us", usKeymap, 27, Mask::Control, "Ctrl+-"},
    {"us", usKeymap, 39, Mask::Control, "Ctrl+'"},
    // AZERTY: the key where US has 1 types &, and & must not turn into a mnemonic.
    {"fr", frenchKeymap, 18, Mask::Control, "Ctrl+&"},
    {"fr", frenchKeymap, 19, Mask::Control | Mask::Option, "Ctrl+Alt+É"},
    {"fr", frenchKeymap, 12, Mask::Control, "Ctrl+Q"},
    {"fr", frenchKeymap, 17, Hotkey::defaultCarbonMods, "Ctrl+Alt+Super+T"},
    // German: Z and Y where they are typed; a recorded umlaut key keeps its letter.
    {"de", germanKeymap, 6, Mask::Control, "Ctrl+Z"},
    {"de", germanKeymap, 16, Mask::Control, "Ctrl+Y"},
    {"de", germanKeymap, unlistedKeyBase + 0xe4, Mask::Control, "Ctrl+Ä"},
    {"de", germanKeymap, unlistedKeyBase + 0xdf, Mask::Control, "Ctrl+ß"},
    // Russian alone: the key the grab takes types a Cyrillic letter.
    {"ru", russianKeymap, 17, Hotkey::defaultCarbonMods, "Ctrl+Alt+Super+Е"},
    // An umlaut recorded on German, shown on US, where no key types it.
    {"us", usKeymap, unlistedKeyBase + 0xe4, Mask::Control, "Ctrl+Ä"},
    // No key stands for it.
    {"us", usKeymap, 200, Mask::Control, "Ctrl+?"},
};

} // namespace

TEST(ShortcutDisplay, CodeAndMaskAreWrittenTheWayTheDesktopWritesThem)
{
    for (const Row& row : rows) {
        ScopedServices installed;
        parlivo::XcbKeyCodes keyCodes{row.keymap};
        installed->keyCodes = &keyCodes;
        EXPECT_EQ(Hotkey::displayLabel(row.keyCode, row.mods), row.shown)
            << row.layout << " code " << row.keyCode << " mask " << row.mods;
    }
}

TEST(ShortcutDisplay, TheStoredShortcutIsShownFromItsCodeAndMaskNotFromItsLabel)
{
    ScopedServices installed;
    MemoryUserDefaults defaults;
    parlivo::XcbKeyCodes keyCodes{usKeymap};
    installed->userDefaults = &defaults;
    installed->keyCodes = &keyCodes;
    EXPECT_EQ(Hotkey::displayLabel(), "Ctrl+Alt+Super+T");

    // The label is stored as recorded and left alone, so that settings written
    // by earlier versions read back unchanged.
    Hotkey::save(40, Mask::Option | Mask::Command, "⌥⌘K");
    EXPECT_EQ(Hotkey::label(), "⌥⌘K");
    EXPECT_EQ(Hotkey::displayLabel(), "Alt+Super+K");
}
