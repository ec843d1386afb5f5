#include "ClipboardDump.h"
#include "DesktopSession.h"
#include "ScopedServices.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/x11/Terminals.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11FocusedProgram.h"
#include "platform/x11/X11Keyboard.h"
#include "platform/x11/X11ModifierState.h"
#include "platform/x11/X11Pasteboard.h"
#include "platform/x11/XTestTypingAccess.h"
#include "selection/GrabSelection.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using parlivo::test::clipboardTextSeenByXclip;
using parlivo::test::runTool;
using parlivo::test::spinFor;
using parlivo::test::spinUntil;
using Flag = parlivo::KeyModifier;
using Clock = std::chrono::steady_clock;

namespace {

const QByteArray usersClipboard = "the user's clipboard, kept";

bool xdotool(const QStringList& arguments)
{
    return runTool("xdotool", arguments).has_value();
}

// The real services of the running program, on this test's private desktop.
class LinuxDesktop : public ::testing::Test {
protected:
    LinuxDesktop()
    {
        scoped->mainQueue = &mainQueue;
        scoped->pasteboard = &pasteboard;
        scoped->focusedProgram = &program;
        scoped->modifierState = &modifiers;
        scoped->typingAccess = &permission;
    }

    struct Outcome {
        std::optional<std::string> text;
        std::chrono::milliseconds after;
        bool clipboardUnanswered;
    };

    // One capture on the real main loop; nothing when it did not finish.
    std::optional<Outcome> capture()
    {
        std::optional<Outcome> outcome;
        const auto start = Clock::now();
        parlivo::grabSelection([&](const parlivo::Captured& captured) {
            outcome
                = Outcome{captured.text, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start),
                    captured.clipboardUnanswered};
        });
        spinUntil([&] { return outcome.has_value(); }, 15s);
        return outcome;
    }

    parlivo::test::ScopedServices scoped;
    parlivo::QtMainQueue mainQueue;
    parlivo::X11Pasteboard pasteboard;
    parlivo::X11FocusedProgram program;
    parlivo::X11ModifierState modifiers;
    parlivo::XTestTypingAccess permission;
    parlivo::test::DesktopSession session;
};

