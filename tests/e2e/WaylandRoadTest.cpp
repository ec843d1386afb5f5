// The built program from the outside on a headless compositor where it works
// natively, sway or KWin (the program's one argument): a real Wayland editor
// (mousepad on GTK's Wayland backend), a real keyring holding a stand-in key,
// the DeepL stand-in over TLS. The user's keys come through a keyboard of the
// compositor's (a virtual keyboard on sway, fake input on KWin, which KWin
// takes as a physical keyboard); the program's windows are read off the
// compositor's window list, the clipboard with wl-paste, the editor's text
// from its saved file.
#include "WaylandRoad.h"
#include "AccessibleNames.h"
#include "CompositorTestMain.h"
#include "LargeText.h"
#include "ProgramCopy.h"
#include "RoadHome.h"
#include "SwaySession.h"
#include "VirtualPointer.h"
#include "WaylandDesktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string_view>

using namespace std::chrono_literals;
using namespace parlivo::test;

namespace {

using Keys = WaylandDesktop::Keys;
using Window = WaylandDesktop::Window;

WaylandDesktop* desktop = nullptr;

bool editorActive(const Window& window)
{
    return window.appId == "mousepad" && window.active;
}

class NativeRoad : public WaylandRoad {
protected:
    void TearDown() override
    {
        WaylandRoad::TearDown();
        spinUntil([] { return !desktop->waitForWindow(editorActive, 0ms); }, 3s);
    }

    // The editor with the German sentence selected.
    void openEditor()
    {
        startEditor(roadGerman);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(desktop->waitForActive(editor.processId(), "mousepad", 20s)) << "mousepad showed no window";
        // GTK takes its first keys only once its window has settled.
        spinFor(500ms);
        desktop->press(Keys::SelectAll);
    }

    void startParlivo()
    {
        startProgram({}, QProcess::ForwardedChannels);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(desktop->closeStartupCard(program.processId())) << "Esc did not close the card";
        ASSERT_TRUE(desktop->waitForWindow(editorActive, 3s)) << "the editor does not have the keyboard";
        // Its shortcut is taken within its start-up.
        spinFor(300ms);
    }

    std::optional<Window> waitForCard(std::chrono::milliseconds timeout = 15s)
    {
        return desktop->waitForCard(program.processId(), timeout);
    }

    bool cardGone() { return desktop->cardGone(program.processId()); }

    // Whether the card has the keyboard: at once where the compositor gives
    // it with the window, else within the compositor's moment.
    bool cardHasTheKeyboard(const Window& card)
    {
        if (card.active)
            return true;
        const auto grace = desktop->activationGrace();
        const qint64 pid = program.processId();
        return grace > 0ms
            && desktop->waitForWindow(
                [pid](const Window& w) { return w.pid == pid && w.rect.width() == cardWidth && w.active; }, grace);
    }

