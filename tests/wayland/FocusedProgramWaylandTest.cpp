// Select all, copy and paste for real Wayland programs on a headless sway:
// mousepad (GTK on its Wayland backend) and the foot terminal, with our own
// virtual keyboard, the window list and the clipboard over data-control.
#include "platform/wayland/wlroots/ForeignToplevels.h"
#include "platform/wayland/wlroots/VirtualKeyboard.h"

#include "CompositorTestMain.h"
#include "LayoutKeyboard.h"
#include "ScopedEnvironment.h"
#include "SwaySession.h"
#include "WaylandClient.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <xkbcommon/xkbcommon-keysyms.h>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

using Layer = FocusedProgramLayer<wayland::VirtualKeyboard, wayland::ForeignToplevels>;

Layer* layer = nullptr;

TEST(Editor, SelectAllCopyAndPasteReachMousepad)
{
    QTemporaryDir directory;
    const auto editor = startMousepad(layer->windows, directory, "Guten Morgen, schöne Welt");
    ASSERT_NE(editor.window(), FocusedProgram::noWindow);
    EXPECT_EQ(layer->program.focusedWindow(), editor.window());

    layer->program.selectAll();
    EXPECT_EQ(copiedText(layer->program, layer->pasteboard), "Guten Morgen, schöne Welt");

    layer->pasteboard.setString("Good morning");
    ASSERT_TRUE(layer->program.paste(editor.window(), "Good morning"));
    EXPECT_EQ(savedOnceItHolds(layer->keyboard, directory, "Good morning"), "Good morning")
        << "the paste did not replace the selection";
}

// The user's keyboard last typed with another layout active: our keys still
// copy and paste, Russian active beside US included.
TEST(Editor, CopyAndPasteWhateverLayoutTheUserTypesWith)
{
    QTemporaryDir directory;
    const auto editor = startMousepad(layer->windows, directory, "Guten Morgen");
    ASSERT_NE(editor.window(), FocusedProgram::noWindow);
    std::string text = "Guten Morgen";
    for (const auto& [layouts, active] : {std::pair{"us,ru", 1u}, {"de", 0u}, {"fr", 0u}}) {
        SCOPED_TRACE(layouts);
        LayoutKeyboard user(layer->connection, layouts, active);
        ASSERT_TRUE(user.available());
        user.chord({XKB_KEY_Shift_L});
        layer->program.selectAll();
        EXPECT_EQ(copiedText(layer->program, layer->pasteboard), text);
        text = std::string("Eingefügt mit ") + layouts;
        layer->pasteboard.setString(text);
        user.chord({XKB_KEY_Shift_L});
        ASSERT_TRUE(layer->program.paste(editor.window(), text));
        EXPECT_EQ(savedOnceItHolds(layer->keyboard, directory, text), text);
    }
}

TEST(Editor, PasteGivesTheWindowTheKeyboardFirst)
{
    QTemporaryDir directory;
    const auto editor = startMousepad(layer->windows, directory, "");
    ASSERT_NE(editor.window(), FocusedProgram::noWindow);
    layer->keeper.remember();
    spinFor(500ms);
    {
        // Another window takes the keyboard, as the card does.
        WaylandClient other(layer->windows, "foot", {"sh"}, "foot");
        ASSERT_NE(other.window(), FocusedProgram::noWindow);
        EXPECT_NE(layer->program.focusedWindow(), editor.window());
        EXPECT_TRUE(layer->keeper.restore());
        EXPECT_EQ(layer->program.focusedWindow(), editor.window());
        ASSERT_TRUE(spinUntil(
            [&] { return layer->windows.activate(other.window(), std::chrono::steady_clock::now() + 500ms); }, 2s));
        layer->pasteboard.setString("eingefügt");
        EXPECT_TRUE(layer->program.paste(editor.window(), "eingefügt"));
        EXPECT_EQ(layer->program.focusedWindow(), editor.window());
    }
    // With the other window gone the editor has the keyboard again; its
    // paste is done once it has read our clipboard.
    ASSERT_TRUE(spinUntil([&] { return layer->program.focusedWindow() == editor.window(); }, 3s));
    EXPECT_EQ(savedOnceItHolds(layer->keyboard, directory, "eingefügt"), "eingefügt");
    EXPECT_FALSE(layer->program.paste(FocusedProgram::noWindow, "nothing"));
}