TEST(TerminalKind, RecognisesTerminalsByEitherPartOfTheirWindowClass)
{
    using parlivo::TerminalKind;
    struct Case {
        const char* instance;
        const char* className;
        TerminalKind kind;
    };
    const Case cases[] = {
        {"xterm", "XTerm", TerminalKind::PrimaryOnly},
        {"uxterm", "UXTerm", TerminalKind::PrimaryOnly},
        {"urxvt", "URxvt", TerminalKind::PrimaryOnly},
        {"gnome-terminal-server", "Gnome-terminal", TerminalKind::ShiftShortcuts},
        {"konsole", "konsole", TerminalKind::ShiftShortcuts},
        {"xfce4-terminal", "Xfce4-terminal", TerminalKind::ShiftShortcuts},
        {"tilix", "Tilix", TerminalKind::ShiftShortcuts},
        {"terminator", "Terminator", TerminalKind::ShiftShortcuts},
        {"Alacritty", "Alacritty", TerminalKind::ShiftShortcuts},
        {"kitty", "kitty", TerminalKind::ShiftShortcuts},
        {"lxterminal", "Lxterminal", TerminalKind::ShiftShortcuts},
        {"mate-terminal", "Mate-terminal", TerminalKind::ShiftShortcuts},
        {"qterminal", "qterminal", TerminalKind::ShiftShortcuts},
        {"st-256color", "st-256color", TerminalKind::ShiftShortcuts},
        {"foot", "foot", TerminalKind::ShiftShortcuts},
        {"footclient", "footclient", TerminalKind::ShiftShortcuts},
        {"org.wezfurlong.wezterm", "org.wezfurlong.wezterm", TerminalKind::ShiftShortcuts},
        {"mousepad", "Mousepad", TerminalKind::NotATerminal},
        {"featherpad", "FeatherPad", TerminalKind::NotATerminal},
        {"xtermish", "Editor", TerminalKind::NotATerminal},
        {"", "", TerminalKind::NotATerminal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        EXPECT_EQ(parlivo::terminalKind(c.instance, c.className), c.kind);
    }
}

TEST(TerminalKind, APseudoTerminalMasterAmongTheOpenFilesMakesATerminal)
{
    QProcess child;
    child.start("sleep", {"30"});
    ASSERT_TRUE(child.waitForStarted());
    EXPECT_FALSE(parlivo::holdsPseudoTerminalMaster(static_cast<pid_t>(child.processId())))
        << "a process on a pipe is no terminal";
    child.kill();
    child.waitForFinished();
    EXPECT_FALSE(parlivo::holdsPseudoTerminalMaster(static_cast<pid_t>(child.processId()))) << "a process gone";

    EXPECT_FALSE(parlivo::holdsPseudoTerminalMaster(::getpid()));
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    EXPECT_TRUE(parlivo::holdsPseudoTerminalMaster(::getpid()));
    ::close(master);
    EXPECT_FALSE(parlivo::holdsPseudoTerminalMaster(::getpid()));
}

TEST_F(LinuxDesktop, ModifierStateReadsThePhysicallyHeldKeys)
{
    struct Case {
        const char* name;
        QStringList keys;
        parlivo::KeyModifiers held;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"Shift", {"Shift_L"}, Flag::Shift},
        {"right Ctrl", {"Control_R"}, Flag::Control},
        {"Alt", {"Alt_L"}, Flag::Alt},
        {"Super", {"Super_L"}, Flag::Super},
        {"the default shortcut's modifiers", {"Control_L", "Alt_L", "Super_L"},
            Flag::Control | Flag::Alt | Flag::Super},
        {"Caps Lock held", {"Caps_Lock"}, {}},
        {"Num Lock held", {"Num_Lock"}, {}},
        // The shortcut's own key keeps our grab active: it must hold the copy back.
        {"a letter key", {"t"}, Flag::Control},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.keys.isEmpty()) {
            ASSERT_TRUE(xdotool(QStringList{"keydown"} + c.keys));
        }
        EXPECT_EQ(modifiers.heldModifiers(), c.held);
        if (!c.keys.isEmpty()) {
            ASSERT_TRUE(xdotool(QStringList{"keyup"} + c.keys));
        }
        // Caps Lock and Num Lock toggle on press; put them back off.
        if (c.keys == QStringList{"Caps_Lock"} || c.keys == QStringList{"Num_Lock"}) {
            ASSERT_TRUE(xdotool({"key", c.keys[0]}));
        }
        EXPECT_EQ(modifiers.heldModifiers(), parlivo::KeyModifiers());
    }

    // Locks switched on but not held are no held keys.
    ASSERT_TRUE(xdotool({"key", "Caps_Lock", "Num_Lock"}));
    EXPECT_EQ(modifiers.heldModifiers(), parlivo::KeyModifiers());
    ASSERT_TRUE(xdotool({"key", "Caps_Lock", "Num_Lock"}));
}

TEST_F(LinuxDesktop, ReadingTheKeysLeavesNoAnswerQueuedInTheConnection)
{
    const auto heapInUse = [] { return static_cast<long long>(::mallinfo2().uordblks); };
    for (int i = 0; i < 20; ++i)
        modifiers.heldModifiers();
    const auto before = heapInUse();
    // Each read asks for the whole keyboard mapping (some 10 KB); one left
    // uncollected stays in the connection's queue until it closes.
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(modifiers.heldModifiers(), parlivo::KeyModifiers());
    EXPECT_LT(heapInUse() - before, 256 * 1024);
}

TEST_F(LinuxDesktop, PermissionIsGrantedWhenTheServerOffersXTest)
{
    EXPECT_TRUE(permission.canSendKeys());
    EXPECT_TRUE(permission.askToSendKeys());
}