    // Saved once the paste has changed the text, which mousepad's title marks.
    QString savedEditorText()
    {
        desktop->waitForWindow([](const Window& w) { return w.appId == "mousepad" && w.title.startsWith('*'); }, 5s);
        desktop->press(Keys::Save);
        return editorFileOnceItHolds(roadEnglish);
    }
};

TEST_F(NativeRoad, TheShortcutShowsTheTranslationAndLeavesTheClipboardAsItWas)
{
    openEditor();
    ASSERT_EQ(runTool("wl-copy", {}, userClipboard).exitCode, 0);
    startParlivo();
    // Over the editor's text, where the user selected it.
    const bool pointed = desktop->pointTo({300, 200});
    QElapsedTimer pressToCard;
    pressToCard.start();
    desktop->press(Keys::Shortcut);
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    std::fprintf(stderr, "press to card on %s: %lld ms, card at %d,%d\n", desktop->name().toUtf8().constData(),
        static_cast<long long>(pressToCard.elapsed()), card->rect.x(), card->rect.y());
    EXPECT_EQ(card->title, "German → English");
    if (pointed) {
        // sway moves the card once it has appeared; KWin shows it in place.
        const qint64 pid = program.processId();
        const auto placed = desktop->waitForWindow(
            [pid](const Window& w) {
                return w.pid == pid && w.rect.width() == cardWidth && w.rect.topLeft() == QPoint(270, 224);
            },
            1s);
        EXPECT_TRUE(placed) << "the card is not 30 left of the pointer and 24 below it";
    }
    EXPECT_TRUE(cardHasTheKeyboard(*card)) << "the card does not have the keyboard";
    EXPECT_EQ(clipboardText(), userClipboard) << "the capture did not put the clipboard back";
    EXPECT_EQ(
        runTool("wl-paste", {"--list-types"}).out, "text/plain\ntext/plain;charset=utf-8\nTEXT\nSTRING\nUTF8_STRING\n")
        << "the restored clipboard offers other types than wl-copy did";

    if (const auto shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        // Room for the compositor to paint the card.
        spinFor(300ms);
        desktop->screenshot(shots + "/card-" + desktop->name().toLower() + ".png");
    }

    // The card has the keyboard: its copy key is Copy.
    desktop->press(Keys::Copy);
    EXPECT_TRUE(spinUntil([&] { return cardGone(); }, 3s));
    EXPECT_TRUE(spinUntil([] { return clipboardText() == roadEnglish.toUtf8(); }, 3s)) << "Copy left no translation";
}

TEST_F(NativeRoad, ReplacePastesTheTranslationOverTheSelection)
{
    openEditor();
    startParlivo();
    desktop->press(Keys::Shortcut);
    const auto card = waitForCard();
    ASSERT_TRUE(card) << "no card";
    ASSERT_TRUE(cardHasTheKeyboard(*card)) << "the card does not have the keyboard";
    // The card has the keyboard: its paste key is Replace.
    desktop->press(Keys::Paste);
    EXPECT_TRUE(spinUntil([&] { return cardGone(); }, 3s));
    ASSERT_TRUE(desktop->waitForWindow(editorActive, 3s)) << "the editor did not get the keyboard back";
    EXPECT_EQ(savedEditorText().trimmed(), roadEnglish);
    EXPECT_EQ(clipboardText(), roadEnglish.toUtf8()) << "the translation stays on the clipboard";
}

// A copy of the program that no desktop file names: KWin gives it neither
// fake input nor its window list. The alert at start-up says how to get
// them; after Later the shortcut still translates, the selection read through
// the card, and Copy takes the translation, while Replace's key does nothing.
TEST_F(NativeRoad, OnKwinWithoutItsDesktopFileTheAlertComesAndAfterLaterTheCardStillTranslates)
{
    if (desktop->name() != "KWin")
        GTEST_SKIP() << "a gate of KWin's";
    openEditor();
    ASSERT_EQ(runTool("wl-copy", {}, userClipboard).exitCode, 0);
    QTemporaryDir elsewhere;
    const QString ungated = parlivo::test::copyProgramWithModules(PARLIVO_PROGRAM, elsewhere.filePath("bin"));
    ASSERT_FALSE(ungated.isEmpty());
    startProgram({}, QProcess::ForwardedChannels, {}, ungated);
    ASSERT_FALSE(HasFatalFailure());
    const qint64 pid = program.processId();
    const auto alert = [pid](const Window& w) { return w.pid == pid && w.title == "Parlivo"; };
    ASSERT_TRUE(desktop->waitForWindow([&](const Window& w) { return alert(w) && w.active; }, 10s))
        << "no key-press alert with the keyboard";
    // Later is the second button.
    desktop->press(Keys::Tab);
    desktop->press(Keys::Space);
    ASSERT_TRUE(spinUntil([&] { return !desktop->waitForWindow(alert, 0ms); }, 3s)) << "Later left the alert";
    // No card of start-up's stands in the way: the keyboard is back with the editor.
    ASSERT_TRUE(desktop->waitForWindow(editorActive, 3s)) << "the editor does not have the keyboard";
    spinFor(300ms);

    desktop->press(Keys::Shortcut);
    ASSERT_TRUE(waitForCard()) << "no card";
    // The card reads the selection first, then shows the outcome in place.
    const auto translated = desktop->waitForWindow(
        [pid](const Window& w) { return w.pid == pid && w.rect.width() == cardWidth && w.title == "German → English"; },
        15s);
    ASSERT_TRUE(translated) << "no translation on the card";
    EXPECT_TRUE(translated->active) << "the card does not have the keyboard";
    EXPECT_EQ(clipboardText(), userClipboard) << "reading through the card changed the clipboard";
    if (const auto shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        // Room for the compositor to paint the card.
        spinFor(300ms);
        desktop->screenshot(shots + "/card-kwin-without-desktop-file.png");
    }

    desktop->press(Keys::Paste);
    // Room for Replace to paste or close the card.
    spinFor(300ms);
    EXPECT_FALSE(cardGone()) << "Replace's key closed the card";
    EXPECT_EQ(clipboardText(), userClipboard) << "Replace's key put something on the clipboard";
    desktop->press(Keys::Copy);
    EXPECT_TRUE(spinUntil([&] { return cardGone(); }, 3s));
    EXPECT_TRUE(spinUntil([] { return clipboardText() == roadEnglish.toUtf8(); }, 3s)) << "Copy left no translation";
}

// Translations kept from before: the history window, opened by a second
// start, lists them for a screen reader, finds one by a word typed into its
// search and copies it with Return.
TEST_F(NativeRoad, TheHistoryWindowFindsAKeptTranslationAndReturnCopiesIt)
{
    if (desktop->name() != "sway")
        GTEST_SKIP() << "typing a word takes a virtual keyboard, which only sway offers here";
    ASSERT_TRUE(QDir().mkpath(road.filePath("data/parlivo")));
    ASSERT_FALSE(
        road.writeFile("data/parlivo/history.json",
                R"({"version":1,"entries":[)"
                R"({"time":1700000300,"source":"German","target":"EN-US","original":"Guten Tag","translation":"Good day"},)"
                R"({"time":1700000200,"source":"German","target":"EN-US","original":"Vielen Dank","translation":"Thank you very much"},)"
                R"({"time":1700000100,"source":"German","target":"EN-US","original":"Guten Morgen","translation":"Good morning"}]})")
            .isEmpty());
    const AccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.available()) << "no accessibility bus";
    startProgram({}, QProcess::ForwardedChannels, {{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(desktop->closeStartupCard(program.processId())) << "Esc did not close the card";

    QProcess second;
    second.setProcessEnvironment(road.programEnvironment());
    second.start(PARLIVO_PROGRAM, {"--history"});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    const qint64 pid = program.processId();
    const auto window = desktop->waitForWindow(
        [pid](const Window& w) { return w.pid == pid && w.title == "Parlivo History" && w.active; }, 10s);
    ASSERT_TRUE(window) << "no history window with the keyboard";

    QStringList names;
    spinUntil(
        [&] {
            names = accessibleNames(pid);
            return names.contains("Parlivo History");
        },
        5s);
    for (const char* name : {"Parlivo History", "Search", "Translations", "Clear History", "Delete", "Copy"})
        EXPECT_TRUE(names.contains(name)) << name << " is not among " << names.join(", ").toStdString();
    EXPECT_TRUE(names.join('\n').contains("Good morning, from: Guten Morgen, German → English"))
        << names.join('\n').toStdString();

    if (const auto shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        spinUntil([] { return false; }, 300ms);
        desktop->screenshot(shots + "/history-" + desktop->name().toLower() + ".png");
    }

    ASSERT_EQ(runTool("wtype", {"morning"}).exitCode, 0);
    ASSERT_EQ(runTool("wtype", {"-k", "Return"}).exitCode, 0);
    EXPECT_TRUE(spinUntil([] { return clipboardText() == "Good morning"; }, 3s))
        << "the clipboard holds " << clipboardText().toStdString();
    EXPECT_TRUE(spinUntil(
        [&] {
            return !desktop->waitForWindow(
                [pid](const Window& w) { return w.pid == pid && w.title == "Parlivo History"; }, 0ms);
        },
        3s))
        << "Return closes the window";
}

// The German sentence, large and black on white, in a window of a program of
// its own on the compositor; its one size makes sway float it.
int showGermanText(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel label(QString::fromUtf8(roadGerman));
    showLargeText(label);
    return application.exec();
}

// What sway shows at `at`, as grim takes it.
QRgb screenPixel(QPoint at)
{
    const QImage shot = QImage::fromData(
        runTool("grim", {"-s", "1", "-g", QString("%1,%2 1x1").arg(at.x()).arg(at.y()), "-t", "ppm", "-"}).out, "PPM");
    return shot.isNull() ? 0 : shot.pixel(0, 0);
}

// The box around every output, which the virtual pointer's moves span.
QRect swayLayout()
{
    QRect box;
    for (const auto& output : QJsonDocument::fromJson(runTool("swaymsg", {"-t", "get_outputs", "-r"}).out).array()) {
        const auto rect = output.toObject().value("rect").toObject();
        box |= QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
            rect.value("height").toInt());
    }
    return box;
}

// A dragged area over a window showing German: the screen dims, the text read
// is translated on the card, and Esc on the dimmed screen brings no card.
TEST_F(NativeRoad, TheAreaCommandReadsTheDraggedAreaAndTranslatesIt)
{
    if (desktop->name() != "sway")
        GTEST_SKIP() << "dragging takes a virtual pointer, which only sway offers here";
    VirtualPointer pointer;
    ASSERT_TRUE(pointer.available());
    QProcess text;
    const auto stopText = qScopeGuard([&] {
        text.terminate();
        text.waitForFinished(3000);
    });
    text.setProcessEnvironment(road.programEnvironment());
    text.setProcessChannelMode(QProcess::ForwardedChannels);
    text.start(QCoreApplication::applicationFilePath(), {"--show-german-text"});
    const auto textWindow = desktop->waitForWindow(
        [pid = text.processId()](const Window& w) { return w.pid == pid && w.rect.width() > 400; }, 10s);
    ASSERT_TRUE(textWindow) << "the German text is not on screen";
    // Inside the window's frame, below its title bar, around the whole line.
    const QRect area = textWindow->rect.adjusted(12, 30, -12, -6);
    const QPoint white = area.topLeft() + QPoint(4, 4);
    ASSERT_TRUE(spinUntil([&] { return screenPixel(white) == qRgb(255, 255, 255); }, 5s)) << "sway does not show it";
    const auto dimmed = [&] { return qRed(screenPixel(white)) < 200; };

    startProgram({}, QProcess::ForwardedChannels, {{"TESSDATA_PREFIX", road.tessdataWith({"eng", "deu"})}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(desktop->closeStartupCard(program.processId())) << "Esc did not close the card";
    const auto areaCommand = [&] {
        QProcess second;
        second.setProcessEnvironment(road.programEnvironment());
        second.start(PARLIVO_PROGRAM, {"--area"});
        return second.waitForFinished(15000) && second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    };
    // The pointer waits in a corner: a headless sway draws it into the screen's picture.
    const QRect layout = swayLayout();
    pointer.moveTo(layout.topRight() + QPoint(-4, 3), layout);
    ASSERT_EQ(areaCommand(), 0);
    ASSERT_TRUE(spinUntil(dimmed, 10s)) << "the screen did not dim";

    pointer.moveTo(area.topLeft(), layout);
    pointer.leftButton(true);
    pointer.moveTo(area.center(), layout);
    pointer.moveTo(area.bottomRight(), layout);
    const QString shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        // Room for the chooser to draw the area bright.
        spinFor(300ms);
        desktop->screenshot(shots + "/area-sway.png");
    }
    pointer.leftButton(false);
    pointer.moveTo(layout.topRight() + QPoint(-4, 3), layout);

    const qint64 pid = program.processId();
    const auto card = desktop->waitForWindow(
        [pid](const Window& w) { return w.pid == pid && w.rect.width() == cardWidth && w.title == "German → English"; },
        20s);
    ASSERT_TRUE(card) << "no card with the translation";
    const auto sent
        = QJsonDocument::fromJson(QByteArray::fromStdString(road.standin().lastRequest().value("body", "{}"))).object();
    EXPECT_EQ(sent.value("text").toArray(), QJsonArray{QString::fromUtf8(roadGerman)})
        << "read instead: " << road.standin().lastRequest().value("body", "");
    if (!shots.isEmpty()) {
        spinFor(300ms);
        desktop->screenshot(shots + "/area-card-sway.png");
    }
    // What the card shows is what Copy takes.
    desktop->press(Keys::Copy);
    EXPECT_TRUE(spinUntil([&] { return cardGone(); }, 3s));
    EXPECT_TRUE(spinUntil([] { return clipboardText() == roadEnglish.toUtf8(); }, 3s)) << "Copy left no translation";

    ASSERT_EQ(areaCommand(), 0);
    ASSERT_TRUE(spinUntil(dimmed, 10s)) << "the screen did not dim a second time";
    desktop->press(Keys::Escape);
    EXPECT_TRUE(spinUntil([&] { return !dimmed(); }, 5s)) << "Esc left the screen dimmed";
    spinFor(1s);
    EXPECT_TRUE(cardGone());
}

} // namespace

// On the compositor the test entry names, --compositor=sway or kwin; KWin on
// the keyring's bus, as on a desktop.
CompositorTests parlivo::test::compositorTests(int, char**)
{
    static std::unique_ptr<WaylandDesktop> started;
    return {.kwinBus = KwinSession::Bus::Inherited,
        .kwinGatedPrograms = {PARLIVO_PROGRAM},
        .otherMode = [](int argc, char** argv) -> std::optional<int> {
            if (argc != 2 || std::string_view(argv[1]) != "--show-german-text")
                return std::nullopt;
            return showGermanText(argc, argv);
        },
        .setUp =
            [] {
                started = WaylandDesktop::on(runningSway() ? "sway" : "kwin");
                desktop = started.get();
                return desktop ? QString() : QString("the compositor withholds what the road needs");
            },
        .tearDown = [] { started.reset(); }};
}
