// Copy and paste for real Wayland programs on a headless KWin, through KWin's
// fake input and its window list. Fake keys share the keyboard state with the
// user's keys: what the user still holds from the shortcut must not reach the
// program.
#include "platform/keys/KeymapKeys.h"
#include "platform/wayland/common/VirtualKeyboardTypingAccess.h"
#include "platform/wayland/kwin/FakeInputKeyboard.h"
#include "platform/wayland/kwin/KdeKeyboardLayout.h"
#include "platform/wayland/kwin/PlasmaWindows.h"
#include "platform/wayland/kwin/SeatKeymap.h"

#include "CompositorTestMain.h"
#include "KwinKeys.h"
#include "KwinSession.h"
#include "SwaySession.h"
#include "WaylandClient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QTemporaryDir>

#include <xkbcommon/xkbcommon-keysyms.h>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

// With the permission the gate decides, and the user's hands.
struct Layer : FocusedProgramLayer<wayland::FakeInputKeyboard, wayland::PlasmaWindows> {
    VirtualKeyboardTypingAccess permission{keyboard, EventGate::KdeDesktopFile};
    KwinKeys hands{connection};
};

Layer* layer = nullptr;
// The keyboard layout KWin runs with (--keyboard=LAYOUT:VARIANT); US without.
QString layoutName;
QString variantName;

constexpr std::uint32_t heldModifiers[] = {evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta};

TEST(KwinEditor, CopyWhileTheUserHoldsCtrlAltSuperIsExactlyCtrlC)
{
    QTemporaryDir directory;
    const auto editor = startMousepad(layer->windows, directory, "Guten Morgen, schöne Welt");
    ASSERT_NE(editor.window(), FocusedProgram::noWindow);
    EXPECT_EQ(layer->program.focusedWindow(), editor.window());
    layer->program.selectAll();

    // Control: without the releases, the held keys turn the copy into
    // Ctrl+Alt+Super+C, which copies nothing.
    for (const auto key : heldModifiers)
        layer->hands.down(key);
    const auto before = layer->pasteboard.changeCount();
    layer->hands.down(evdev::c);
    layer->hands.up(evdev::c);
    // Room for a copy the held modifiers should have spoilt.
    spinFor(500ms);
    EXPECT_EQ(layer->pasteboard.changeCount(), before) << "held modifiers did not mix in: the control is void";

    EXPECT_EQ(copiedText(layer->program, layer->pasteboard), "Guten Morgen, schöne Welt");
    // The user lets go afterwards; nothing was pressed again meanwhile.
    for (const auto key : heldModifiers)
        layer->hands.up(key);
}

TEST(KwinEditor, PasteGivesTheWindowTheKeyboardBackAndChecksIt)
{
    QTemporaryDir directory;
    const auto editor = startMousepad(layer->windows, directory, "Alt");
    ASSERT_NE(editor.window(), FocusedProgram::noWindow);
    layer->program.selectAll();
    layer->keeper.remember();
    {
        // Another window takes the keyboard, as the card does.
        WaylandClient other(layer->windows, "xfce4-terminal", {"--disable-server"}, "xfce4-terminal");
        ASSERT_NE(other.window(), FocusedProgram::noWindow);
        EXPECT_NE(layer->program.focusedWindow(), editor.window());
        EXPECT_TRUE(layer->keeper.restore());
        EXPECT_EQ(layer->program.focusedWindow(), editor.window());
        ASSERT_TRUE(layer->windows.activate(other.window(), std::chrono::steady_clock::now() + 1s));

        layer->pasteboard.setString("eingefügt");
        EXPECT_TRUE(layer->program.paste(editor.window(), "eingefügt"));
        EXPECT_EQ(layer->program.focusedWindow(), editor.window());
    }
    EXPECT_EQ(savedOnceItHolds(layer->keyboard, directory, "eingefügt"), "eingefügt")
        << "the paste did not replace the selection";
}

TEST(KwinEditor, AWindowThatWentAwayGetsNothingPasted)
{
    FocusedProgram::Window gone = FocusedProgram::noWindow;
    {
        WaylandClient other(layer->windows, "xfce4-terminal", {"--disable-server"}, "xfce4-terminal");
        gone = other.window();
        ASSERT_NE(gone, FocusedProgram::noWindow);
    }
    EXPECT_FALSE(layer->program.paste(gone, "nothing"));
    EXPECT_FALSE(layer->program.paste(FocusedProgram::noWindow, "nothing"));
}