// A real GTK editor holding selected text.
class EditorCapture : public LinuxDesktop {
protected:
    static constexpr const char* text = "Grüße aus Prag,\nzweite Zeile – mit Gedankenstrich";

    void SetUp() override
    {
        ASSERT_TRUE(directory.isValid());
        QFile file(directory.filePath("note.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        auto shown = session.startWindow("mousepad", {file.fileName()}, "mousepad");
        ASSERT_TRUE(shown) << "mousepad showed no window";
        window = *shown;
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", window}));
        ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+a"}));
        ASSERT_TRUE(session.ownClipboardWithXclip(usersClipboard));
    }

    QTemporaryDir directory;
    QString window;
};

TEST_F(EditorCapture, WaitsForModifiersHeldAtTheCallAndKeepsTheClipboard)
{
    ASSERT_TRUE(xdotool({"keydown", "Control_L", "Alt_L", "Super_L"}));
    QTimer::singleShot(400ms, [] { QProcess::startDetached("xdotool", {"keyup", "Super_L", "Alt_L", "Control_L"}); });

    const auto outcome = capture();

    ASSERT_TRUE(outcome) << "the capture never finished";
    EXPECT_EQ(outcome->text, text);
    EXPECT_GE(outcome->after, 400ms);
    EXPECT_LT(outcome->after, 2000ms);
    EXPECT_EQ(clipboardTextSeenByXclip(), usersClipboard.toStdString());
    EXPECT_EQ(modifiers.heldModifiers(), parlivo::KeyModifiers());
}

TEST_F(EditorCapture, CopiesAfterTheLimitWhileTheWholeShortcutIsStillHeld)
{
    // Our own passive grab of the shortcut, as the hot-key registration makes it.
    auto* connection = parlivo::qtX11Connection();
    const auto t = parlivo::X11Keyboard(connection).keyFor(XK_t);
    ASSERT_TRUE(t);
    const std::uint16_t shortcutModifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
    xcb_grab_key(connection, 1, parlivo::rootWindow(connection), shortcutModifiers, *t, XCB_GRAB_MODE_ASYNC,
        XCB_GRAB_MODE_ASYNC);
    xcb_flush(connection);
    ASSERT_TRUE(xdotool({"keydown", "Control_L", "Alt_L", "Super_L", "t"}));

    const auto outcome = capture();
    ASSERT_TRUE(xdotool({"keyup", "t", "Super_L", "Alt_L", "Control_L"}));
    xcb_ungrab_key(connection, *t, parlivo::rootWindow(connection), shortcutModifiers);
    xcb_flush(connection);

    ASSERT_TRUE(outcome) << "the capture never finished";
    EXPECT_EQ(outcome->text, text);
    EXPECT_GE(outcome->after, 2000ms);
    EXPECT_EQ(clipboardTextSeenByXclip(), usersClipboard.toStdString());
    EXPECT_EQ(modifiers.heldModifiers(), parlivo::KeyModifiers()) << "a key stayed down";
    // Nothing reached the editor but the copy: the selection is still whole.
    const auto again = capture();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, text);
}

TEST_F(EditorCapture, BackToBackCapturesBothDeliverAndKeepTheClipboard)
{
    std::vector<std::optional<std::string>> texts;
    parlivo::grabSelection([&](const parlivo::Captured& copied) { texts.push_back(copied.text); });
    parlivo::grabSelection([&](const parlivo::Captured& copied) { texts.push_back(copied.text); });
    ASSERT_TRUE(spinUntil([&] { return texts.size() == 2; }, 15s));

    EXPECT_EQ(texts[0], text);
    EXPECT_EQ(texts[1], text);
    EXPECT_EQ(clipboardTextSeenByXclip(), usersClipboard.toStdString());
}

// The clipboard held by owners of our own that are slow or do not answer, the
// selection in a real editor.
class HostileClipboard : public EditorCapture {
protected:
    // The clipboard as another program receives it, target by target.
    static std::vector<parlivo::test::ServedTarget> served()
    {
        const auto dump = runTool(PARLIVO_CLIPBOARD_PEER, {"dump"});
        return dump ? parlivo::test::parseClipboardDump(dump->toUtf8()) : std::vector<parlivo::test::ServedTarget>{};
    }

