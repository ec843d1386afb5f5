// The built program from the outside, on a private desktop: openbox, a tray
// host, a real editor, a real keyring holding a stand-in key and the DeepL
// stand-in over TLS. Keys are pressed with xdotool; what the program does is
// read off the X server (windows, their names, the clipboard) and off the
// editor's saved file.
#include "DesktopSession.h"
#include "RoadHome.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>

using namespace std::chrono_literals;
using namespace parlivo::test;

namespace {

const QString shortcut = "ctrl+alt+super+t";
// The second editor's text, and the stand-in's English for it.
const QByteArray otherGerman = "Ich möchte bitte eine Tasse Kaffee und ein Stück Kuchen bestellen.";
const QString otherEnglish = "I would like to order a cup of coffee and a piece of cake, please.";

std::optional<QString> xdotool(const QStringList& arguments)
{
    const auto output = runTool("xdotool", arguments);
    return output ? std::optional(output->trimmed()) : std::nullopt;
}

struct Window {
    QString id;
    QRect frame;
    QString name;
};

// The program's windows on screen.
std::vector<Window> programWindows()
{
    std::vector<Window> windows;
    const auto ids = xdotool({"search", "--onlyvisible", "--class", "Parlivo"});
    if (!ids)
        return windows;
    static const QRegularExpression position(R"(Position: (-?\d+),(-?\d+))");
    static const QRegularExpression size(R"(Geometry: (\d+)x(\d+))");
    for (const QString& id : ids->split('\n', Qt::SkipEmptyParts)) {
        const auto geometry = xdotool({"getwindowgeometry", id});
        if (!geometry)
            continue;
        const auto at = position.match(*geometry);
        const auto extent = size.match(*geometry);
        if (!at.hasMatch() || !extent.hasMatch())
            continue;
        windows.push_back({id,
            QRect(
                at.captured(1).toInt(), at.captured(2).toInt(), extent.captured(1).toInt(), extent.captured(2).toInt()),
            xdotool({"getwindowname", id}).value_or("")});
    }
    return windows;
}

// The last of the program's windows that is `wanted`, once there is one.
std::optional<Window> waitForProgramWindow(
    const std::function<bool(const Window&)>& wanted, std::chrono::milliseconds timeout)
{
    std::optional<Window> found;
    waitUntil(
        [&] {
            for (const Window& window : programWindows()) {
                if (wanted(window))
                    found = window;
            }
            return found.has_value();
        },
        timeout);
    return found;
}

// The result card, once it is on screen.
std::optional<Window> waitForCard(std::chrono::milliseconds timeout = 15s)
{
    return waitForProgramWindow([](const Window& window) { return window.frame.width() == cardWidth; }, timeout);
}

bool cardGone()
{
    return !waitForCard(0ms);
}

std::optional<Window> waitForWindowNamed(const QString& name, std::chrono::milliseconds timeout)
{
    return waitForProgramWindow([&](const Window& window) { return window.name == name; }, timeout);
}

bool click(QPoint at, int times = 1)
{
    return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.1", "click", "--repeat",
                       QString::number(times), "--delay", "80", "1"})
        .has_value();
}

