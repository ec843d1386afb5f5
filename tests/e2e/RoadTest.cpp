// The built program from the outside, on a private desktop: openbox, a tray
// host, a real editor, a real keyring holding a stand-in key and the DeepL
// stand-in over TLS. Keys are pressed with xdotool; what the program does is
// read off the X server (windows, their names, the clipboard) and off the
// editor's saved file.
#include "AccessibleNames.h"
#include "DesktopSession.h"
#include "LargeText.h"
#include "RoadHome.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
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
// What the rich editor holds: a bold word and a link.
const QByteArray richGerman = R"(Das ist <b>fett</b> und ein <a href="https://example.org">Link</a>)";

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
    spinUntil(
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

// The card once its outcome is in: an answer slower than a moment first
// shows the waiting card, named "Translate" (or not yet named), and then
// fills that window.
std::optional<Window> waitForFilledCard(std::chrono::milliseconds timeout = 15s)
{
    const auto waiting = [](const Window& window) { return window.name.isEmpty() || window.name == "Translate"; };
    const auto card = waitForCard(timeout);
    if (!card || !waiting(*card))
        return card;
    const auto filled = waitForProgramWindow(
        [&](const Window& window) { return window.id == card->id && !waiting(window); }, timeout);
    return filled ? filled : card;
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
        if (!spinUntil([this] { return pinger_.state() == QProcess::NotRunning; }, 30s))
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

    // The rich editor with `html`, in front with the keyboard.
    void openRichEditor(const QByteArray& html)
    {
        const QString input = road.writeFile("rich-input.html", html);
        ASSERT_FALSE(input.isEmpty());
        richDocument = road.filePath("rich-document.html");
        const auto window = session.startWindow(PARLIVO_RICH_EDITOR, {input, richDocument}, "rich_editor");
        ASSERT_TRUE(window) << "the rich editor showed no window";
        editor = *window;
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", editor}));
    }

    // The rich editor's document as HTML, as it wrote it last.
    QString richDocumentHtml() const
    {
        QFile file(richDocument);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The last DeepL request went as HTML and carried the bold word and the link.
    void expectTheRichTextWentAsHtml()
    {
        const auto sent = nlohmann::json::parse(road.standin().lastRequest().value("body", "{}"), nullptr, false);
        ASSERT_TRUE(sent.is_object());
        EXPECT_EQ(sent.value("tag_handling", ""), "html");
        const auto texts = sent.value("text", nlohmann::json::array());
        ASSERT_EQ(texts.size(), 1U);
        const QString html = QString::fromStdString(texts[0].get<std::string>());
        EXPECT_TRUE(html.contains(">fett</span>")) << html.toStdString();
        EXPECT_TRUE(html.contains(R"(<a href="https://example.org">)")) << html.toStdString();
        EXPECT_FALSE(html.contains("<style") || html.contains("<meta") || html.contains("<!--")) << html.toStdString();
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
        return spinUntil(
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
        ASSERT_TRUE(spinUntil([] { return primarySelection().has_value(); }, 3s));
    }

    // The built program, until its icon is in the tray.
    void startParlivo(
        const QStringList& arguments = {}, std::initializer_list<std::pair<QString, QString>> settings = {})
    {
        auto environment = road.programEnvironment();
        for (const auto& [name, value] : settings)
            environment.insert(name, value);
        program.setProcessEnvironment(environment);
        // Its log is kept for a failure; warnings are on by default.
        program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        program.start(PARLIVO_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForStarted(5000));
        ASSERT_TRUE(spinUntil([] { return !programWindows().empty(); }, 10s)) << "no icon in the tray";
        // The icon shows before the shortcut is taken, within the same start-up.
        spinFor(300ms);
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
    // What the last second start wrote on stderr.
    QByteArray secondStartErrors;

    int runSecondStart(const QStringList& arguments)
    {
        QProcess second;
        second.setProcessEnvironment(road.programEnvironment());
        second.setProcessChannelMode(QProcess::SeparateChannels);
        second.start(PARLIVO_PROGRAM, arguments);
        const bool finished = second.waitForFinished(15000);
        if (!finished) {
            second.kill();
            second.waitForFinished(2000);
        }
        secondStartErrors = second.readAllStandardError();
        if (!finished)
            return -1;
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
        if (spinUntil(changed, 5s)) {
            xdotool({"windowactivate", "--sync", editor});
            xdotool({"key", "--clearmodifiers", "ctrl+s"});
            spinUntil([&] { return !changed(); }, 5s);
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
    QString richDocument;
};

} // namespace

TEST_F(Road, TheShortcutShowsTheTranslationAndLeavesTheClipboardAsItWas)
{
    openEditor(roadGerman);
    selectAllInEditor();
    ASSERT_TRUE(session.ownClipboardWithXclip(userClipboard));
    startParlivo();

    pressShortcut();
    const auto card = waitForFilledCard();
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->name, "German → English") << "shown in capitals as GERMAN → ENGLISH";
    EXPECT_EQ(clipboardTextSeenByXclip(), userClipboard.toStdString()) << "the capture put the clipboard back";
    const auto sent = nlohmann::json::parse(road.standin().lastRequest().value("body", "{}"));
    EXPECT_EQ(sent.value("text", nlohmann::json::array()), nlohmann::json::array({roadGerman.toStdString()}));

    // The body is selectable: three clicks take its paragraph into PRIMARY.
    ASSERT_TRUE(click(card->frame.topLeft() + QPoint(40, 48), 3));
    EXPECT_TRUE(spinUntil([] { return primarySelection() == roadEnglish.toStdString(); }, 3s))
        << "the card's body reads " << primarySelection().value_or("(nothing)");

    // Copy, the first button, at the card's bottom left.
    ASSERT_TRUE(click(card->frame.bottomLeft() + QPoint(40, -26)));
    EXPECT_TRUE(spinUntil(cardGone, 5s)) << "Copy closes the card";
    EXPECT_TRUE(spinUntil([] { return clipboardTextSeenByXclip() == roadEnglish.toStdString(); }, 5s))
        << "the clipboard holds " << clipboardTextSeenByXclip().value_or("(nothing)");
}

// A client of the session bus holding Parlivo's name that is not Parlivo:
// with no object there, describing itself as Parlivo but answering its
// commands with a value, or taking every call and answering none.
class NameSquatter final : public QDBusVirtualObject {
public:
    enum class Kind { NoObject, WrongShape, Silent };

    explicit NameSquatter(Kind kind)
        : kind_(kind)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (kind_ != Kind::NoObject)
            bus.registerVirtualObject("/com/tavrinor/Parlivo", this);
        holds_ = bus.registerService("com.tavrinor.Parlivo");
    }
    ~NameSquatter() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService("com.tavrinor.Parlivo");
        bus.unregisterObject("/com/tavrinor/Parlivo");
    }
    NameSquatter(const NameSquatter&) = delete;
    NameSquatter& operator=(const NameSquatter&) = delete;

    bool holds() const { return holds_; }

    QString introspect(const QString&) const override
    {
        return "<interface name=\"com.tavrinor.Parlivo\"><method name=\"Translate\"/><method name=\"Settings\"/>"
               "</interface>";
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (kind_ == Kind::Silent)
            return true;
        if (message.interface() != "com.tavrinor.Parlivo")
            return false;
        connection.send(message.createReply(QVariantList{QString("not what Parlivo answers")}));
        return true;
    }

private:
    Kind kind_;
    bool holds_ = false;
};

// Parlivo's name held by a client that is not Parlivo: Parlivo starts on its
// own with a warning within a few seconds, never ends without a word.
TEST_F(Road, AClientSquattingOnTheNameDoesNotStopParlivo)
{
    for (const auto kind : {NameSquatter::Kind::NoObject, NameSquatter::Kind::WrongShape, NameSquatter::Kind::Silent}) {
        SCOPED_TRACE(static_cast<int>(kind));
        NameSquatter squatter(kind);
        ASSERT_TRUE(squatter.holds());
        QElapsedTimer clock;
        clock.start();
        startParlivo();
        std::cout << "squatter " << static_cast<int>(kind) << ": icon after " << clock.elapsed() << " ms\n";
        EXPECT_EQ(program.state(), QProcess::Running);
        EXPECT_LT(clock.elapsed(), 6000);
        EXPECT_TRUE(program.readAllStandardError().contains("does not answer as Parlivo"));
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(5000));
    }
}

// What the kernel says the program holds: resident memory in kB and open descriptors.
struct Holdings {
    long residentKb = 0;
    int descriptors = 0;
};

Holdings holdingsOf(qint64 pid)
{
    Holdings held;
    QFile status(QString("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                held.residentKb = line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    held.descriptors = static_cast<int>(
        QDir(QString("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
    return held;
}

// 5,000 Translate calls on the session bus at once: the interface keeps
// answering pings, one translation comes, memory and descriptors stay where
// they were, and the user's clipboard is still theirs.
TEST_F(Road, AFloodOfTranslateCallsIsBoundedAndCostsNothing)
{
    openEditor(roadGerman);
    selectAllInEditor();
    ASSERT_TRUE(session.ownClipboardWithXclip(userClipboard));
    startParlivo();
    const QString tray = trayWindow();
    ASSERT_FALSE(tray.isEmpty());
    // One press first, so that what every press loads is there before counting.
    pressShortcut();
    ASSERT_TRUE(waitForCard()) << "no card";
    xdotool({"key", "Escape"});
    ASSERT_TRUE(spinUntil(cardGone, 5s));
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", editor}));
    spinFor(500ms);
    const Holdings before = holdingsOf(program.processId());

    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    PingWatch watch(tray, 6s);
    const QDBusMessage call = QDBusMessage::createMethodCall(
        "com.tavrinor.Parlivo", "/com/tavrinor/Parlivo", "com.tavrinor.Parlivo", "Translate");
    for (int i = 0; i < 5000; ++i)
        bus.send(call);
    // Each capture the flood lets through closes the card before it, a
    // waiting one too: the card to wait for is the last one's outcome.
    const auto card = waitForWindowNamed("German → English", 15s);
    const auto longest = watch.longestMilliseconds();
    ASSERT_TRUE(card) << "no translation came";
    ASSERT_TRUE(longest) << "the program never answered a ping";
    EXPECT_LT(*longest, 250) << "the interface froze under the flood";
    spinFor(1s);
    const Holdings after = holdingsOf(program.processId());
    std::cout << "flood: rss " << before.residentKb << " -> " << after.residentKb << " kB, descriptors "
              << before.descriptors << " -> " << after.descriptors << ", longest ping " << *longest << " ms\n";
    EXPECT_LT(after.residentKb - before.residentKb, 30 * 1024) << "the flood kept memory";
    EXPECT_LE(after.descriptors, before.descriptors + 2) << "the flood kept descriptors";
    EXPECT_EQ(clipboardTextSeenByXclip(), userClipboard.toStdString()) << "the flood cost the user's clipboard";
    EXPECT_EQ(program.state(), QProcess::Running);
}

// A clipboard owner that takes seconds to give its ten values: the interface
// keeps answering the window manager's pings while it is read, the press
// still translates, and every value is served as before.
TEST_F(Road, ASlowClipboardOwnerNeitherFreezesTheInterfaceNorLosesAValue)
{
    openEditor(roadGerman);
    selectAllInEditor();
    QStringList serve{"serve"};
    for (int i = 0; i < 10; ++i)
        serve << "--target" << QString("x-slow-%1").arg(i) << "--delay"
              << "300"
              << "--bytes" << QString("value %1").arg(i);
    QProcess owner;
    owner.start(PARLIVO_CLIPBOARD_PEER, serve);
    ASSERT_TRUE(spinUntil(
        [&] {
            owner.waitForReadyRead(5);
            return owner.canReadLine() && owner.readLine().startsWith("ready");
        },
        10s));
    startParlivo();
    const QString tray = trayWindow();
    ASSERT_FALSE(tray.isEmpty());

    PingWatch watch(tray, 5s);
    pressShortcut();
    // Each capture the flood lets through closes the card before it, a
    // waiting one too: the card to wait for is the last one's outcome.
    const auto card = waitForWindowNamed("German → English", 15s);
    const auto longest = watch.longestMilliseconds();
    ASSERT_TRUE(card) << "no translation came";
    ASSERT_TRUE(longest) << "the program never answered a ping";
    EXPECT_LT(*longest, 250) << "the interface froze while the clipboard was read";
    const auto dump = runTool(PARLIVO_CLIPBOARD_PEER, {"dump"}, {}, 20s);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->count("\n"), 10) << dump->toStdString();
    EXPECT_TRUE(dump->contains("x-slow-9\tx-slow-9\t8\t7\t")) << dump->toStdString();
    owner.kill();
    owner.waitForFinished();
}

// After Copy the translation is ours on the clipboard; a termination signal
// ends the program cleanly and the clipboard manager keeps it.
TEST_F(Road, TheClipboardOutlivesTheProgram)
{
    QProcess manager;
    manager.start(PARLIVO_CLIPBOARD_PEER, {"manager"});
    ASSERT_TRUE(spinUntil(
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
        ASSERT_TRUE(spinUntil([] { return clipboardTextSeenByXclip() == roadEnglish.toStdString(); }, 5s));

        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(spinUntil([&] { return program.state() == QProcess::NotRunning; }, 5s));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(clipboardTextSeenByXclip(), roadEnglish.toStdString());
        selectAllInEditor();
    }
    manager.kill();
    manager.waitForFinished();
}

// Without a clipboard manager nothing keeps what Parlivo served: a
// termination signal still ends it at once and cleanly, and the clipboard it
// held is gone with it, as the README and the man page say.
TEST_F(Road, WithoutAClipboardManagerTheClipboardGoesWithTheProgram)
{
    openEditor(roadGerman);
    selectAllInEditor();
    startParlivo();
    pressShortcut();
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    ASSERT_TRUE(click(card->frame.bottomLeft() + QPoint(40, -26)));
    ASSERT_TRUE(spinUntil([] { return clipboardTextSeenByXclip() == roadEnglish.toStdString(); }, 5s));

    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(spinUntil([&] { return program.state() == QProcess::NotRunning; }, 5s));
    std::cout << "ended " << clock.elapsed() << " ms after the signal\n";
    EXPECT_LT(clock.elapsed(), 1500) << "waited for a clipboard manager that is not there";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(clipboardTextSeenByXclip(), std::nullopt);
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
    EXPECT_TRUE(spinUntil(cardGone, 5s));
    EXPECT_EQ(savedEditorText().trimmed(), roadEnglish);
    EXPECT_EQ(clipboardTextSeenByXclip(), roadEnglish.toStdString()) << "the translation stays on the clipboard";
}

// Qt writes a bold word as a span of weight 700 and keeps the link's address
// on the anchor around the word's own span.
const QRegularExpression boldTranslation(R"(<span style="[^"]*font-weight:700;[^"]*">bold</span>)");
const QRegularExpression linkTranslation(R"(<a href="https://example.org">(<span[^>]*>)?link(</span>)?</a>)");

TEST_F(Road, ARichEditorKeepsTheBoldWordAndTheLinkThroughReplace)
{
    ASSERT_NO_FATAL_FAILURE(openRichEditor(richGerman));
    ASSERT_TRUE(spinUntil([&] { return richDocumentHtml().contains("fett"); }, 5s)) << "the editor wrote no document";
    selectAllInEditor();
    startParlivo();

    pressShortcut();
    const auto card = waitForFilledCard();
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->name, "German → English");
    expectTheRichTextWentAsHtml();
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+v"}));
    EXPECT_TRUE(spinUntil(cardGone, 5s));

    const auto translated = [&] {
        const QString html = richDocumentHtml();
        return html.contains("This is ") && html.contains(" and a ") && boldTranslation.match(html).hasMatch()
            && linkTranslation.match(html).hasMatch();
    };
    EXPECT_TRUE(spinUntil(translated, 5s)) << richDocumentHtml().toStdString();
    EXPECT_FALSE(richDocumentHtml().contains("Das ist")) << "the translation replaced the selection";
    EXPECT_EQ(clipboardTextSeenByXclip(), "This is bold and a link") << "a plain paste gets the text";
}

TEST_F(Road, ARichEditorsTranslationIsCopiedAsHtmlAndAsText)
{
    ASSERT_NO_FATAL_FAILURE(openRichEditor(richGerman));
    selectAllInEditor();
    startParlivo();

    pressShortcut();
    ASSERT_TRUE(waitForFilledCard()) << "no card";
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+c"}));
    EXPECT_TRUE(spinUntil(cardGone, 5s)) << "Copy closes the card";
    ASSERT_TRUE(spinUntil([] { return clipboardTextSeenByXclip() == "This is bold and a link"; }, 5s))
        << "the clipboard holds " << clipboardTextSeenByXclip().value_or("(nothing)");

    const QStringList targets
        = runTool("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"}, {}, 3s).value_or("").split('\n');
    for (const QString wanted : {"text/html", "UTF8_STRING", "text/plain;charset=utf-8", "STRING"})
        EXPECT_TRUE(targets.contains(wanted)) << wanted.toStdString() << " is not offered";
    const QString html = runTool("xclip", {"-selection", "clipboard", "-t", "text/html", "-o"}, {}, 3s).value_or("");
    EXPECT_TRUE(boldTranslation.match(html).hasMatch()) << html.toStdString();
    EXPECT_TRUE(linkTranslation.match(html).hasMatch()) << html.toStdString();
    EXPECT_FALSE(html.contains("Das ist"));
}

// The user presses in one editor, the answer is late, and meanwhile the
// keyboard went to another editor: Replace goes where the text came from.
TEST_F(Road, ReplaceAfterTheUserWentOnPastesOnlyWhereTheTextCameFrom)
{
    ASSERT_NO_FATAL_FAILURE(pressThenTurnToTheOtherEditor());
    // The card waits for the answer, then shows it.
    ASSERT_TRUE(waitForWindowNamed("German → English", 15s)) << "no card with the translation";
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+v"}));
    EXPECT_TRUE(spinUntil(cardGone, 5s));

    EXPECT_EQ(savedEditorText().trimmed(), roadEnglish) << "the text's own editor got the translation";
    // Room for a paste into the other editor to land.
    spinFor(500ms);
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
    spinFor(3s);
    ASSERT_TRUE(click(card->frame.topLeft() + QPoint(40, 48), 3));
    EXPECT_TRUE(spinUntil([] { return primarySelection() == otherEnglish.toStdString(); }, 3s))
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

    ASSERT_TRUE(spinUntil(cardGone, 3s)) << "the press closes the card";
    ASSERT_TRUE(waitForCard()) << "no second card";
    EXPECT_TRUE(standinReceived(roadGerman)) << "sent instead: " << road.standin().lastRequest().value("body", "");
}

// A slow answer is awaited on the card: the text sent and the spinner at
// once, then the translation in the same window at the same place.
TEST_F(Road, ASlowAnswerComesIntoTheCardThatWaitedForIt)
{
    openEditor(roadGerman);
    selectAllInEditor();
    startParlivo();
    road.standin().scriptNext({{"delay_ms", 2000}});
    pressShortcut();
    const auto waiting = waitForCard(1500ms);
    ASSERT_TRUE(waiting) << "nothing on screen while the answer is held back";
    EXPECT_EQ(waiting->name, "Translate");
    const auto shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        runTool("import", {"-window", "root", shots + "/card-waiting-x11.png"});

    const auto filled
        = waitForProgramWindow([](const Window& window) { return window.name == "German → English"; }, 5s);
    ASSERT_TRUE(filled) << "the translation never came";
    EXPECT_EQ(filled->id, waiting->id) << "the same window";
    EXPECT_EQ(filled->frame.topLeft(), waiting->frame.topLeft()) << "in the same place";
    EXPECT_EQ(programWindows().size(), 2u) << "the tray icon and the one card";
    if (!shots.isEmpty())
        runTool("import", {"-window", "root", shots + "/card-filled-x11.png"});
    ASSERT_TRUE(click(filled->frame.topLeft() + QPoint(40, 48), 3));
    EXPECT_TRUE(spinUntil([] { return primarySelection() == roadEnglish.toStdString(); }, 3s))
        << "the card reads " << primarySelection().value_or("(nothing)");
}

// Esc on the waiting card: the answer that comes later shows nowhere.
TEST_F(Road, EscOnTheWaitingCardLeavesNothingToCome)
{
    openEditor(roadGerman);
    selectAllInEditor();
    startParlivo();
    road.standin().scriptNext({{"delay_ms", 1500}});
    pressShortcut();
    ASSERT_TRUE(waitForCard(1500ms)) << "no waiting card";
    ASSERT_TRUE(spinUntil(
        [] {
            return xdotool({"getwindowfocus", "-f"}) == waitForCard(0ms)->id;
        },
        3s))
        << "the card never got the keyboard";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(spinUntil(cardGone, 3s));

    // Past the held answer.
    spinFor(2500ms);
    EXPECT_TRUE(cardGone());
}

TEST_F(Road, AShortcutHeldByAnotherClientGivesTheFailureCard)
{
    // T is keycode 28 in Xvfb's US keymap; Control (4), Mod1 = Alt (8), Mod4 = Super (64).
    QProcess grabber;
    grabber.start(PARLIVO_HOTKEY_GRABBER, {"hold", "28:76"});
    ASSERT_TRUE(grabber.waitForStarted(5000));
    ASSERT_TRUE(spinUntil([&] { return grabber.canReadLine() || grabber.state() != QProcess::Running; }, 5s));
    ASSERT_EQ(grabber.readLine(), "held\n");

    openEditor(roadGerman);
    startParlivo();
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->name, "Translate");
    ASSERT_TRUE(click(card->frame.topLeft() + QPoint(40, 48), 3));
    EXPECT_TRUE(spinUntil(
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
    ASSERT_TRUE(spinUntil([&] { return QFile::exists(report); }, 10s)) << "no report";
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "sandboxed=false postAccess=true text=first line\nsecond line");
    EXPECT_EQ(program.state(), QProcess::Running) << "the program goes on running";
}

TEST_F(Road, TheSelfTestReportsWhileAnotherParlivoRuns)
{
    startParlivo();
    openEditor("first line\nsecond line");
    const QString report = road.filePath("selftest.txt");
    EXPECT_EQ(runSecondStart({"--selftest"}), 0);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no report";
    EXPECT_EQ(file.readAll(), "sandboxed=false postAccess=true text=first line\nsecond line");
    EXPECT_EQ(iconCount(), 1) << "the self-test showed an icon of its own";
    EXPECT_TRUE(waitForWindowNamed("Parlivo Settings", 0ms) == std::nullopt) << "it opened the running one's settings";
    EXPECT_EQ(program.state(), QProcess::Running);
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
    spinFor(2500ms);
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", window->id}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(spinUntil([] { return !waitForWindowNamed("Parlivo Settings", 0ms); }, 5s)) << "Save closes";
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
    spinUntil(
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
    EXPECT_EQ(secondStartErrors.toStdString(), "") << "a command bound to a key says nothing when all went well";
    const auto card = waitForFilledCard();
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
    const auto card = waitForFilledCard();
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

// Three translations, a restart, and they are all still there: --last shows
// the third as its card was, the history window finds the first by a word
// of its translation, and the file they are kept in is the user's alone.
TEST_F(Road, TheHistoryOutlivesARestart)
{
    const std::pair<QByteArray, std::string> translated[]
        = {{"Guten Morgen", "Good morning"}, {"Vielen Dank", "Thank you very much"}, {"Guten Tag", "Good day"}};
    openEditor(translated[0].first);
    selectAllInEditor();
    startParlivo();
    for (const auto& [german, english] : translated) {
        SCOPED_TRACE(german.toStdString());
        if (&german != &translated[0].first) {
            ASSERT_TRUE(xdotool({"windowactivate", "--sync", editor}));
            ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+a"}));
            ASSERT_TRUE(xdotool({"type", "--delay", "20", QString::fromUtf8(german)}));
            selectAllInEditor();
        }
        pressShortcut();
        ASSERT_TRUE(standinReceived(german)) << "nothing was sent";
        ASSERT_TRUE(waitForCard()) << "no card";
    }
    const QString file = road.filePath("data/parlivo/history.json");
    ASSERT_TRUE(spinUntil([&] { return QFile::exists(file); }, 5s)) << "no history file";
    EXPECT_EQ(QFile::permissions(file) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(QFile::permissions(road.filePath("data/parlivo")) & 0x7077,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    const AccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.available()) << "no accessibility bus";
    startParlivo({"--last"}, {{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
    const auto card = waitForFilledCard();
    ASSERT_TRUE(card) << "no card for the last translation";
    EXPECT_EQ(card->name, "German → English");
    // Copy, the first button, takes the third translation.
    ASSERT_TRUE(click(card->frame.bottomLeft() + QPoint(40, -26)));
    EXPECT_TRUE(spinUntil([] { return clipboardTextSeenByXclip() == "Good day"; }, 5s))
        << "the clipboard holds " << clipboardTextSeenByXclip().value_or("(nothing)");

    EXPECT_EQ(runSecondStart({"--history"}), 0);
    const auto window = waitForWindowNamed("Parlivo History", 10s);
    ASSERT_TRUE(window) << "no history window";
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", window->id}));
    // What a screen reader reads in it, newest first.
    QStringList names;
    spinUntil(
        [&] {
            names = accessibleNames(program.processId());
            return names.contains("Parlivo History");
        },
        5s);
    for (const char* name : {"Parlivo History", "Search", "Translations", "Clear History", "Delete", "Copy"})
        EXPECT_TRUE(names.contains(name)) << name << " is not among " << names.join(", ").toStdString();
    const QString read = names.join('\n');
    EXPECT_LT(read.indexOf("Good day, from: Guten Tag"), read.indexOf("Good morning, from: Guten Morgen"))
        << read.toStdString();
    if (const auto shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR"); !shots.isEmpty())
        runTool("import", {"-window", "root", shots + "/history-x11.png"});
    // The search has the keyboard: a word of the first one's translation, then Return copies it.
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "morning"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(spinUntil([] { return clipboardTextSeenByXclip() == "Good morning"; }, 5s))
        << "the clipboard holds " << clipboardTextSeenByXclip().value_or("(nothing)");
    EXPECT_TRUE(spinUntil([] { return !waitForWindowNamed("Parlivo History", 0ms); }, 5s)) << "Return closes it";
}

// The card to type into, from the command line through the running
// instance's bus method, read back as a screen reader reads it; its zoom is
// kept for the next start.
TEST_F(Road, TheTextCommandTranslatesTheTextGivenAndTheZoomOutlivesARestart)
{
    const AccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.available()) << "no accessibility bus";
    // Read through the accessibility bus whether or not a screen reader runs.
    startParlivo({}, {{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
    EXPECT_EQ(runSecondStart({"--text", "Guten Morgen"}), 0);
    auto card = waitForWindowNamed("German → English", 15s);
    ASSERT_TRUE(card) << "no card translating the text";
    EXPECT_TRUE(standinReceived("Guten Morgen"));
    EXPECT_EQ(card->frame.width(), cardWidth);

    const QStringList spoken{"German → English", "Translate into", "Edit text", "Pin", "Text to translate", "Copy",
        "Replace selection", "Close"};
    QStringList names;
    spinUntil(
        [&] {
            names = accessibleNames(program.processId());
            return std::all_of(spoken.begin(), spoken.end(), [&](const QString& name) { return names.contains(name); });
        },
        10s);
    for (const QString& name : spoken)
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << " not in: " << names.join(", ").toStdString();
    EXPECT_EQ(accessibleRole(program.processId(), "German → English"), "dialog");

    ASSERT_TRUE(xdotool({"key", "ctrl+plus"}));
    const auto zoomed = [] {
        return waitForProgramWindow(
            [](const Window& window) { return window.name == "German → English" && window.frame.width() > cardWidth; },
            5s);
    };
    card = zoomed();
    ASSERT_TRUE(card) << "Ctrl+Plus did not zoom the card";
    const int width = card->frame.width();

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    startParlivo({"--text", "Guten Morgen"});
    card = zoomed();
    ASSERT_TRUE(card) << "no zoomed card after the restart";
    EXPECT_EQ(card->frame.width(), width);
}

namespace {

// The text large in a window of the test's own, placed where the test says,
// past the window manager.
class TextWindow {
public:
    explicit TextWindow(const QByteArray& text)
        : label_(QString::fromUtf8(text))
    {
        label_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        label_.move(60, 180);
        showLargeText(label_);
    }

    bool shown()
    {
        return spinUntil([this] { return label_.isVisible() && !label_.visibleRegion().isEmpty(); }, 5s);
    }
    QRect frame() const { return label_.geometry(); }

private:
    QLabel label_;
};

// Drags from `from` to `to` with XTest, as a hand does, with a picture of the
// screen in between when `screenshot` names a file.
bool drag(QPoint from, QPoint to, const QString& screenshot = {})
{
    const auto at = [](QPoint point) { return QStringList{QString::number(point.x()), QString::number(point.y())}; };
    const QPoint middle = (from + to) / 2;
    if (!xdotool(QStringList{"mousemove"} + at(from) + QStringList{"sleep", "0.1", "mousedown", "1", "mousemove"}
            + at(middle) + QStringList{"sleep", "0.1", "mousemove"} + at(to)))
        return false;
    if (!screenshot.isEmpty()) {
        spinFor(200ms);
        runTool("import", {"-window", "root", screenshot});
    }
    return xdotool({"sleep", "0.1", "mouseup", "1"}).has_value();
}

// The program's full-screen window over the whole screen, once it is there.
std::optional<Window> waitForOverlay()
{
    return waitForProgramWindow(
        [](const Window& window) { return window.frame.width() >= 1280 && window.frame.height() >= 800; }, 10s);
}

// The card's whole body, dragged over from its first line to below its last:
// the translation and any line the card adds under it.
std::optional<std::string> cardBodyText(const Window& card)
{
    const QPoint start = card.frame.topLeft() + QPoint(21, 44);
    const QPoint end = card.frame.topLeft() + QPoint(card.frame.width() - 24, card.frame.height() - 70);
    drag(start, end);
    std::optional<std::string> text;
    spinUntil(
        [&] {
            text = primarySelection();
            return text && !text->empty();
        },
        3s);
    return text;
}

} // namespace

// A dragged area over a window showing German: the screen dims, the text
// read is translated on a card under the area, and the clipboard stays.
TEST_F(Road, TheAreaCommandReadsTheDraggedAreaAndTranslatesIt)
{
    TextWindow german(roadGerman);
    ASSERT_TRUE(german.shown()) << "the German text is not on screen";
    ASSERT_TRUE(session.ownClipboardWithXclip(userClipboard));
    startParlivo({}, {{"TESSDATA_PREFIX", road.tessdataWith({"eng", "deu"})}});

    EXPECT_EQ(runSecondStart({"--area"}), 0) << secondStartErrors.toStdString();
    ASSERT_TRUE(waitForOverlay()) << "the screen did not dim";
    const QString shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR");
    const QRect area = german.frame().adjusted(-8, -8, 8, 8);
    ASSERT_TRUE(drag(area.topLeft(), area.bottomRight(), shots.isEmpty() ? QString() : shots + "/area-overlay.png"));

    const auto card = waitForFilledCard();
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->name, "German → English");
    EXPECT_TRUE(standinReceived(roadGerman)) << "read instead: " << road.standin().lastRequest().value("body", "");
    // Under the area, its left edge with the area's.
    EXPECT_EQ(card->frame.left(), area.left());
    EXPECT_EQ(card->frame.top(), area.bottom() + 8);
    if (!shots.isEmpty())
        runTool("import", {"-window", "root", shots + "/area-card.png"});
    ASSERT_TRUE(click(card->frame.topLeft() + QPoint(40, 48), 3));
    EXPECT_TRUE(spinUntil([] { return primarySelection() == roadEnglish.toStdString(); }, 3s))
        << "the card's body reads " << primarySelection().value_or("(nothing)");
    EXPECT_EQ(clipboardTextSeenByXclip(), userClipboard.toStdString());

    // Esc on the dimmed screen: the card goes, and nothing comes in its place.
    EXPECT_EQ(runSecondStart({"--area"}), 0);
    ASSERT_TRUE(waitForOverlay()) << "the screen did not dim a second time";
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    EXPECT_TRUE(spinUntil([] { return !waitForOverlay().has_value(); }, 5s)) << "Esc left the screen dimmed";
    spinFor(1s);
    EXPECT_TRUE(cardGone());
}

// Without the German language data the text is read in English all the same,
// and the card names the package to install.
TEST_F(Road, TheAreaCommandNamesAMissingLanguagePack)
{
    TextWindow german(roadGerman);
    ASSERT_TRUE(german.shown()) << "the German text is not on screen";
    startParlivo({}, {{"TESSDATA_PREFIX", road.tessdataWith({"eng"})}});

    EXPECT_EQ(runSecondStart({"--area"}), 0) << secondStartErrors.toStdString();
    ASSERT_TRUE(waitForOverlay()) << "the screen did not dim";
    const QRect area = german.frame().adjusted(-8, -8, 8, 8);
    ASSERT_TRUE(drag(area.topLeft(), area.bottomRight()));
    const auto card = waitForFilledCard();
    ASSERT_TRUE(card) << "no card";
    if (const QString shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR"); !shots.isEmpty())
        runTool("import", {"-window", "root", shots + "/area-card-missing-language.png"});
    const auto body = cardBodyText(*card);
    ASSERT_TRUE(body);
    EXPECT_NE(body->find("tesseract-ocr-deu"), std::string::npos) << *body;
    EXPECT_NE(body->find("install "), std::string::npos) << *body;
}