    void ownerServes(const QStringList& arguments)
    {
        owner.start(PARLIVO_CLIPBOARD_PEER, QStringList{"serve"} + arguments);
        ASSERT_TRUE(spinUntil(
            [&] {
                owner.waitForReadyRead(5);
                return owner.canReadLine() && owner.readLine().startsWith("ready");
            },
            10s));
    }

    void TearDown() override
    {
        owner.kill();
        owner.waitForFinished();
    }

    QProcess owner;
};

TEST_F(HostileClipboard, ASlowOwnersClipboardIsServedAsBeforeAfterTheCapture)
{
    QFile latin1(directory.filePath("latin1"));
    ASSERT_TRUE(latin1.open(QIODevice::WriteOnly));
    latin1.write("caf\xe9");
    latin1.close();
    ownerServes({"--target", "UTF8_STRING", "--bytes", "the user's", "--target", "TEXT", "--type", "STRING", "--file",
        latin1.fileName(), "--target", "x-integer", "--type", "INTEGER", "--format", "32", "--bytes", "abcdefgh",
        "--target", "", "--bytes", "no name", "--target", "image/png", "--delay", "1300", "--bytes", "png", "--target",
        "image/jpeg", "--bytes", "another picture", "--target", "PIXMAP", "--type", "PIXMAP", "--format", "32",
        "--bytes", "\x01\x02\x03\x04"});
    const auto before = served();
    ASSERT_EQ(before.size(), 7u);

    const auto outcome = capture();

    ASSERT_TRUE(outcome) << "the capture never finished";
    EXPECT_EQ(outcome->text, text);
    EXPECT_EQ(served(), before);
}

// No copy may replace a clipboard that could not be saved: the editor's own
// highlighted text (PRIMARY) is read instead, and only where PRIMARY is
// another program's does the capture give up.
TEST_F(HostileClipboard, AnOwnerThatDoesNotAnswerKeepsItsClipboardAndTheHighlightIsReadInstead)
{
    ownerServes({"--target", "UTF8_STRING", "--bytes", "readable", "--target", "text/html", "--never", "--bytes",
        "<b>unreadable</b>"});
    const auto ownerBefore = runTool(PARLIVO_CLIPBOARD_PEER, {"owner"});

    const auto outcome = capture();

    ASSERT_TRUE(outcome) << "the capture never finished";
    EXPECT_FALSE(outcome->clipboardUnanswered);
    EXPECT_EQ(outcome->text, text);
    EXPECT_LT(outcome->after, 3500ms);
    // No copy was asked for: the editor never took the clipboard.
    EXPECT_EQ(runTool(PARLIVO_CLIPBOARD_PEER, {"owner"}), ownerBefore);

    // PRIMARY taken by another program: nothing of the editor's to read.
    QProcess primary;
    primary.start("xclip", {"-selection", "primary", "-loops", "1"});
    ASSERT_TRUE(primary.waitForStarted());
    primary.write("someone else's highlight");
    primary.closeWriteChannel();
    ASSERT_TRUE(spinUntil(
        [] {
            return runTool("xclip", {"-selection", "primary", "-o"}, {}, 2s) == "someone else's highlight";
        },
        5s));
    const auto again = capture();
    ASSERT_TRUE(again) << "the capture never finished";
    EXPECT_TRUE(again->clipboardUnanswered);
    EXPECT_EQ(again->text, std::nullopt);
    EXPECT_EQ(runTool(PARLIVO_CLIPBOARD_PEER, {"owner"}), ownerBefore);
    // Room for the owner to be told it lost the clipboard.
    spinFor(200ms);
    EXPECT_FALSE(owner.readAll().contains("lost"));
    primary.kill();
    primary.waitForFinished();
}

TEST_F(EditorCapture, SelectAllAndPasteReachTheEditor)
{
    ASSERT_TRUE(session.ownClipboardWithXclip("pasted over everything"));
    program.selectAll();
    EXPECT_FALSE(program.isTerminal(program.focusedWindow()));
    ASSERT_TRUE(program.paste(program.focusedWindow(), "pasted over everything"));

    // The editor fetches what it pastes from the clipboard's owner some time
    // later, and then marks the document as changed in its title.
    ASSERT_TRUE(spinUntil(
        [&] {
            return runTool("xdotool", {"getwindowname", window}).value_or("").startsWith('*');
        },
        10s))
        << "nothing was pasted";
    program.selectAll();
    const auto outcome = capture();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, "pasted over everything");
    EXPECT_EQ(clipboardTextSeenByXclip(), "pasted over everything");
}