std::optional<std::string> primarySelection()
{
    const auto text = runTool("xclip", {"-selection", "primary", "-o"}, {}, 3s);
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

// The keyring daemon of this session stopped, as a wedged daemon is: on the
// bus, never answering. Continued when this goes.
class StoppedKeyring {
public:
    StoppedKeyring()
        : pid_(static_cast<pid_t>(qEnvironmentVariableIntValue("PARLIVO_KEYRING_PID")))
    {
        if (pid_ > 0)
            ::kill(pid_, SIGSTOP);
    }
    ~StoppedKeyring() { resume(); }
    StoppedKeyring(const StoppedKeyring&) = delete;
    StoppedKeyring& operator=(const StoppedKeyring&) = delete;

    bool stopped() const { return pid_ > 0; }
    void resume()
    {
        if (pid_ > 0)
            ::kill(pid_, SIGCONT);
        pid_ = 0;
    }

private:
    pid_t pid_;
};

// How long the program's interface thread kept a window manager's ping
// waiting, at most, while it ran.
class PingWatch {
public:
    PingWatch(const QString& window, std::chrono::milliseconds duration)
    {
        pinger_.start(PARLIVO_WINDOW_PING, {window, QString::number(duration.count())});
    }
    // Once the watch has run its time: the longest wait, or nothing.
    std::optional<int> longestMilliseconds()
    {
        if (!waitUntil([this] { return pinger_.state() == QProcess::NotRunning; }, 30s))
            return std::nullopt;
        static const QRegularExpression result(R"(longest (\d+) answered (\d+))");
        const QString out = QString::fromUtf8(pinger_.readAllStandardOutput());
        std::cout << "ping: " << out.toStdString();
        const auto match = result.match(out);
        if (!match.hasMatch() || match.captured(2).toInt() == 0)
            return std::nullopt;
        return match.captured(1).toInt();
    }

private:
    QProcess pinger_;
};

// Far longer than the event loop takes to answer under load, far shorter than
// the 2 s a keyring call may wait.
constexpr int answersPromptly = 700;

class Road : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(road.prepare("e2e"), "");
        ASSERT_TRUE(session.startWindow("trayer",
            {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24", "--SetDockType", "true",
                "--expand", "false"},
            "trayer"))
            << "no tray host";
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(3000))
                program.kill();
            program.waitForFinished(2000);
        }
        // What the program said about it goes with a failure.
        if (HasFailure()) {
            std::cerr << "--- parlivo's log (standard error) ---\n"
                      << program.readAllStandardError().toStdString() << "--- end of parlivo's log ---\n";
        }
    }

    // mousepad with `text` in a file of its own, in front with the keyboard.
    void openEditor(const QByteArray& text)
    {
        editorFile = road.writeFile("note.txt", text);
        ASSERT_FALSE(editorFile.isEmpty());
        const auto window = session.startWindow("mousepad", {editorFile}, "mousepad");
        ASSERT_TRUE(window) << "mousepad showed no window";
        editor = *window;
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", editor}));
    }

    // A second editor, FeatherPad, with `text` in its own file; the window id.
    // The first editor keeps the keyboard.
    QString openOtherEditor(const QByteArray& text)
    {
        otherFile = road.writeFile("other.txt", text);
        if (otherFile.isEmpty())
            return {};
        const auto window = session.startWindow("featherpad", {"--standalone", otherFile}, "featherpad");
        if (!window)
            return {};
        other = *window;
        xdotool({"windowactivate", "--sync", editor});
        return other;
    }

    // The DeepL request the stand-in received last carried `text`.
    bool standinReceived(const QByteArray& text)
    {
        return waitUntil(
            [&] {
                const auto body
                    = nlohmann::json::parse(road.standin().lastRequest().value("body", "{}"), nullptr, false);
                return body.is_object()
                    && body.value("text", nlohmann::json::array()) == nlohmann::json::array({text.toStdString()});
            },
            5s);
    }

    // A press in the first editor whose answer the stand-in holds back
    // 2.5 s, and the user gone on to the second editor meanwhile.
    void pressThenTurnToTheOtherEditor()
    {
        openEditor(roadGerman);
        ASSERT_FALSE(openOtherEditor(otherGerman).isEmpty()) << "no second editor";
        selectAllInEditor();
        startParlivo();
        road.standin().scriptNext({{"delay_ms", 2500}});
        pressShortcut();
        ASSERT_TRUE(standinReceived(roadGerman)) << "nothing was sent";
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", other}));
    }

    void selectAllInEditor()
    {
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", editor}));
        ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+a"}));
        ASSERT_TRUE(waitUntil([] { return primarySelection().has_value(); }, 3s));
    }

    // The built program, until its icon is in the tray.
    void startParlivo(const QStringList& arguments = {})
    {
        program.setProcessEnvironment(road.programEnvironment());
        // Its log is kept for a failure; warnings are on by default.
        program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        program.start(PARLIVO_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([] { return !programWindows().empty(); }, 10s)) << "no icon in the tray";
        // The icon shows before the shortcut is taken, within the same start-up.
        waitUntil([] { return false; }, 300ms);
    }

    // The tray icon's window: the one window the program always has.
    QString trayWindow()
    {
        const auto windows = programWindows();
        const auto smallest = std::min_element(windows.begin(), windows.end(),
            [](const Window& a, const Window& b) { return a.frame.width() < b.frame.width(); });
        return smallest == windows.end() ? QString() : smallest->id;
    }

    std::string storedKey()
    {
        return runTool("secret-tool", {"lookup", "service", "com.tavrinor.Parlivo.deepl", "account", "default"})
            .value_or("")
            .toStdString();
    }

    // A second start of the program while the first runs: its exit status.
    int runSecondStart(const QStringList& arguments)
    {
        QProcess second;
        second.setProcessEnvironment(road.programEnvironment());
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(PARLIVO_PROGRAM, arguments);
        if (!second.waitForFinished(15000)) {
            second.kill();
            second.waitForFinished(2000);
            return -1;
        }
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

    int iconCount()
    {
        const auto windows = programWindows();
        return static_cast<int>(std::count_if(windows.begin(), windows.end(),
            [](const Window& window) { return window.frame.width() <= 64 && window.frame.height() <= 64; }));
    }

    void pressShortcut()
    {
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", editor}));
        ASSERT_TRUE(xdotool({"key", shortcut}));
    }

    // What the editor holds, saved to its file.
    QString savedEditorText()
    {
        const auto changed = [&] { return xdotool({"getwindowname", editor}).value_or("").startsWith('*'); };
        if (waitUntil(changed, 5s)) {
            xdotool({"windowactivate", "--sync", editor});
            xdotool({"key", "--clearmodifiers", "ctrl+s"});
            waitUntil([&] { return !changed(); }, 5s);
        }
        QFile file(editorFile);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    RoadHome road;
    DesktopSession session;
    QProcess program;
    QString editor;
    QString editorFile;
    QString other;
    QString otherFile;
};

} // namespace

