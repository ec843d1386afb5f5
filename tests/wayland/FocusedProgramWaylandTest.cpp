// Select all, copy and paste for real Wayland programs on a headless sway:
// mousepad (GTK on its Wayland backend) and the foot terminal, with our own
// virtual keyboard, the window list and the clipboard over data-control.
#include "platform/linux/QtMainQueue.h"
#include "platform/wayland/DataControlPasteboard.h"
#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/UsKeyboard.h"
#include "platform/wayland/VirtualKeyboard.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandFocusKeeper.h"
#include "platform/wayland/WaylandFocusedProgram.h"

#include "SwaySession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <xkbcommon/xkbcommon-keysyms.h>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

struct Layer {
    WaylandConnection connection;
    QtMainQueue mainQueue;
    DataControlPasteboard pasteboard{connection};
    wayland::UsKeyboard keymap;
    wayland::VirtualKeyboard keyboard{connection, keymap};
    wayland::ForeignToplevels windows{connection};
    WaylandFocusedProgram program{mainQueue, keyboard, windows, pasteboard};
    WaylandFocusKeeper keeper{windows};
};

Layer* layer = nullptr;

// A program on the test's sway, gone with the object.
class Program {
public:
    Program(const QString& program, const QStringList& arguments, const QString& appId)
    {
        // A home of its own: no settings or crashed sessions of earlier runs
        // (mousepad would ask to restore one), and no accessibility bus left
        // running behind it.
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            environment.remove(variable);
        environment.insert("NO_AT_BRIDGE", "1");
        environment.insert("GDK_BACKEND", "wayland");
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(program, arguments);
        process_.waitForStarted(5000);
        // Up when its window is the active one under its app_id.
        spinUntil(
            [&] {
                const auto active = layer->windows.activeWindow();
                if (active && layer->windows.appIdOf(*active) == appId.toStdString())
                    window_ = *active;
                return window_ != FocusedProgram::noWindow;
            },
            20s);
    }
    ~Program()
    {
        process_.terminate();
        if (!process_.waitForFinished(2000))
            process_.kill();
        process_.waitForFinished(2000);
    }
    FocusedProgram::Window window() const { return window_; }

private:
    QTemporaryDir home_;
    QProcess process_;
    FocusedProgram::Window window_ = FocusedProgram::noWindow;
};

// The text the focused program copies, through the clipboard.
std::optional<std::string> copiedText()
{
    const auto before = layer->pasteboard.changeCount();
    const auto route = layer->program.copySelection([](const std::string&) {});
    if (route != FocusedProgram::CopyRoute::Clipboard)
        return std::nullopt;
    if (!spinUntil([&] { return layer->pasteboard.changeCount() != before; }, 2s))
        return std::nullopt;
    return layer->pasteboard.string();
}

TEST(Editor, SelectAllCopyAndPasteReachMousepad)
{
    QTemporaryDir directory;
    const QString file = directory.filePath("text.txt");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Guten Morgen, schöne Welt");
    }
    Program editor("dbus-run-session", {"--", "mousepad", file}, "mousepad");
    ASSERT_NE(editor.window(), FocusedProgram::noWindow);
    EXPECT_EQ(layer->program.focusedWindow(), editor.window());
    // GTK takes its first keys only once its window has settled.
    spinUntil([] { return false; }, 500ms);

    layer->program.selectAll();
    EXPECT_EQ(copiedText(), "Guten Morgen, schöne Welt");

    layer->pasteboard.setString("Good morning");
    ASSERT_TRUE(layer->program.paste(editor.window(), "Good morning"));
    spinUntil([] { return false; }, 300ms);
    layer->program.selectAll();
    EXPECT_EQ(copiedText(), "Good morning") << "the paste did not replace the selection";
}

TEST(Editor, PasteGivesTheWindowTheKeyboardFirst)
{
    QTemporaryDir directory;
    const QString file = directory.filePath("text.txt");
    QFile(file).open(QIODevice::WriteOnly);
    Program editor("dbus-run-session", {"--", "mousepad", file}, "mousepad");
    ASSERT_NE(editor.window(), FocusedProgram::noWindow);
    layer->keeper.remember();
    spinUntil([] { return false; }, 500ms);
    {
        // Another window takes the keyboard, as the card does.
        Program other("foot", {"sh"}, "foot");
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
    spinUntil([] { return false; }, 500ms);
    layer->program.selectAll();
    EXPECT_EQ(copiedText(), "eingefügt");
    EXPECT_FALSE(layer->program.paste(FocusedProgram::noWindow, "nothing"));
}

// foot gets Ctrl+Shift+C and Ctrl+Shift+V; the program running in it never
// sees Ctrl+C. Plain Ctrl+C at the end shows the keys reach it at all.
TEST(Terminal, FootGetsItsOwnKeysAndTheProgramInItRunsOn)
{
    QTemporaryDir directory;
    const QString interrupted = directory.filePath("interrupted");
    const QString typed = directory.filePath("typed");
    const QString script = QString("trap 'touch %1' INT; stty -icanon; cat > %2; sleep 60").arg(interrupted, typed);
    Program terminal("foot", {"sh", "-c", script}, "foot");
    ASSERT_NE(terminal.window(), FocusedProgram::noWindow);
    spinUntil([] { return false; }, 500ms);

    layer->program.selectAll();
    layer->program.copySelection([](const std::string&) {});
    layer->pasteboard.setString("Übersetzung");
    ASSERT_TRUE(layer->program.paste(terminal.window(), "Übersetzung"));
    EXPECT_TRUE(spinUntil(
        [&] {
            QFile in(typed);
            return in.open(QIODevice::ReadOnly) && in.readAll() == "Übersetzung";
        },
        3s))
        << "Ctrl+Shift+V did not paste into the program";
    spinUntil([] { return false; }, 300ms);
    EXPECT_FALSE(QFile::exists(interrupted)) << "the program in the terminal got Ctrl+C";

    layer->keyboard.chord({XKB_KEY_Control_L, XKB_KEY_c});
    EXPECT_TRUE(spinUntil([&] { return QFile::exists(interrupted); }, 3s)) << "our keys do not reach foot at all";
}

// A terminal without a copy key gets none: its highlighted text is read.
TEST(Terminal, PrimaryOnlyTerminalsAreReadNotTyped)
{
    ASSERT_EQ(runTool("wl-copy", {"--primary"}, "hervorgehoben").exitCode, 0);
    QTemporaryDir directory;
    const QString interrupted = directory.filePath("interrupted");
    // foot under the app_id of a terminal on the list without a safe copy key.
    Program terminal(
        "foot", {"--app-id=xterm", "sh", "-c", QString("trap 'touch %1' INT; sleep 60").arg(interrupted)}, "xterm");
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
    spinUntil([] { return false; }, 200ms);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(QFile::exists(interrupted));
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    SwaySession sway;
    if (!sway.running()) {
        std::fprintf(stderr, "no headless sway\n");
        return 1;
    }
    QCoreApplication application(argc, argv);
    Layer wayland;
    layer = &wayland;
    if (!wayland.keyboard.available() || !wayland.windows.available() || !wayland.pasteboard.available()) {
        std::fprintf(stderr, "the compositor lacks what the tests need\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