// Another X client that takes the keyboard from `editor` and gives it back
// every two milliseconds, as a window that grabs the focus while the user
// works, and counts the keys that reach its own window.
class KeyboardThief {
public:
    explicit KeyboardThief(xcb_window_t editor)
        : thread_([this, editor] { run(editor); })
    {
        spinUntil([this] { return ready_.load(); }, 5s);
    }
    ~KeyboardThief()
    {
        stop_ = true;
        thread_.join();
    }
    KeyboardThief(const KeyboardThief&) = delete;
    KeyboardThief& operator=(const KeyboardThief&) = delete;

    bool ready() const { return ready_; }
    int keys() const { return keys_; }
    int thefts() const { return thefts_; }

private:
    void run(xcb_window_t editor)
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t own = xcb_generate_id(c);
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_KEY_PRESS};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, own, screen->root, 0, 0, 40, 40, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            screen->root_visual, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(c, own);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        ready_ = true;
        bool taken = false;
        while (!stop_) {
            taken = !taken;
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, taken ? own : editor, XCB_CURRENT_TIME);
            xcb_flush(c);
            if (taken)
                ++thefts_;
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
                    ++keys_;
                free(event);
            }
            std::this_thread::sleep_for(2ms);
        }
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, editor, XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
    }

    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::atomic<int> keys_{0};
    std::atomic<int> thefts_{0};
    std::thread thread_;
};

// A window that takes the keyboard between the look at the focus and the
// keys must not get them: in none of ten pastes.
TEST_F(EditorCapture, AWindowTakingTheKeyboardJustBeforeThePasteGetsNoKey)
{
    const auto editor = program.focusedWindow();
    ASSERT_NE(editor, parlivo::FocusedProgram::noWindow);
    int pasted = 0;
    int keys = 0;
    {
        KeyboardThief thief(static_cast<xcb_window_t>(editor));
        ASSERT_TRUE(thief.ready());
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (program.paste(editor, "pasted"))
                ++pasted;
            // The pastes spread over the thefts.
            spinFor(50ms);
        }
        // Room for the last keys to reach the thief.
        spinFor(200ms);
        keys = thief.keys();
        std::printf(
            "[ figures  ] %d thefts, %d of 10 pastes sent, %d keys reached the thief\n", thief.thefts(), pasted, keys);
    }
    EXPECT_EQ(keys, 0) << "the paste's keys went to the window that took the keyboard";
    EXPECT_GT(pasted, 0) << "the editor never had the keyboard at the keys";
}

// A terminal emulator from the distribution, and how we should find it:
// known by name, or only by the pseudo-terminal its process holds.
struct Terminal {
    const char* name;
    QString program;
    QStringList options; // up to the option that runs a command, which comes last
    QString windowClass;
    bool readThroughPrimary; // no key for the copy: PRIMARY is read
};

void PrintTo(const Terminal& terminal, std::ostream* out)
{
    *out << terminal.name;
}