TEST_F(Road, TheShortcutShowsTheTranslationAndLeavesTheClipboardAsItWas)
{
    openEditor(roadGerman);
    selectAllInEditor();
    ASSERT_TRUE(session.ownClipboardWithXclip(userClipboard));
    startParlivo();

    pressShortcut();
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->name, "German → English") << "shown in capitals as GERMAN → ENGLISH";
    EXPECT_EQ(clipboardTextSeenByXclip(), userClipboard.toStdString()) << "the capture put the clipboard back";
    const auto sent = nlohmann::json::parse(road.standin().lastRequest().value("body", "{}"));
    EXPECT_EQ(sent.value("text", nlohmann::json::array()), nlohmann::json::array({roadGerman.toStdString()}));

    // The body is selectable: three clicks take its paragraph into PRIMARY.
    ASSERT_TRUE(click(card->frame.topLeft() + QPoint(40, 48), 3));
    EXPECT_TRUE(waitUntil([] { return primarySelection() == roadEnglish.toStdString(); }, 3s))
        << "the card's body reads " << primarySelection().value_or("(nothing)");

    // Copy, the first button, at the card's bottom left.
    ASSERT_TRUE(click(card->frame.bottomLeft() + QPoint(40, -26)));
    EXPECT_TRUE(waitUntil(cardGone, 5s)) << "Copy closes the card";
    EXPECT_TRUE(waitUntil([] { return clipboardTextSeenByXclip() == roadEnglish.toStdString(); }, 5s))
        << "the clipboard holds " << clipboardTextSeenByXclip().value_or("(nothing)");
}

