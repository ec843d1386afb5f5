// The built program from the outside on a headless mutter, which offers no
// clipboard access in the background, no virtual keyboard and no global
// shortcut: `parlivo --translate` reads the selection through its own card.
// Keys come from mutter's remote-desktop interface, which also gives the
// headless seat its keyboard; the clipboard is read with wl-paste.
#include "CompositorTestMain.h"
#include "RoadHome.h"
#include "SwaySession.h"
#include "WaylandRoad.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace parlivo::test;

namespace {

constexpr quint32 escapeKey = 0xff1b;

class MutterRoad : public WaylandRoad {
protected:
    void openEditorWithTextSelected()
    {
        startEditor(roadGerman);
        ASSERT_FALSE(HasFatalFailure());
        // Nothing lists mutter's windows to a client: the editor's selection
        // reaching the primary selection says it has the keyboard.
        ASSERT_TRUE(spinUntil(
            [] {
                runningMutter()->tap('a', true);
                return runTool("wl-paste", {"--primary", "--no-newline"}, {}, 3s).out == roadGerman;
            },
            20s))
            << "no text selected in mousepad";
    }

    void translateCommand()
    {
        startProgram({"--translate"}, QProcess::MergedChannels, {{"QT_LOGGING_RULES", "parlivo.timing.info=true"}});
    }

    // The translation has reached the card: the program's timing log says so,
    // never with the text itself.
    bool outcomeShown()
    {
        return spinUntil(
            [this] {
                log += program.readAll();
                return log.contains("translate outcome");
            },
            15s);
    }

    QByteArray log;
};

TEST_F(MutterRoad, TheTranslateCommandReadsTheSelectionThroughTheCardAndCopyTakesTheTranslation)
{
    ASSERT_EQ(runTool("wl-copy", {}, userClipboard).exitCode, 0);
    ASSERT_NO_FATAL_FAILURE(openEditorWithTextSelected());
    ASSERT_NO_FATAL_FAILURE(translateCommand());
    ASSERT_TRUE(outcomeShown()) << log.toStdString();
    EXPECT_FALSE(log.contains("never got the keyboard focus")) << log.toStdString();
    if (const auto shots = qEnvironmentVariable("PARLIVO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        // Room for the compositor to paint the card.
        spinFor(300ms);
        runningMutter()->screenshot(shots + "/card-mutter.png");
    }
    // The card has the keyboard: its copy key is Copy.
    runningMutter()->tap('c', true);
    EXPECT_TRUE(spinUntil([] { return clipboardText() == roadEnglish.toUtf8(); }, 5s))
        << "Copy left no translation: " << clipboardText().toStdString();
}

TEST_F(MutterRoad, ReplaceIsOffAndTheClipboardIsUntouched)
{
    ASSERT_EQ(runTool("wl-copy", {}, userClipboard).exitCode, 0);
    ASSERT_NO_FATAL_FAILURE(openEditorWithTextSelected());
    ASSERT_NO_FATAL_FAILURE(translateCommand());
    ASSERT_TRUE(outcomeShown()) << log.toStdString();
    // Replace's key on the card does nothing here, and Esc closes it.
    runningMutter()->tap('v', true);
    // Room for Replace to paste or close the card.
    spinFor(500ms);
    runningMutter()->tap(escapeKey);
    // Room for the card to close and a paste to land.
    spinFor(500ms);
    EXPECT_EQ(clipboardText(), userClipboard) << "the clipboard changed";
    // The editor has the keyboard again and its text is as it was.
    runningMutter()->tap('s', true);
    // Room for the save; the file must still hold the German.
    spinFor(1s);
    QFile file(editorFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), roadGerman) << "something was typed into the editor";
}

} // namespace

CompositorTests parlivo::test::compositorTests(int, char**)
{
    return {.compositor = "mutter"};
}
