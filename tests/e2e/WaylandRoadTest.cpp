// The built program from the outside on a headless compositor where it works
// natively, sway or KWin (the program's one argument): a real Wayland editor
// (mousepad on GTK's Wayland backend), a real keyring holding a stand-in key,
// the DeepL stand-in over TLS. The user's keys come through a keyboard of the
// compositor's (a virtual keyboard on sway, fake input on KWin, which KWin
// takes as a physical keyboard); the program's windows are read off the
// compositor's window list, the clipboard with wl-paste, the editor's text
// from its saved file.
#include "WaylandRoad.h"
#include "ProgramCopy.h"
#include "RoadHome.h"
#include "SwaySession.h"
#include "WaylandDesktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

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
        spinUntil([] { return false; }, 500ms);
        desktop->press(Keys::SelectAll);
    }

    void startParlivo()
    {
        startProgram({}, QProcess::ForwardedChannels);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(desktop->closeStartupCard(program.processId())) << "Esc did not close the card";
        ASSERT_TRUE(desktop->waitForWindow(editorActive, 3s)) << "the editor does not have the keyboard";
        // Its shortcut is taken within its start-up.
        spinUntil([] { return false; }, 300ms);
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

    QString savedEditorText()
    {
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
        spinUntil([] { return false; }, 300ms);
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
    spinUntil([] { return false; }, 500ms);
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
    spinUntil([] { return false; }, 300ms);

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
        spinUntil([] { return false; }, 300ms);
        desktop->screenshot(shots + "/card-kwin-without-desktop-file.png");
    }

    desktop->press(Keys::Paste);
    spinUntil([] { return false; }, 300ms);
    EXPECT_FALSE(cardGone()) << "Replace's key closed the card";
    EXPECT_EQ(clipboardText(), userClipboard) << "Replace's key put something on the clipboard";
    desktop->press(Keys::Copy);
    EXPECT_TRUE(spinUntil([&] { return cardGone(); }, 3s));
    EXPECT_TRUE(spinUntil([] { return clipboardText() == roadEnglish.toUtf8(); }, 3s)) << "Copy left no translation";
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s sway|kwin [GTEST OPTIONS]\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const auto started = WaylandDesktop::start(argv[1], {PARLIVO_PROGRAM});
    if (!started)
        return 1;
    desktop = started.get();
    return RUN_ALL_TESTS();
}