// After Copy the translation is ours on the clipboard; a termination signal
// ends the program cleanly and the clipboard manager keeps it.
TEST_F(Road, TheClipboardOutlivesTheProgram)
{
    QProcess manager;
    manager.start(PARLIVO_CLIPBOARD_PEER, {"manager"});
    ASSERT_TRUE(waitUntil(
        [&] {
            manager.waitForReadyRead(5);
            return manager.canReadLine() && manager.readLine().startsWith("ready");
        },
        10s));
    openEditor(roadGerman);
    selectAllInEditor();
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        startParlivo();
        pressShortcut();
        const auto card = waitForCard();
        ASSERT_TRUE(card) << "no card";
        ASSERT_TRUE(click(card->frame.bottomLeft() + QPoint(40, -26)));
        ASSERT_TRUE(waitUntil([] { return clipboardTextSeenByXclip() == roadEnglish.toStdString(); }, 5s));

        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(waitUntil([&] { return program.state() == QProcess::NotRunning; }, 5s));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(clipboardTextSeenByXclip(), roadEnglish.toStdString());
        selectAllInEditor();
    }
    manager.kill();
    manager.waitForFinished();
}

TEST_F(Road, ReplacePastesTheTranslationOverTheSelection)
{
    openEditor(roadGerman);
    selectAllInEditor();
    startParlivo();

    pressShortcut();
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    // The card has the keyboard: its paste key is Replace.
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+v"}));
    EXPECT_TRUE(waitUntil(cardGone, 5s));
    EXPECT_EQ(savedEditorText().trimmed(), roadEnglish);
    EXPECT_EQ(clipboardTextSeenByXclip(), roadEnglish.toStdString()) << "the translation stays on the clipboard";
}

// The user presses in one editor, the answer is late, and meanwhile the
// keyboard went to another editor: Replace goes where the text came from.
TEST_F(Road, ReplaceAfterTheUserWentOnPastesOnlyWhereTheTextCameFrom)
{
    ASSERT_NO_FATAL_FAILURE(pressThenTurnToTheOtherEditor());
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+v"}));
    EXPECT_TRUE(waitUntil(cardGone, 5s));

    EXPECT_EQ(savedEditorText().trimmed(), roadEnglish) << "the text's own editor got the translation";
    waitUntil([] { return false; }, 500ms);
    EXPECT_FALSE(xdotool({"getwindowname", other}).value_or("").startsWith('*')) << "the other editor was changed";
    QFile otherText(otherFile);
    ASSERT_TRUE(otherText.open(QIODevice::ReadOnly));
    EXPECT_EQ(otherText.readAll(), otherGerman);
}

// A slow answer to an older press never replaces the card of a newer one.
TEST_F(Road, TheLastPressWinsOverAnOlderLateAnswer)
{
    ASSERT_NO_FATAL_FAILURE(pressThenTurnToTheOtherEditor());
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+a"}));
    ASSERT_TRUE(xdotool({"key", shortcut}));
    ASSERT_TRUE(standinReceived(otherGerman)) << "the second press sent nothing";
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    // Past the first press's late answer.
    waitUntil([] { return false; }, 3s);
    ASSERT_TRUE(click(card->frame.topLeft() + QPoint(40, 48), 3));
    EXPECT_TRUE(waitUntil([] { return primarySelection() == otherEnglish.toStdString(); }, 3s))
        << "the card reads " << primarySelection().value_or("(nothing)");
}

// A press while the card is up copies from the editor under it, not from the card.
TEST_F(Road, APressWhileTheCardIsUpTranslatesTheSelectionAgainNotTheCard)
{
    openEditor(roadGerman);
    selectAllInEditor();
    startParlivo();
    pressShortcut();
    ASSERT_TRUE(waitForCard()) << "no card";
    ASSERT_TRUE(standinReceived(roadGerman));
    road.standin().scriptNext({{"delay_ms", 500}});

    ASSERT_TRUE(xdotool({"key", shortcut}));

    ASSERT_TRUE(waitUntil(cardGone, 3s)) << "the press closes the card";
    ASSERT_TRUE(waitForCard()) << "no second card";
    EXPECT_TRUE(standinReceived(roadGerman)) << "sent instead: " << road.standin().lastRequest().value("body", "");
}