// A terminal is told by its app_id and gets Ctrl+Shift+V; the program in it
// never sees Ctrl+C, even with the user's Ctrl still down. (foot 1.13 dies of
// a division by zero on KWin's virtual screen, which has no physical size.)
TEST(KwinTerminal, ATerminalGetsItsOwnKeysAndTheProgramInItRunsOn)
{
    TerminalShell shell;
    WaylandClient terminal(
        layer->windows, "xfce4-terminal", QStringList{"--disable-server", "-x"} + shell.arguments(), "xfce4-terminal");
    ASSERT_NE(terminal.window(), FocusedProgram::noWindow);

    layer->hands.down(evdev::leftCtrl);
    layer->program.copySelection([](const std::string&) {});
    // xfce4-terminal loses a key that comes right after the copy's.
    spinFor(500ms);
    layer->pasteboard.setString("Übersetzung");
    ASSERT_TRUE(layer->program.paste(terminal.window(), "Übersetzung"));
    EXPECT_TRUE(shell.typed("Übersetzung")) << "Ctrl+Shift+V did not paste into the program";
    // Room for a stray Ctrl+C to reach the program.
    spinFor(300ms);
    EXPECT_FALSE(shell.interrupted()) << "the program in the terminal got Ctrl+C";
    layer->hands.up(evdev::leftCtrl);

    layer->keyboard.chord({XKB_KEY_Control_L, XKB_KEY_c});
    EXPECT_TRUE(shell.interruptedSoon()) << "our keys do not reach it at all";
}

// KWin gives a program in the background the user's keymap too, and KDE's
// keyboard service says which layout is on; keys are looked up there: on
// Dvorak the key that types c is where US has I.
TEST(KwinKeymap, TheUsersKeymapAndLayoutComeFromKwin)
{
    wayland::SeatKeymap keymap(layer->connection);
    wayland::KdeKeyboardLayout layout;
    ASSERT_NE(keymap.keymap(), nullptr);
    constexpr std::uint32_t evdevOffset = 8;
    const std::uint32_t expected = (variantName.endsWith("dvorak") ? 23 : evdev::c) + evdevOffset;
    EXPECT_TRUE(
        spinUntil([&] { return wayland::keycodeTyping(keymap.keymap(), layout.current(), XKB_KEY_c) == expected; }, 1s))
        << "layout " << layout.current();
}

// KWin's gate: the same program under another path has no desktop file, and
// KWin offers it neither fake input nor its window list.
TEST(KwinGate, WithoutTheDesktopFileThereIsNoPermission)
{
    EXPECT_TRUE(layer->permission.canSendKeys());
    QTemporaryDir directory;
    const QString copy = directory.filePath("ungated");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    const auto outcome = runTool(copy, {"--report-gate"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "fake input: no; windows: no; permission: no\n");
}

// What a program without the desktop file is offered.
int reportGate()
{
    Layer ungated;
    std::printf("fake input: %s; windows: %s; permission: %s\n", ungated.keyboard.available() ? "yes" : "no",
        ungated.windows.available() ? "yes" : "no", ungated.permission.canSendKeys() ? "yes" : "no");
    return 0;
}

} // namespace

// --keyboard=LAYOUTS:VARIANTS gives KWin the user's layouts (XKB names), the
// last of them switched to.
CompositorTests parlivo::test::compositorTests(int argc, char** argv)
{
    const QString keyboardOption = "--keyboard=";
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(keyboardOption)) {
            const QStringList names = argument.mid(keyboardOption.size()).split(':');
            layoutName = names.value(0);
            variantName = names.value(1);
        }
    }
    static std::unique_ptr<Layer> kwinLayer;
    return {.compositor = "kwin",
        .kwinLayout = layoutName,
        .kwinVariant = variantName,
        .otherMode = [](int count, char** arguments) -> std::optional<int> {
            if (count != 2 || std::string_view(arguments[1]) != "--report-gate")
                return std::nullopt;
            QCoreApplication application(count, arguments);
            return reportGate();
        },
        .setUp =
            [] {
                if (!switchToTheLastLayout(layoutName))
                    return QString("KWin did not switch the keyboard layout");
                kwinLayer = std::make_unique<Layer>();
                layer = kwinLayer.get();
                return QString();
            },
        .tearDown = [] { kwinLayer.reset(); }};
}
