#include "selection/GrabSelection.h"

#include "Doubles.h"

#include <gtest/gtest.h>

#include <set>

using namespace std::chrono_literals;
using parlivo::grabSelection;
using parlivo::PasteboardItem;
using parlivo::test::FakeFocusedProgram;
using Flag = parlivo::KeyModifier;
using parlivo::KeyModifiers;
using ms = std::chrono::milliseconds;

namespace {

constexpr auto never = ms::max();

PasteboardItem text(const std::string& s)
{
    return parlivo::test::FakePasteboard::textItem(s);
}

// One desktop on the virtual clock: the doubles installed as the services,
// and every completion recorded with its time.
struct Desktop : parlivo::test::Doubles {
    struct Outcome {
        std::string capture;
        std::optional<std::string> value;
        ms at;
        bool clipboardUnanswered;
        parlivo::FocusedProgram::Window window;
        std::optional<std::string> html = std::nullopt;
    };

    Desktop()
    {
        installAll();
        pasteboard.otherProgramWrites({text("user's clipboard")});
    }

    // Captures are queued process-wide: one left unfinished by a failed check
    // would hold up the next test.
    ~Desktop() { runToEnd(); }

    bool grab(const std::string& name = "capture")
    {
        return grabSelection([this, name](const parlivo::Captured& captured) {
            outcomes.push_back(
                {name, captured.text, queue.now(), captured.clipboardUnanswered, captured.window, captured.html});
        });
    }

    void grabAt(ms at, const std::string& name)
    {
        queue.asyncAfter(at, [this, name] { grab(name); });
    }

    void runToEnd()
    {
        while (queue.runNext()) { }
    }

    std::vector<ms> pressTimes() const
    {
        std::vector<ms> times;
        for (const auto& press : focusedProgram.requests) {
            EXPECT_EQ(press.action, FakeFocusedProgram::Copy);
            times.push_back(press.at);
        }
        return times;
    }