TEST_F(Road, AShortcutHeldByAnotherClientGivesTheFailureCard)
{
    // T is keycode 28 in Xvfb's US keymap; Control (4), Mod1 = Alt (8), Mod4 = Super (64).
    QProcess grabber;
    grabber.start(PARLIVO_HOTKEY_GRABBER, {"hold", "28:76"});
    ASSERT_TRUE(grabber.waitForStarted(5000));
    ASSERT_TRUE(waitUntil([&] { return grabber.canReadLine() || grabber.state() != QProcess::Running; }, 5s));
    ASSERT_EQ(grabber.readLine(), "held\n");

    openEditor(roadGerman);
    startParlivo();
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->name, "Translate");
    ASSERT_TRUE(click(card->frame.topLeft() + QPoint(40, 48), 3));
    EXPECT_TRUE(waitUntil(
        [] {
            return primarySelection()
                == "Couldn't register Ctrl+Alt+Super+T — another app already owns it. Pick another in Settings.";
        },
        3s))
        << "the card's body reads " << primarySelection().value_or("(nothing)");
    grabber.closeWriteChannel();
    grabber.waitForFinished(3000);
}

TEST_F(Road, TheSelfTestWritesTheEditorsTwoLinesIntoTheReport)
{
    openEditor("first line\nsecond line");
    startParlivo({"--selftest"});
    const QString report = road.filePath("selftest.txt");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(report); }, 10s)) << "no report";
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "sandboxed=false postAccess=true text=first line\nsecond line");
    EXPECT_EQ(program.state(), QProcess::Running) << "the program goes on running";
}

// A keyring that does not answer costs the press its 2 s at most, off the
// interface thread, and says so on the card; the key is still there after.
TEST_F(Road, AStoppedKeyringNeitherFreezesAPressNorCostsTheKey)
{
    startParlivo();
    const QString tray = trayWindow();
    ASSERT_FALSE(tray.isEmpty());
    StoppedKeyring stopped;
    ASSERT_TRUE(stopped.stopped()) << "run through scripts/with-keyring";

    PingWatch watch(tray, 4s);
    ASSERT_TRUE(xdotool({"key", shortcut}));
    const auto card = waitForWindowNamed("Keyring not answering", 8s);
    const auto longest = watch.longestMilliseconds();
    ASSERT_TRUE(card) << "no card";
    ASSERT_TRUE(longest) << "the program never answered a ping";
    EXPECT_LT(*longest, answersPromptly) << "the interface froze";
    EXPECT_TRUE(waitForWindowNamed("Parlivo Settings", 0ms) == std::nullopt) << "an empty settings window";

    // Once the keyring answers, the key is there and the press goes on.
    stopped.resume();
    EXPECT_EQ(storedKey(), road.key());
    ASSERT_TRUE(xdotool({"key", shortcut}));
    EXPECT_TRUE(waitForWindowNamed("Translate", 8s)) << "nothing is selected: the capture ran";
}