class TerminalCapture : public LinuxDesktop, public ::testing::WithParamInterface<Terminal> {
protected:
    // Starts the terminal running `script` (sh), activated; its window id.
    std::optional<QString> startRunning(const QString& script)
    {
        const auto path = directory.filePath("run.sh");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return std::nullopt;
        file.write(("#!/bin/sh\n" + script + "\n").toUtf8());
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        const auto& terminal = GetParam();
        auto window = session.startWindow(terminal.program, terminal.options + QStringList{path}, terminal.windowClass);
        if (window && !xdotool({"windowactivate", "--sync", *window}))
            return std::nullopt;
        return window;
    }

    // The process the script became, once it runs.
    std::optional<qint64> runningProgram(const QString& name)
    {
        std::vector<qint64> found;
        spinUntil([&] { return !(found = parlivo::test::childProcesses(session.lastProcessId(), name)).empty(); }, 10s);
        if (found.empty())
            return std::nullopt;
        return found.front();
    }

    bool highlightWordAt(const QString& window, const char* word)
    {
        return xdotool({"mousemove", "--window", window, "20", "60", "click", "--repeat", "2", "--delay", "80", "1"})
            && spinUntil(
                [&] {
                    return runTool("xclip", {"-selection", "primary", "-o"}) == QString(word);
                },
                5s);
    }

    static bool alive(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0; }

    QTemporaryDir directory;
};

TEST_P(TerminalCapture, CapturesTheHighlightedTextWithoutInterruptingTheProgram)
{
    const auto window = startRunning("for i in 1 2 3 4 5 6 7 8 9 10; do echo parlivoword; done; exec sleep 300");
    ASSERT_TRUE(window) << GetParam().name << " showed no window";
    const auto sleeping = runningProgram("sleep");
    ASSERT_TRUE(sleeping);
    ASSERT_TRUE(highlightWordAt(*window, "parlivoword")) << "no word highlighted";
    ASSERT_TRUE(session.ownClipboardWithXclip(usersClipboard));
    const auto changesBefore = pasteboard.changeCount();

    const auto outcome = capture();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, "parlivoword");
    EXPECT_EQ(clipboardTextSeenByXclip(), usersClipboard.toStdString());
    // Read through PRIMARY, the clipboard's owner never changed at all.
    EXPECT_EQ(pasteboard.changeCount() == changesBefore, GetParam().readThroughPrimary);
    spinFor(300ms); // room for a stray interrupt to land
    EXPECT_TRUE(alive(*sleeping)) << "the program in the terminal was stopped";
}

TEST_P(TerminalCapture, NothingHighlightedThereIsNothingCapturedWhateverElseIsHighlighted)
{
    const auto window = startRunning("exec sleep 300");
    ASSERT_TRUE(window) << GetParam().name << " showed no window";
    const auto sleeping = runningProgram("sleep");
    ASSERT_TRUE(sleeping);
    // A word highlighted earlier in another program: PRIMARY is that program's.
    ASSERT_TRUE(runTool("sh", {"-c", "printf 'elsewhere' | xclip -selection primary -i -loops 10 &"}));
    ASSERT_TRUE(spinUntil(
        [] {
            return runTool("xclip", {"-selection", "primary", "-o"}) == QString("elsewhere");
        },
        5s));
    ASSERT_TRUE(session.ownClipboardWithXclip(usersClipboard));

    const auto outcome = capture();

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, std::nullopt);
    EXPECT_EQ(clipboardTextSeenByXclip(), usersClipboard.toStdString());
    EXPECT_TRUE(alive(*sleeping)) << "the program in the terminal was stopped";
}