    std::vector<Outcome> outcomes;
};

const std::vector<PasteboardItem> userClipboard{text("user's clipboard")};

TEST(GrabSelection, HeldModifiersPostponeTheCopyUpToFortySteps)
{
    const auto allFour = Flag::Shift | Flag::Control | Flag::Alt | Flag::Super;
    struct Case {
        const char* name;
        KeyModifiers held;
        ms releasedAt;
        ms firstCopyAt;
    };
    const Case cases[] = {
        {"nothing held", {}, never, 0ms},
        // The release is looked at when it happens, not at the next step.
        {"Shift released between two steps", Flag::Shift, 120ms, 120ms},
        {"Alt released between two steps late in the wait", Flag::Alt, 1234ms, 1234ms},
        {"Control released on a step", Flag::Control, 50ms, 50ms},
        {"Alt held for a second", Flag::Alt, 1000ms, 1000ms},
        {"Super released just before the limit", Flag::Super, 1990ms, 1990ms},
        {"Control, Alt and Super held throughout", Flag::Control | Flag::Alt | Flag::Super, never, 2000ms},
        {"all four held throughout", allFour, never, 2000ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop;
        desktop.modifiers.holdFrom(0ms, c.held);
        if (c.releasedAt != never)
            desktop.modifiers.holdFrom(c.releasedAt, {});
        desktop.focusedProgram.copiesOnPress(1, 0ms, {text("selected")});

        desktop.grab();
        desktop.runToEnd();

        EXPECT_EQ(desktop.pressTimes(), std::vector<ms>{c.firstCopyAt});
        // One look at the keys per postponement, and one that lets the copy go:
        // a release between two steps is no step.
        EXPECT_EQ(desktop.modifiers.reads, (c.firstCopyAt + 49ms) / 50ms + 1);
        ASSERT_EQ(desktop.outcomes.size(), 1u);
        EXPECT_EQ(desktop.outcomes[0].value, "selected");
        EXPECT_EQ(desktop.outcomes[0].at, c.firstCopyAt);
        EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
    }
}

TEST(GrabSelection, AReleaseWhileAnotherKeyIsHeldIsNoStepAndMovesNoLimit)
{
    Desktop desktop;
    // Shift comes up between two steps, Control stays: a look, but no step.
    // Then keys are released over and over while Control stays down.
    desktop.modifiers.holdFrom(0ms, Flag::Shift | Flag::Control);
    desktop.modifiers.holdFrom(120ms, Flag::Control);
    for (auto at = 130ms; at < 2000ms; at += 20ms) {
        desktop.modifiers.holdFrom(at, Flag::Control | Flag::Alt);
        desktop.modifiers.holdFrom(at + 10ms, Flag::Control);
    }
    desktop.focusedProgram.copiesOnPress(1, 0ms, {text("selected")});

    desktop.grab();
    desktop.runToEnd();

    // The limit is the steps' alone: the copy goes at 2 s, not earlier.
    EXPECT_EQ(desktop.pressTimes(), std::vector<ms>{2000ms});
    ASSERT_EQ(desktop.outcomes.size(), 1u);
    EXPECT_EQ(desktop.outcomes[0].value, "selected");
}

TEST(GrabSelection, SnapshotIsTheClipboardAtTheCallNotAfterThePostponement)
{
    Desktop desktop;
    desktop.modifiers.holdFrom(0ms, Flag::Control);
    desktop.modifiers.holdFrom(300ms, {});
    desktop.pasteboard.otherProgramWrites({text("written while the keys were held")}, 100ms);
    desktop.focusedProgram.copiesOnPress(1, 200ms, {text("selected")});

    desktop.grab();
    desktop.runToEnd();

    EXPECT_EQ(desktop.pasteboard.snapshotReads, 1);
    ASSERT_EQ(desktop.outcomes.size(), 1u);
    // The write during the postponement came before the change count was
    // taken, so it is not mistaken for the copy.
    EXPECT_EQ(desktop.outcomes[0].value, "selected");
    EXPECT_EQ(desktop.outcomes[0].at, 500ms);
    EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
}

TEST(GrabSelection, ChecksEveryFiftyMillisecondsAndRepeatsTheCopyOnceAt950)
{
    struct Case {
        const char* name;
        int copiesOnPress; // 0: the program never copies
        ms copyDelay;
        std::vector<ms> presses;
        ms completionAt;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"copies at once", 1, 0ms, {0ms}, 0ms, "selected"},
        {"copies after 0.3 s", 1, 300ms, {0ms}, 300ms, "selected"},
        // A change is looked at when the clipboard reports it, not at the next check.
        {"copies between two checks", 1, 320ms, {0ms}, 320ms, "selected"},
        {"copies between two checks after the repeat", 1, 1210ms, {0ms, 950ms}, 1210ms, "selected"},
        {"copies just before the twentieth check", 1, 940ms, {0ms}, 940ms, "selected"},
        {"copies at the twentieth check", 1, 950ms, {0ms}, 950ms, "selected"},
        {"copies just after the twentieth check", 1, 960ms, {0ms, 950ms}, 960ms, "selected"},
        {"needs 1.2 s", 1, 1200ms, {0ms, 950ms}, 1200ms, "selected"},
        {"answers only the second keystroke", 2, 100ms, {0ms, 950ms}, 1050ms, "selected"},
        {"answers the second keystroke at the last check", 2, 1000ms, {0ms, 950ms}, 1950ms, "selected"},
        {"nothing copied", 0, 0ms, {0ms, 950ms}, 1950ms, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop;
        if (c.copiesOnPress)
            desktop.focusedProgram.copiesOnPress(c.copiesOnPress, c.copyDelay, {text("selected")});

        desktop.grab();
        desktop.runToEnd();

        EXPECT_EQ(desktop.pressTimes(), c.presses);
        ASSERT_EQ(desktop.outcomes.size(), 1u);
        EXPECT_EQ(desktop.outcomes[0].value, c.value);
        EXPECT_EQ(desktop.outcomes[0].at, c.completionAt);
        EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
        if (!c.value) {
            // At the snapshot, before the copy, forty checks, and one that
            // finds nothing to put back: the user's clipboard was never touched.
            EXPECT_EQ(desktop.pasteboard.changeCountReads, 43);
            EXPECT_EQ(desktop.outcomes[0].at - desktop.pressTimes().front(), 1950ms);
            EXPECT_EQ(desktop.pasteboard.clears, 0);
            EXPECT_EQ(desktop.pasteboard.writes, 0);
        }
    }
}

TEST(GrabSelection, AProgramReadDirectlyNeverTouchesTheClipboardAndItsLateAnswerIsDropped)
{
    struct Case {
        const char* name;
        int answeredCopy; // 0: no answer at all
        ms answerDelay;
        std::string answer;
        std::vector<ms> copies;
        ms completionAt;
        std::optional<std::string> value;
        int lateAnswersDropped;
    };
    const Case cases[] = {
        {"answers at once", 1, 0ms, "highlighted", {0ms}, 0ms, "highlighted", 0},
        {"answers between two checks", 1, 120ms, "highlighted", {0ms}, 120ms, "highlighted", 0},
        {"answers with nothing highlighted", 1, 30ms, "", {0ms}, 30ms, std::nullopt, 0},
        {"answers only the second request", 2, 100ms, "highlighted", {0ms, 950ms}, 1050ms, "highlighted", 0},
        {"answers the first request after the second was sent", 1, 1000ms, "highlighted", {0ms, 950ms}, 1950ms,
            std::nullopt, 1},
        {"answers after the capture ended", 2, 1500ms, "highlighted", {0ms, 950ms}, 1950ms, std::nullopt, 1},
        {"never answers", 0, 0ms, "", {0ms, 950ms}, 1950ms, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop;
        desktop.focusedProgram.readDirectly = true;
        if (c.answeredCopy)
            desktop.focusedProgram.answersCopy(c.answeredCopy, c.answerDelay, c.answer);

        desktop.grab();
        desktop.runToEnd();

        EXPECT_EQ(desktop.pressTimes(), c.copies);
        ASSERT_EQ(desktop.outcomes.size(), 1u);
        EXPECT_EQ(desktop.outcomes[0].value, c.value);
        EXPECT_EQ(desktop.outcomes[0].at, c.completionAt);
        EXPECT_EQ(desktop.focusedProgram.lateAnswersDropped, c.lateAnswersDropped);
        EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
        EXPECT_EQ(desktop.pasteboard.clears, 0);
        EXPECT_EQ(desktop.pasteboard.writes, 0);
    }
}

TEST(GrabSelection, CompletionCanRunBeforeGrabSelectionReturns)
{
    Desktop desktop;
    desktop.focusedProgram.copiesOnPress(1, 0ms, {text("at once")});

    desktop.grab();

    ASSERT_EQ(desktop.outcomes.size(), 1u);
    EXPECT_EQ(desktop.outcomes[0].value, "at once");
    EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
    desktop.runToEnd();
    EXPECT_EQ(desktop.outcomes.size(), 1u);
    EXPECT_EQ(desktop.pressTimes(), std::vector<ms>{0ms});
}

TEST(GrabSelection, RestoresEveryReadableTypeOfEveryItemInOrder)
{
    const PasteboardItem rich{{{"text/plain", "Hi"}, {"text/html", "<b>Hi</b>"}, {"image/png", "\x89PNG\r\n"}}};
    const PasteboardItem files{
        {{"text/uri-list", "file:///tmp/a\r\n"}, {"x-special/gnome-copied-files", "copy\nfile:///tmp/a"},
            {"application/x-private", std::string("a\0b\xff", 4)}}};
    const PasteboardItem emptyText{{{"text/plain", ""}}};
    struct Case {
        const char* name;
        std::vector<PasteboardItem> before;
        std::set<std::string> unreadable;
        std::vector<PasteboardItem> after;
    };
    const Case cases[] = {
        {"empty clipboard stays empty", {}, {}, {}},
        {"two items with several types each", {rich, files}, {}, {rich, files}},
        {"unreadable types are left out", {rich, files}, {"image/png", "application/x-private"},
            {PasteboardItem{{rich.entries[0], rich.entries[1]}}, PasteboardItem{{files.entries[0], files.entries[1]}}}},
        {"an item with nothing readable is kept empty", {PasteboardItem{{{"image/png", "png"}}}, rich}, {"image/png"},
            {PasteboardItem{}, PasteboardItem{{rich.entries[0], rich.entries[1]}}}},
        {"empty data is data", {emptyText}, {}, {emptyText}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop;
        desktop.pasteboard.otherProgramWrites(c.before);
        desktop.pasteboard.unreadableTypes = c.unreadable;
        desktop.focusedProgram.copiesOnPress(1, 200ms, {text("selected")});

        desktop.grab();
        desktop.runToEnd();

        ASSERT_EQ(desktop.outcomes.size(), 1u);
        EXPECT_EQ(desktop.outcomes[0].value, "selected");
        desktop.pasteboard.unreadableTypes.clear();
        EXPECT_EQ(desktop.pasteboard.items(), c.after);
        EXPECT_EQ(desktop.pasteboard.clears, 1);
        EXPECT_EQ(desktop.pasteboard.writes, c.after.empty() ? 0 : 1); // all items in one write
    }
}

TEST(GrabSelection, DeliversThePlainTextExactlyOrNothingAndTheHtmlBesideIt)
{
    struct Case {
        const char* name;
        std::vector<PasteboardItem> copied;
        std::optional<std::string> value;
        std::optional<std::string> html = std::nullopt;
    };
    const Case cases[] = {
        {"text", {text("Hello, world")}, "Hello, world"},
        {"only spaces", {text("   ")}, "   "},
        {"line breaks and surrounding space kept", {text("  one\r\ntwo\n")}, "  one\r\ntwo\n"},
        {"empty text", {text("")}, std::nullopt},
        {"an image only", {PasteboardItem{{{"image/png", "\x89PNG\r\n\x1a\n"}}}}, std::nullopt},
        {"files only", {PasteboardItem{{{"text/uri-list", "file:///tmp/a\r\n"}}}}, std::nullopt},
        {"rich text with plain text", {PasteboardItem{{{"text/html", "<i>Hi</i>"}, {"text/plain", "Hi"}}}}, "Hi",
            "<i>Hi</i>"},
        {"rich text without a plain text", {PasteboardItem{{{"text/html", "<i>Hi</i>"}}}}, std::nullopt},
        {"rich text with an empty text", {PasteboardItem{{{"text/html", "<br>"}, {"text/plain", ""}}}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop;
        desktop.focusedProgram.copiesOnPress(1, 100ms, c.copied);

        desktop.grab();
        desktop.runToEnd();

        ASSERT_EQ(desktop.outcomes.size(), 1u);
        EXPECT_EQ(desktop.outcomes[0].value, c.value);
        EXPECT_EQ(desktop.outcomes[0].html, c.html);
        EXPECT_EQ(desktop.outcomes[0].at, 100ms);
        EXPECT_EQ(desktop.focusedProgram.requests.size(), 1u);
        EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
    }
}

TEST(GrabSelection, AnotherProgramWritingDuringTheChecksIsTakenForTheCopy)
{
    Desktop desktop;
    desktop.pasteboard.otherProgramWrites({text("another program's text")}, 500ms);

    desktop.grab();
    desktop.runToEnd();

    ASSERT_EQ(desktop.outcomes.size(), 1u);
    EXPECT_EQ(desktop.outcomes[0].value, "another program's text");
    EXPECT_EQ(desktop.outcomes[0].at, 500ms);
    EXPECT_EQ(desktop.focusedProgram.requests.size(), 1u);
    EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
}

TEST(GrabSelection, CaptureAskedForDuringAnotherStartsAfterItAndSavesTheUsersClipboard)
{
    Desktop desktop;
    desktop.focusedProgram.copiesOnPress(1, 300ms, {text("first selection")});
    desktop.focusedProgram.copiesOnPress(2, 200ms, {text("second selection")});

    desktop.grab("first");
    desktop.grabAt(100ms, "second");
    desktop.runToEnd();

    EXPECT_EQ(desktop.pressTimes(), (std::vector<ms>{0ms, 300ms}));
    ASSERT_EQ(desktop.outcomes.size(), 2u);
    EXPECT_EQ(desktop.outcomes[0].capture, "first");
    EXPECT_EQ(desktop.outcomes[0].value, "first selection");
    EXPECT_EQ(desktop.outcomes[0].at, 300ms);
    EXPECT_EQ(desktop.outcomes[1].capture, "second");
    EXPECT_EQ(desktop.outcomes[1].value, "second selection");
    EXPECT_EQ(desktop.outcomes[1].at, 500ms);
    // Had the second capture started at once, it would have saved the first
    // one's copied text and put that back at its end.
    EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
}

TEST(GrabSelection, AtMostOneCaptureWaitsAndFurtherOnesAreRefused)
{
    Desktop desktop;
    // The first capture finds nothing; the second is answered at once.
    desktop.focusedProgram.copiesOnPress(3, 0ms, {text("b")});
    std::vector<bool> accepted;

    accepted.push_back(grabSelection([&](const parlivo::Captured& captured) {
        desktop.outcomes.push_back(
            {"a", captured.text, desktop.queue.now(), captured.clipboardUnanswered, captured.window});
        // One waits already: a capture asked for from here is refused too.
        accepted.push_back(desktop.grab("from a's completion"));
    }));
    desktop.queue.advance(10ms);
    accepted.push_back(desktop.grab("b"));
    desktop.queue.advance(10ms);
    accepted.push_back(desktop.grab("c"));
    desktop.runToEnd();

    EXPECT_EQ(accepted, (std::vector<bool>{true, true, false, false}));
    ASSERT_EQ(desktop.outcomes.size(), 2u);
    EXPECT_EQ(desktop.outcomes[0].capture, "a");
    EXPECT_EQ(desktop.outcomes[0].value, std::nullopt);
    EXPECT_EQ(desktop.outcomes[0].at, 1950ms);
    EXPECT_EQ(desktop.outcomes[1].capture, "b");
    EXPECT_EQ(desktop.outcomes[1].value, "b");
    EXPECT_EQ(desktop.outcomes[1].at, 1950ms);
    EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
    EXPECT_EQ(desktop.pasteboard.snapshotReads, 2);
    // With nothing waiting, the next one is accepted again.
    EXPECT_TRUE(desktop.grab("d"));
    desktop.runToEnd();
}

TEST(GrabSelection, AWaitingCaptureWhoseWindowLostTheKeyboardFindsNothingAndCopiesNothing)
{
    using Window = parlivo::FocusedProgram::Window;
    struct Case {
        const char* name;
        Window focusedAtItsTurn;
        std::optional<std::string> value;
        int copies;
    };
    const Case cases[] = {
        {"the same window still has it", FakeFocusedProgram::editor, "second selection", 2},
        {"the user went on to another window", FakeFocusedProgram::otherWindow, std::nullopt, 1},
        {"no window has it", parlivo::FocusedProgram::noWindow, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop;
        desktop.focusedProgram.copiesOnPress(1, 300ms, {text("first selection")});
        desktop.focusedProgram.copiesOnPress(2, 0ms, {text("second selection")});

        desktop.grab("first");
        desktop.grabAt(100ms, "second");
        desktop.queue.asyncAfter(200ms, [&] { desktop.focusedProgram.focused = c.focusedAtItsTurn; });
        desktop.runToEnd();

        ASSERT_EQ(desktop.outcomes.size(), 2u);
        EXPECT_EQ(desktop.outcomes[1].value, c.value);
        EXPECT_EQ(desktop.outcomes[1].window, FakeFocusedProgram::editor) << "the window at its press";
        EXPECT_EQ(desktop.focusedProgram.copies(), c.copies);
        EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
    }
}

// A clipboard that cannot be saved in full would be lost to the copy: nothing
// is copied, nothing written, and the caller learns why.
TEST(GrabSelection, AClipboardThatCannotBeSavedIsLeftAloneAndNothingIsCopied)
{
    Desktop desktop;
    desktop.pasteboard.incompleteSnapshot = true;
    desktop.focusedProgram.copiesOnPress(1, 100ms, {text("selected")});

    desktop.grab();
    desktop.runToEnd();

    ASSERT_EQ(desktop.outcomes.size(), 1u);
    EXPECT_EQ(desktop.outcomes[0].value, std::nullopt);
    EXPECT_TRUE(desktop.outcomes[0].clipboardUnanswered);
    EXPECT_EQ(desktop.outcomes[0].at, 0ms);
    EXPECT_TRUE(desktop.focusedProgram.requests.empty());
    EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
    EXPECT_EQ(desktop.pasteboard.clears, 0);
    EXPECT_EQ(desktop.pasteboard.writes, 0);

    // The next capture, with the owner answering again, runs as usual.
    desktop.pasteboard.incompleteSnapshot = false;
    desktop.grab("next");
    desktop.runToEnd();
    ASSERT_EQ(desktop.outcomes.size(), 2u);
    EXPECT_EQ(desktop.outcomes[1].value, "selected");
    EXPECT_FALSE(desktop.outcomes[1].clipboardUnanswered);
    EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
}

// When the clipboard cannot be saved, the window's highlighted text (PRIMARY)
// is read instead, without a key and without touching the clipboard; only
// where there is none does the caller hear that the owner is too slow.
TEST(GrabSelection, AnUnsavableClipboardGivesTheHighlightedTextInsteadOfACopy)
{
    struct Case {
        const char* name;
        std::optional<std::string> highlighted;
        ms highlightedDelay;
        std::optional<std::string> value;
        bool unanswered;
    };
    for (const Case& c : {Case{"highlighted text", "markiert", 30ms, "markiert", false},
             Case{"nothing highlighted", std::string(), 30ms, std::nullopt, false},
             Case{"not its own PRIMARY", std::nullopt, 30ms, std::nullopt, true},
             Case{"PRIMARY never answers", "late", 5000ms, std::nullopt, true}}) {
        SCOPED_TRACE(c.name);
        Desktop desktop;
        desktop.pasteboard.incompleteSnapshot = true;
        desktop.pasteboard.snapshotTakes = 400ms;
        desktop.focusedProgram.highlightedText = c.highlighted;
        desktop.focusedProgram.highlightedDelay = c.highlightedDelay;
        desktop.focusedProgram.copiesOnPress(1, 100ms, {text("selected")});

        desktop.grab();
        desktop.runToEnd();

        ASSERT_EQ(desktop.outcomes.size(), 1u);
        EXPECT_EQ(desktop.outcomes[0].value, c.value);
        EXPECT_EQ(desktop.outcomes[0].clipboardUnanswered, c.unanswered);
        EXPECT_LE(desktop.outcomes[0].at, 400ms + 1000ms) << "a bounded wait for the highlighted text";
        EXPECT_EQ(desktop.focusedProgram.highlightedReads, 1);
        EXPECT_TRUE(desktop.focusedProgram.requests.empty()) << "no copy key";
        EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
        EXPECT_EQ(desktop.pasteboard.clears + desktop.pasteboard.writes, 0);
    }
}

// A snapshot read elsewhere holds the capture back: no key before the
// clipboard is saved, and the saved clipboard is what comes back.
TEST(GrabSelection, NoCopyKeyBeforeTheSlowSnapshotHasCome)
{
    Desktop desktop;
    desktop.pasteboard.snapshotTakes = 1500ms;
    desktop.focusedProgram.copiesOnPress(1, 100ms, {text("selected")});

    desktop.grab();
    desktop.runToEnd();

    ASSERT_EQ(desktop.outcomes.size(), 1u);
    EXPECT_EQ(desktop.outcomes[0].value, "selected");
    EXPECT_EQ(desktop.pressTimes(), std::vector<ms>{1500ms});
    EXPECT_EQ(desktop.pasteboard.items(), userClipboard);
}

} // namespace