// The settings window opens while the keyring does not answer: it keeps
// painting, says so, and Save with the field it could not fill keeps the key.
TEST_F(Road, AStoppedKeyringDuringTheSettingsNeverCostsTheKey)
{
    // The first run's welcome leads into the settings window.
    QFile settings(road.filePath("config/Tavrinor/Parlivo.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nonboarded=false\n");
    settings.close();
    startParlivo();
    const QString tray = trayWindow();
    ASSERT_FALSE(tray.isEmpty());
    ASSERT_TRUE(waitForWindowNamed("Parlivo", 10s)) << "no welcome";
    StoppedKeyring stopped;
    ASSERT_TRUE(stopped.stopped()) << "run through scripts/with-keyring";

    PingWatch watch(tray, 6s);
    ASSERT_TRUE(xdotool({"key", "Return"}));
    const auto window = waitForWindowNamed("Parlivo Settings", 5s);
    ASSERT_TRUE(window) << "no settings window";
    // The read gives up after its 2 s; then Return is Save.
    waitUntil([] { return false; }, 2500ms);
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", window->id}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(waitUntil([] { return !waitForWindowNamed("Parlivo Settings", 0ms); }, 5s)) << "Save closes";
    const auto longest = watch.longestMilliseconds();
    ASSERT_TRUE(longest) << "the program never answered a ping";
    EXPECT_LT(*longest, answersPromptly) << "the interface froze";

    stopped.resume();
    EXPECT_EQ(storedKey(), road.key()) << "Save cleared a key it had never read";
}

// A locked keyring: the press asks the Secret Service to unlock it, which puts
// up the desktop's own prompt (here there is no prompter, so it goes unanswered),
// and the card says so; nothing waits for the prompt.
TEST_F(Road, ALockedKeyringIsAskedToUnlockAndTheCardSaysSo)
{
    startParlivo();
    const QString tray = trayWindow();
    ASSERT_FALSE(tray.isEmpty());
    QProcess monitor;
    monitor.start("dbus-monitor",
        {"--session", "interface='org.freedesktop.Secret.Service',member='Unlock'",
            "interface='org.freedesktop.Secret.Prompt',member='Prompt'"});
    ASSERT_TRUE(monitor.waitForStarted(5000));
    ASSERT_TRUE(runTool("gdbus",
        {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path", "/org/freedesktop/secrets",
            "--method", "org.freedesktop.Secret.Service.Lock", "['/org/freedesktop/secrets/collection/login']"}));

    PingWatch watch(tray, 3s);
    ASSERT_TRUE(xdotool({"key", shortcut}));
    EXPECT_TRUE(waitForWindowNamed("Keyring locked", 5s)) << "no card";
    EXPECT_TRUE(waitForWindowNamed("Parlivo Settings", 0ms) == std::nullopt) << "an empty settings window";
    QByteArray calls;
    waitUntil(
        [&] {
            calls += monitor.readAllStandardOutput();
            return calls.contains("member=Prompt");
        },
        5s);
    EXPECT_TRUE(calls.contains("member=Unlock")) << calls.toStdString();
    EXPECT_TRUE(calls.contains("member=Prompt")) << "the desktop's prompt was never asked for";
    const auto longest = watch.longestMilliseconds();
    ASSERT_TRUE(longest) << "the program never answered a ping";
    EXPECT_LT(*longest, answersPromptly) << "the interface froze";
    monitor.terminate();
    monitor.waitForFinished(3000);
}

// What a desktop's own shortcut runs where a global grab cannot work: the
// running instance translates the selection exactly as its shortcut does.
TEST_F(Road, TheTranslateCommandTranslatesTheSelectionInTheRunningInstance)
{
    openEditor(roadGerman);
    selectAllInEditor();
    ASSERT_TRUE(session.ownClipboardWithXclip(userClipboard));
    startParlivo();

    EXPECT_EQ(runSecondStart({"--translate"}), 0);
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->name, "German → English");
    EXPECT_EQ(clipboardTextSeenByXclip(), userClipboard.toStdString()) << "the capture put the clipboard back";
    EXPECT_EQ(iconCount(), 1);
}

TEST_F(Road, TheTranslateCommandStartsParlivoWhenNoneRuns)
{
    openEditor(roadGerman);
    selectAllInEditor();
    startParlivo({"--translate"});
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->name, "German → English");
}

// A second start adds no icon and no grab: it opens the first one's settings and ends.
TEST_F(Road, ASecondStartOpensTheRunningOnesSettings)
{
    startParlivo();
    EXPECT_EQ(runSecondStart({}), 0);
    EXPECT_TRUE(waitForWindowNamed("Parlivo Settings", 10s)) << "no settings window";
    EXPECT_EQ(iconCount(), 1);
    EXPECT_EQ(program.state(), QProcess::Running);
}