TEST_P(TerminalCapture, PastesWithItsOwnKeysOnlyIntoItsWindowAndSendsNoSelectAll)
{
    // The terminal's input byte for byte, as many bytes as the paste has: a
    // Ctrl+A would arrive in it as \x01. One line without a line break, as a
    // terminal asks for confirmation before pasting several lines.
    const QByteArray pasted = "pasted into the terminal";
    const auto count = QString::number(pasted.size());
    const auto received = directory.filePath("line");
    const auto window
        = startRunning("stty -icanon min " + count + "; head -c " + count + " > '" + received + "'; exec sleep 300");
    ASSERT_TRUE(window) << GetParam().name << " showed no window";
    ASSERT_TRUE(session.ownClipboardWithXclip("something selected earlier"));
    ASSERT_TRUE(
        xdotool({"mousemove", "--window", *window, "20", "60", "click", "--repeat", "2", "--delay", "80", "1"}));
    const auto terminalWindow = program.focusedWindow();
    ASSERT_NE(terminalWindow, parlivo::FocusedProgram::noWindow);

    // As the card's Replace does it: the translation on the clipboard, then the
    // paste, from wherever the keyboard went meanwhile.
    pasteboard.setString(pasted.toStdString());
    program.selectAll();
    auto* connection = parlivo::qtX11Connection();
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_NONE, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    ASSERT_EQ(program.focusedWindow(), parlivo::FocusedProgram::noWindow);
    EXPECT_TRUE(program.isTerminal(terminalWindow)) << "Replace would paste a trailing line break into it";
    ASSERT_TRUE(program.paste(terminalWindow, pasted.toStdString()));

    QFile line(received);
    ASSERT_TRUE(spinUntil([&] { return line.size() == pasted.size(); }, 10s)) << "nothing was pasted";
    ASSERT_TRUE(line.open(QIODevice::ReadOnly));
    EXPECT_EQ(line.readAll().toStdString(), pasted.toStdString());
    EXPECT_TRUE(runningProgram("sleep")) << "the program in the terminal was stopped";
}

TEST_F(LinuxDesktop, APausedTerminalsLateAnswerNeverReachesTheClipboard)
{
    const QStringList command{"sh", "-c", "for i in 1 2 3 4 5 6 7 8 9 10; do echo parlivoword; done; exec sleep 300"};
    const auto window = session.startWindow("xterm", QStringList{"-geometry", "60x15+10+10", "-e"} + command, "xterm");
    ASSERT_TRUE(window);
    const auto terminal = session.lastProcessId();
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", *window}));
    ASSERT_TRUE(
        xdotool({"mousemove", "--window", *window, "20", "60", "click", "--repeat", "2", "--delay", "80", "1"}));
    ASSERT_TRUE(spinUntil(
        [] {
            return runTool("xclip", {"-selection", "primary", "-o"}) == QString("parlivoword");
        },
        5s));
    ASSERT_TRUE(session.ownClipboardWithXclip(usersClipboard));
    const auto changesBefore = pasteboard.changeCount();

    ASSERT_EQ(::kill(static_cast<pid_t>(terminal), SIGSTOP), 0);
    const auto outcome = capture();
    ASSERT_EQ(::kill(static_cast<pid_t>(terminal), SIGCONT), 0);
    // The terminal now answers the request it was sent while paused.
    spinFor(1500ms);

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, std::nullopt);
    EXPECT_GE(outcome->after, 1900ms);
    EXPECT_EQ(pasteboard.changeCount(), changesBefore) << "something wrote to the clipboard";
    EXPECT_EQ(clipboardTextSeenByXclip(), usersClipboard.toStdString());
    // And the next capture gets what is highlighted, not the stale answer's leftovers.
    const auto again = capture();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, "parlivoword");
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalCapture,
    ::testing::Values(Terminal{"Xterm", "xterm", {"-geometry", "60x15+10+10", "-e"}, "xterm", true},
        Terminal{"Xfce4Terminal", "xfce4-terminal",
            {"--disable-server", "--hide-menubar", "--hide-toolbar", "--geometry", "60x15+10+10", "-x"},
            "xfce4-terminal", false},
        Terminal{"Lxterminal", "lxterminal", {"--no-remote", "-e"}, "lxterminal", false},
        // Neither is on our list: each is known by its pseudo-terminal.
        Terminal{"Sakura", "sakura", {"-x"}, "sakura", true}, Terminal{"Termit", "termit", {"-e"}, "termit", true},
        // Its windows call themselves xterm.
        Terminal{"Mlterm", "mlterm", {"-e"}, "mlterm", true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