// foot gets Ctrl+Shift+C and Ctrl+Shift+V; the program running in it never
// sees Ctrl+C. Plain Ctrl+C at the end shows the keys reach it at all.
TEST(Terminal, FootGetsItsOwnKeysAndTheProgramInItRunsOn)
{
    TerminalShell shell;
    WaylandClient terminal(layer->windows, "foot", shell.arguments(), "foot");
    ASSERT_NE(terminal.window(), FocusedProgram::noWindow);

    layer->program.selectAll();
    layer->program.copySelection([](const std::string&) {});
    layer->pasteboard.setString("Übersetzung");
    ASSERT_TRUE(layer->program.paste(terminal.window(), "Übersetzung"));
    EXPECT_TRUE(shell.typed("Übersetzung")) << "Ctrl+Shift+V did not paste into the program";
    // Room for a stray Ctrl+C to reach the program.
    spinFor(300ms);
    EXPECT_FALSE(shell.interrupted()) << "the program in the terminal got Ctrl+C";

    layer->keyboard.chord({XKB_KEY_Control_L, XKB_KEY_c});
    EXPECT_TRUE(shell.interruptedSoon()) << "our keys do not reach foot at all";
}

// A terminal without a copy key gets none: its highlighted text is read.
TEST(Terminal, PrimaryOnlyTerminalsAreReadNotTyped)
{
    ASSERT_EQ(runTool("wl-copy", {"--primary"}, "hervorgehoben").exitCode, 0);
    TerminalShell shell;
    // foot under the app_id of a terminal on the list without a safe copy key.
    WaylandClient terminal(layer->windows, "foot", QStringList{"--app-id=xterm"} + shell.arguments(), "xterm");
    ASSERT_NE(terminal.window(), FocusedProgram::noWindow);
    std::optional<std::string> delivered;
    EXPECT_EQ(layer->program.copySelection([&](const std::string& text) { delivered = text; }),
        FocusedProgram::CopyRoute::Direct);
    EXPECT_FALSE(delivered) << "delivered before the call returned";
    EXPECT_TRUE(spinUntil([&] { return delivered.has_value(); }, 2s));
    EXPECT_EQ(delivered, "hervorgehoben");

    // An abandoned copy is never delivered.
    delivered.reset();
    layer->program.copySelection([&](const std::string& text) { delivered = text; });
    layer->program.abandonCopies();
    // Room for an abandoned copy to be delivered after all.
    spinFor(200ms);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(shell.interrupted());
}

// xterm under XWayland pastes the primary selection on Shift+Insert: the
// translation goes there as well, and what the user had highlighted comes back
// once xterm has read it.
TEST(Terminal, XtermUnderXwaylandPastesTheTextAndThePrimarySelectionComesBack)
{
    const auto display = runningSway()->xwaylandDisplay();
    ASSERT_FALSE(display.isEmpty()) << "sway runs no XWayland";
    ScopedEnvironment environment;
    environment.set("DISPLAY", display.toStdString());
    TerminalShell shell;
    shell.shareWithEveryone();
    const auto xterm = SwaySession::asSwaysUser("xterm", QStringList{"-e"} + shell.arguments());
    WaylandClient terminal(layer->windows, xterm.first(), xterm.mid(1), "XTerm");
    ASSERT_NE(terminal.window(), FocusedProgram::noWindow);
    ASSERT_TRUE(layer->program.isTerminal(terminal.window()));

    ASSERT_EQ(runTool("wl-copy", {"--primary"}, "Guten Morgen").exitCode, 0);
    ASSERT_TRUE(spinUntil([&] { return layer->pasteboard.primaryText() == "Guten Morgen"; }, 2s));
    layer->pasteboard.setString("Good morning");
    ASSERT_TRUE(layer->program.paste(terminal.window(), "Good morning"));
    EXPECT_TRUE(shell.typed("Good morning")) << "xterm pasted what was highlighted before";
    EXPECT_TRUE(spinUntil([&] { return layer->pasteboard.primaryText() == "Guten Morgen"; }, 3s))
        << "the primary selection the user had did not come back";
    EXPECT_EQ(layer->pasteboard.string(), "Good morning") << "the clipboard keeps the translation";
}

} // namespace

CompositorTests parlivo::test::compositorTests(int, char**)
{
    static std::unique_ptr<Layer> wayland;
    return {.compositor = "sway",
        .swayConfig = "xwayland enable",
        .setUp =
            [] {
                wayland = std::make_unique<Layer>();
                layer = wayland.get();
                const bool complete
                    = wayland->keyboard.available() && wayland->windows.available() && wayland->pasteboard.available();
                return complete ? QString() : QString("the compositor lacks what the tests need");
            },
        .tearDown = [] { wayland.reset(); }};
}
