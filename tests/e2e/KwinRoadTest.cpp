// The built program from the outside on a headless KWin: a real Wayland
// editor (mousepad on GTK's Wayland backend), a real keyring holding a
// stand-in key, the DeepL stand-in over TLS. The user's keys come through
// KWin's fake input, which KWin takes as it takes a physical keyboard; the
// windows are read off KWin's window list, the clipboard with wl-paste, the
// editor's text from its saved file.
#include "KwinKeys.h"
#include "KwinSession.h"
#include "KwinWindowWatch.h"
#include "StandinProcess.h"
#include "SwaySession.h"
#include "WaylandRoad.h"
#include "platform/wayland/WaylandConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace std::chrono_literals;
using namespace parlivo;
using namespace parlivo::test;

namespace {

const QByteArray german = "Das Wetter ist heute schön und wir gehen im Park spazieren.";
const QString english = "The weather is nice today and we are going for a walk in the park.";
const QByteArray userClipboard = "what the user copied before";
constexpr int cardWidth = 460;

WaylandConnection* connection = nullptr;
KwinWindowWatch* watch = nullptr;
KwinKeys* keys = nullptr;

using Window = KwinWindowWatch::Window;

std::optional<Window> findWindow(const std::function<bool(const Window&)>& wanted, std::chrono::milliseconds timeout)
{
    std::optional<Window> found;
    spinUntil(
        [&] {
            for (const auto& window : watch->windows()) {
                if (wanted(window))
                    found = window;
            }
            return found.has_value();
        },
        timeout);
    return found;
}

void press(std::initializer_list<std::uint32_t> chord)
{
    for (const auto key : chord)
        keys->down(key);
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key)
        keys->up(*key);
}

void pressShortcut()
{
    press({evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta, evdev::t});
}

QByteArray clipboardText()
{
    return runTool("wl-paste", {"--no-newline"}).out;
}

bool editorActive(const Window& window)
{
    return window.appId == "mousepad" && window.active;
}

class KwinRoad : public WaylandRoad {
protected:
    void TearDown() override
    {
        WaylandRoad::TearDown();
        spinUntil([] { return !findWindow(editorActive, 0ms); }, 3s);
    }

    void openEditor()
    {
        startEditor(german);
        ASSERT_FALSE(HasFatalFailure());
        const qint64 pid = editor.processId();
        ASSERT_TRUE(findWindow([pid](const Window& w) { return w.pid == pid && w.active; }, 20s))
            << "mousepad showed no window";
        // GTK takes its first keys only once its window has settled.
        spinUntil([] { return false; }, 500ms);
        press({evdev::leftCtrl, evdev::a});
    }

    void startParlivo()
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("PARLIVO_DEEPL_FREE_HOST", QString::fromStdString(standin->host()));
        environment.insert("PARLIVO_DEEPL_PRO_HOST", QString::fromStdString(standin->host()));
        environment.insert("PARLIVO_CA_FILE", QString::fromStdString(standin->caFile()));
        environment.insert("NO_PROXY", "127.0.0.1,localhost");
        environment.insert("TMPDIR", home.path());
        environment.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(PARLIVO_PROGRAM, {});
        ASSERT_TRUE(program.waitForStarted(5000));
        // Without a tray host on the bus the program says so on a card, which
        // has the keyboard: the user closes it, and the editor has it again.
        if (waitForCard(3s)) {
            press({evdev::escape});
            ASSERT_TRUE(spinUntil([&] { return cardGone(); }, 3s)) << "Esc did not close the card";
        }
        ASSERT_TRUE(findWindow(editorActive, 3s)) << "the editor does not have the keyboard";
        // Its shortcut is registered within its start-up.
        spinUntil([] { return false; }, 300ms);
    }

    std::optional<Window> waitForCard(std::chrono::milliseconds timeout = 15s)
    {
        const qint64 pid = program.processId();
        return findWindow([pid](const Window& w) { return w.pid == pid && w.rect.width() == cardWidth; }, timeout);
    }

    bool cardGone() { return !waitForCard(0ms); }

    QString savedEditorText()
    {
        press({evdev::leftCtrl, evdev::s});
        return editorFileOnceItHolds(english);
    }
};

TEST_F(KwinRoad, TheShortcutShowsTheTranslationAndLeavesTheClipboardAsItWas)
{
    openEditor();
    ASSERT_EQ(runTool("wl-copy", {}, userClipboard).exitCode, 0);
    startParlivo();
    QElapsedTimer pressToCard;
    pressToCard.start();
    pressShortcut();
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    std::fprintf(stderr, "press to card on KWin: %lld ms, card at %d,%d\n",
        static_cast<long long>(pressToCard.elapsed()), card->rect.x(), card->rect.y());
    EXPECT_EQ(card->title, "German → English");
    EXPECT_TRUE(findWindow([](const Window& w) { return w.rect.width() == cardWidth && w.active; }, 2s))
        << "the card does not have the keyboard";
    EXPECT_EQ(clipboardText(), userClipboard) << "the capture did not put the clipboard back";
    EXPECT_EQ(
        runTool("wl-paste", {"--list-types"}).out, "text/plain\ntext/plain;charset=utf-8\nTEXT\nSTRING\nUTF8_STRING\n")
        << "the restored clipboard offers other types than wl-copy did";

    if (const auto shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        spinUntil([] { return false; }, 300ms);
        runTool("import",
            {"-display", qEnvironmentVariable("PARLIVO_KWIN_X11_DISPLAY"), "-window", "root",
                shots + "/card-kwin.png"});
    }

    // The card has the keyboard: its copy key is Copy.
    press({evdev::leftCtrl, evdev::c});
    EXPECT_TRUE(spinUntil([&] { return cardGone(); }, 3s));
    EXPECT_TRUE(spinUntil([] { return clipboardText() == english.toUtf8(); }, 3s)) << "Copy left no translation";
}

TEST_F(KwinRoad, ReplacePastesTheTranslationOverTheSelection)
{
    openEditor();
    startParlivo();
    pressShortcut();
    ASSERT_TRUE(waitForCard()) << "no card";
    spinUntil([] { return false; }, 300ms);
    // The card has the keyboard: its paste key is Replace.
    press({evdev::leftCtrl, evdev::v});
    EXPECT_TRUE(spinUntil([&] { return cardGone(); }, 3s));
    ASSERT_TRUE(findWindow(editorActive, 3s)) << "the editor did not get the keyboard back";
    spinUntil([] { return false; }, 500ms);
    EXPECT_EQ(savedEditorText().trimmed(), english);
    EXPECT_EQ(clipboardText(), english.toUtf8()) << "the translation stays on the clipboard";
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    // The keyring's session bus is KWin's too: one bus, as on a desktop.
    KwinSession kwin(KwinSession::Bus::Inherited, {PARLIVO_PROGRAM});
    if (!kwin.running()) {
        std::fprintf(stderr, "no headless KWin\n");
        return 1;
    }
    WaylandConnection wayland;
    KwinWindowWatch windows(wayland);
    KwinKeys hands(wayland);
    if (!windows.available() || !hands.available()) {
        std::fprintf(stderr, "KWin withheld its window list or fake input from the test\n");
        return 1;
    }
    connection = &wayland;
    watch = &windows;
    keys = &hands;
    return RUN_ALL_TESTS();
}
