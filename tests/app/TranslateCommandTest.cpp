// The translate command on doubles: the order of its checks, the emptiness
// rule, the text as captured, and the card of each outcome.
#include "AppOnDoubles.h"

#include "settings/SettingsWindowController.h"
#include "translation/Translate.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace parlivo::test;
using parlivo::HttpRequest;
using parlivo::HttpResponse;

namespace {

const std::string noTrayNotice = "This desktop has no system tray, so Parlivo's icon and its menu can't be shown. "
                                 "Add a system tray (notification area) to your panel: the icon appears there, and "
                                 "Settings… is in its menu.";

class TranslateCommand : public AppOnDoubles {
protected:
    TranslateCommand()
    {
        recognizer.otherwise = "de";
        started();
        // The offscreen platform has no tray: the first card carries the
        // notice, which its own test looks at.
        app->command().takeNoTrayNotice();
    }

    int copies() const { return focusedProgram.copies(); }

    bool settingsShown() { return app->settings().window()->isVisible(); }
};

} // namespace

TEST_F(TranslateCommand, WithoutThePermissionOnlyTheKeyPressesAlertShows)
{
    permission.granted = false;
    keys.items.clear();
    app->command().trigger();
    captureRuns();

    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].messageText, "Allow Parlivo to send key presses");
    EXPECT_FALSE(settingsShown()) << "the permission is asked about before the key";
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(pasteboard.changeCountReads, 0) << "the clipboard is not even looked at";
    EXPECT_FALSE(card());
}

// Without an item the search alone ends the press: nothing is captured. An empty item is found by the search, so its
// capture runs beside the read, and is dropped when the read brings nothing.
TEST_F(TranslateCommand, WithoutAStoredKeyTheSettingsOpenAndNothingIsSent)
{
    struct Case {
        const char* name;
        std::optional<std::string> key;
    };
    for (const Case& c : {Case{"no key", std::nullopt}, Case{"an empty key", std::string()}}) {
        keys.items.clear();
        if (c.key)
            keys.items[keyItem] = *c.key;
        pasteboard.setString("the user's own");
        const int copiesBefore = copies();
        frontProgramHolds("Guten Morgen");
        app->command().trigger();
        captureRuns();
        EXPECT_TRUE(settingsShown()) << c.name;
        if (!c.key) {
            EXPECT_EQ(copies(), copiesBefore) << "nothing is captured without a key";
        }
        EXPECT_TRUE(http.requests.empty()) << c.name;
        EXPECT_EQ(pasteboard.string(), "the user's own") << c.name;
        EXPECT_FALSE(card()) << c.name;
        EXPECT_TRUE(alerts.shown.empty()) << c.name;
        app->settings().window()->close();
    }
}

TEST_F(TranslateCommand, AKeyOfOnlyWhiteSpaceIsStillAKeyForDeepLToJudge)
{
    keys.items[keyItem] = " ";
    frontProgramHolds("Guten Morgen");
    app->command().trigger();
    captureRuns();
    EXPECT_EQ(copies(), 1);
    EXPECT_FALSE(settingsShown());
    ASSERT_EQ(http.requests.size(), 1u);
    http.respond({std::nullopt, 403, "{}"});
    queue.runUntilIdle();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->header, "ERROR");
    EXPECT_EQ(card()->body, "DeepL rejected the API key.");
}

TEST_F(TranslateCommand, NothingOrOnlyWhiteSpaceCapturedSaysNoTextSelected)
{
    struct Case {
        const char* name;
        std::optional<std::string> copied;
    };
    const Case cases[] = {
        {"nothing copied", std::nullopt},
        {"spaces, tabs and line breaks", " \t\r\n \n"},
        {"separators beyond ASCII", "\u00A0\u2003\u2028\u0085\u3000"},
    };
    for (const Case& c : cases) {
        if (c.copied)
            frontProgramHolds(*c.copied);
        else
            ++copiesScripted; // this copy keystroke copies nothing
        app->command().trigger();
        captureRuns();
        ASSERT_TRUE(card()) << c.name;
        EXPECT_EQ(card()->header, "TRANSLATE") << c.name;
        EXPECT_EQ(card()->body, "No text selected.") << c.name;
        EXPECT_EQ(card()->original, std::nullopt) << c.name;
        EXPECT_FALSE(card()->copyEnabled) << c.name;
    }
    EXPECT_TRUE(http.requests.empty()) << "no request for nothing";
}

TEST_F(TranslateCommand, AClipboardWhoseOwnerDoesNotAnswerIsLeftAloneAndTheCardSaysSo)
{
    pasteboard.incompleteSnapshot = true;
    frontProgramHolds("Guten Morgen");
    app->command().trigger();
    captureRuns();
    EXPECT_EQ(copies(), 0);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->header, "TRANSLATE");
    EXPECT_EQ(card()->body,
        "The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not "
        "changed.");
    EXPECT_FALSE(card()->copyEnabled);
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(TranslateCommand, TheTextGoesOutAndOnTheCardExactlyAsCaptured)
{
    frontProgramHolds("  Guten Morgen  ");
    app->command().trigger();
    captureRuns();
    EXPECT_EQ(sentText(), "  Guten Morgen  ");

    deeplAnswers("  Good morning  ");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->header, "GERMAN → ENGLISH");
    EXPECT_EQ(card()->body, "  Good morning  ");
    EXPECT_EQ(card()->original, "  Guten Morgen  ");
    EXPECT_TRUE(card()->copyEnabled);
    EXPECT_EQ(copyText(), "  Good morning  ");

    // Copy takes the translation, not what the card shows around it.
    app->command().card().cardWindow()->findChild<QPushButton*>("copy")->click();
    EXPECT_EQ(pasteboard.string(), "  Good morning  ");
}

TEST_F(TranslateCommand, AFailedRequestShowsErrorWithTheCapturedTextAndKeepsTheOldTranslation)
{
    frontProgramHolds("Guten Morgen");
    app->command().trigger();
    captureRuns();
    deeplAnswers("from before");
    app->command().card().cardWindow()->findChild<QPushButton*>("copy")->click();
    ASSERT_EQ(pasteboard.string(), "from before");
    struct Case {
        HttpResponse response;
        std::string body;
    };
    const Case cases[] = {
        {{std::nullopt, 403, "{}"}, "DeepL rejected the API key."},
        {{std::nullopt, 456, "{}"}, "DeepL monthly quota used up."},
        {{"Couldn't connect to server", 0, ""}, "Couldn't connect to server"},
    };
    for (const Case& c : cases) {
        frontProgramHolds("Guten Morgen");
        app->command().trigger();
        captureRuns();
        http.respond(c.response);
        queue.runUntilIdle();
        ASSERT_TRUE(card()) << c.body;
        EXPECT_EQ(card()->header, "ERROR");
        EXPECT_EQ(card()->body, c.body);
        EXPECT_EQ(card()->original, "Guten Morgen");
        EXPECT_FALSE(card()->copyEnabled);
        EXPECT_EQ(copyText(), std::nullopt) << c.body;
        EXPECT_FALSE(app->command().card().cardWindow()->onCopy) << c.body;
    }
    EXPECT_EQ(pasteboard.string(), "from before");
}

TEST_F(TranslateCommand, TwoQuickPressesCopyTwiceAndTranslateOnlyTheLast)
{
    frontProgramHolds("Guten Morgen");
    frontProgramHolds("Vielen Dank");
    app->command().trigger();
    app->command().trigger();
    captureRuns();
    EXPECT_EQ(copies(), 2);
    ASSERT_EQ(http.requests.size(), 1u) << "the first press's text is of no use any more";
    EXPECT_EQ(sentText(), "Vielen Dank");

    deeplAnswers("Thank you very much");
    EXPECT_EQ(card()->body, "Thank you very much");
    EXPECT_EQ(card()->original, "Vielen Dank");
    EXPECT_EQ(copyText(), "Thank you very much");
}

TEST_F(TranslateCommand, AnOlderPressesLateAnswerNeverReachesTheCard)
{
    frontProgramHolds("Guten Morgen");
    frontProgramHolds("Vielen Dank");
    app->command().trigger();
    captureRuns();
    app->command().trigger();
    captureRuns();
    ASSERT_EQ(http.requests.size(), 2u);

    deeplAnswers("Good morning");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Translating…") << "the newer press is still on its way";
    EXPECT_EQ(card()->original, "Vielen Dank");
    EXPECT_EQ(copyText(), std::nullopt);
    deeplAnswers("Thank you very much");
    EXPECT_EQ(card()->body, "Thank you very much");
    EXPECT_EQ(copyText(), "Thank you very much");
}

// An outcome that takes longer than a quarter of a second after the capture
// is awaited on a card: the text sent and the spinner, filled in place.
TEST_F(TranslateCommand, ASlowOutcomeFillsTheWaitingCardAndAQuickOneComesAlone)
{
    for (const bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "slow" : "quick");
        frontProgramHolds("Guten Morgen");
        const auto requestsBefore = http.requests.size();
        app->command().trigger();
        for (int step = 0; step < 500 && http.requests.size() == requestsBefore; ++step)
            queue.advance(std::chrono::milliseconds(1));
        ASSERT_EQ(http.requests.size(), requestsBefore + 1);
        queue.advance(std::chrono::milliseconds(249));
        EXPECT_FALSE(card()) << "nothing yet a quarter of a second after the capture";
        const int remembersBefore = focus.remembers;
        if (slow) {
            queue.advance(std::chrono::milliseconds(1));
            ASSERT_TRUE(card());
            EXPECT_EQ(card()->header, "TRANSLATE");
            EXPECT_EQ(card()->body, "Translating…");
            EXPECT_EQ(card()->original, "Guten Morgen");
            EXPECT_FALSE(card()->copyEnabled);
            EXPECT_TRUE(app->command().card().cardWindow()->findChild<QWidget*>("spinner"));
            EXPECT_EQ(focus.remembers, remembersBefore + 1);
        }
        const parlivo::Card* waiting = app->command().card().cardWindow();

        deeplAnswers("Good morning");

        ASSERT_TRUE(card());
        if (slow) {
            EXPECT_EQ(app->command().card().cardWindow(), waiting) << "the same window";
        }
        EXPECT_EQ(focus.remembers, remembersBefore + 1) << "shown once";
        EXPECT_EQ(card()->header, "GERMAN → ENGLISH");
        EXPECT_EQ(card()->body, "Good morning");
        EXPECT_EQ(card()->original, "Guten Morgen");
        EXPECT_EQ(copyText(), "Good morning");
        EXPECT_FALSE(app->command().card().cardWindow()->findChild<QWidget*>("spinner"));
        EXPECT_FALSE(http.requests.back().cancellation->cancelled());
        app->command().card().close();
    }
}

// Closing the waiting card, whichever way, says the outcome is not wanted.
TEST_F(TranslateCommand, AWaitingCardClosedTakesItsOutcomeAwayWithIt)
{
    enum Way { Escape, CloseButton, ClickElsewhere };
    for (const Way way : {Escape, CloseButton, ClickElsewhere}) {
        SCOPED_TRACE(way);
        frontProgramHolds("Guten Morgen");
        app->command().trigger();
        captureRuns();
        ASSERT_TRUE(card());
        ASSERT_EQ(card()->body, "Translating…");
        parlivo::Card* waiting = app->command().card().cardWindow();
        switch (way) {
        case Escape:
            QTest::keyClick(waiting, Qt::Key_Escape);
            break;
        case CloseButton:
            waiting->findChild<QPushButton*>("close")->click();
            break;
        case ClickElsewhere:
            clicks.clickElsewhere();
            break;
        }
        ASSERT_FALSE(card());
        ASSERT_TRUE(http.requests.back().cancellation);
        EXPECT_TRUE(http.requests.back().cancellation->cancelled()) << "the request goes with its card";
        const int remembersBefore = focus.remembers;

        // An answer that crossed the cancellation.
        deeplAnswers("Good morning");

        EXPECT_FALSE(card());
        EXPECT_EQ(focus.remembers, remembersBefore) << "no card came back";
        EXPECT_EQ(copyText(), std::nullopt);
    }
    // The next press is as any other.
    frontProgramHolds("Vielen Dank");
    app->command().trigger();
    captureRuns();
    deeplAnswers("Thank you very much");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Thank you very much");
}

TEST_F(TranslateCommand, APressClosesTheCardAndGivesTheKeyboardBackBeforeTheCopy)
{
    frontProgramHolds("Guten Morgen");
    app->command().trigger();
    captureRuns();
    deeplAnswers("Good morning");
    ASSERT_TRUE(card());
    const int restoresBefore = focus.restores;
    focus.focused = "card";
    frontProgramHolds("Vielen Dank");

    app->command().trigger();

    EXPECT_FALSE(card());
    EXPECT_EQ(focus.restores, restoresBefore + 1);
    EXPECT_EQ(focus.focused, "editor");
    captureRuns();
    EXPECT_EQ(sentText(1), "Vielen Dank") << "the copy went to the editor, not to the card";
}

TEST_F(TranslateCommand, APressWhileOneCaptureRunsAndAnotherWaitsOnlyBeeps)
{
    frontProgramHolds("Guten Morgen");
    frontProgramHolds("Vielen Dank");
    // The first copy takes its time: the second press waits, the third has no place.
    modifiers.holdFrom(std::chrono::milliseconds(0), parlivo::KeyModifier::Control);
    modifiers.holdFrom(std::chrono::milliseconds(500), {});
    app->command().trigger();
    app->command().trigger();
    app->command().trigger();
    captureRuns();
    EXPECT_EQ(beep.count, 1);
    EXPECT_EQ(copies(), 2);
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(sentText(), "Vielen Dank");
}

// Thousands of Translate calls at once (a flood on the session bus): one
// press captures and one waits, the rest cost nothing but a single beep, and
// the clipboard stays the user's; the next press afterwards runs as usual.
TEST_F(TranslateCommand, AFloodOfPressesRunsOneCaptureAndOneWaitingAndDropsTheRest)
{
    frontProgramHolds("Guten Morgen");
    frontProgramHolds("Vielen Dank");
    const auto clipboardBefore = pasteboard.items();
    for (int i = 0; i < 5000; ++i)
        app->command().trigger();
    captureRuns();

    EXPECT_EQ(beep.count, 1);
    EXPECT_EQ(copies(), 2);
    EXPECT_EQ(pasteboard.snapshotReads, 2);
    ASSERT_EQ(http.requests.size(), 1u) << "the last press wins";
    EXPECT_EQ(sentText(), "Vielen Dank");
    EXPECT_EQ(pasteboard.items(), clipboardBefore);

    frontProgramHolds("Danke");
    app->command().trigger();
    captureRuns();
    EXPECT_EQ(copies(), 3);
    EXPECT_EQ(beep.count, 1);
}

TEST_F(TranslateCommand, ReplacePastesIntoTheWindowOfThePressWhereverTheUserWentOn)
{
    frontProgramHolds("Guten Morgen");
    app->command().trigger();
    captureRuns();
    focusedProgram.focused = FakeFocusedProgram::otherWindow;
    deeplAnswers("Good morning");
    ASSERT_TRUE(card());

    app->command().card().pasteIt();
    queue.advance(std::chrono::seconds(1));

    const std::vector<FakeFocusedProgram::Pasted> pasted{{FakeFocusedProgram::editor, "Good morning"}};
    EXPECT_EQ(focusedProgram.pasted, pasted);
}

// A rich editor's copy: its HTML goes to DeepL cleaned and with DeepL's tag
// handling, the card shows the translation's text, and Copy and Replace offer
// the translated HTML, cleaned again, beside that text.
TEST_F(TranslateCommand, ACopyWithHtmlIsTranslatedAsHtmlAndCopiedAndPastedAsBoth)
{
    focusedProgram.copiesOnPress(++copiesScripted, std::chrono::milliseconds(10),
        {parlivo::PasteboardItem{
            {{FakePasteboard::html,
                 R"html(<meta charset="utf-8"><b onclick="steal()">Guten</b> Morgen<script>x()</script>)html"},
                {FakePasteboard::plainText, "Guten Morgen"}}}});
    app->command().trigger();
    captureRuns();
    ASSERT_EQ(http.requests.size(), 1U);
    const auto sent = nlohmann::json::parse(http.requests[0].body);
    EXPECT_EQ(sent.value("tag_handling", ""), "html");
    EXPECT_EQ(sentText(), "<b>Guten</b> Morgen");

    deeplAnswers(R"html(<b>Good</b> morning<img src="x" onerror="steal()"><!-- note -->)html");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Good morning");
    EXPECT_EQ(card()->original, "Guten Morgen");
    EXPECT_EQ(copyText(), "Good morning");

    const auto offered = [this] {
        const auto both = pasteboard.textWithHtml();
        return both ? std::pair(both->text, both->html.value_or("(none)")) : std::pair<std::string, std::string>();
    };
    app->command().card().copyIt();
    const std::pair<std::string, std::string> translated{"Good morning", R"(<b>Good</b> morning<img src="x">)"};
    EXPECT_EQ(offered(), translated);

    focusedProgram.copiesOnPress(++copiesScripted, std::chrono::milliseconds(10),
        {parlivo::PasteboardItem{
            {{FakePasteboard::html, "<b>Guten</b> Morgen"}, {FakePasteboard::plainText, "Guten Morgen"}}}});
    app->command().trigger();
    captureRuns();
    deeplAnswers(R"(<b>Good</b> morning)");
    app->command().card().pasteIt();
    queue.advance(std::chrono::seconds(1));
    EXPECT_EQ(offered(), (std::pair<std::string, std::string>("Good morning", "<b>Good</b> morning")));
    ASSERT_EQ(focusedProgram.pasted.size(), 1U);
    EXPECT_EQ(focusedProgram.pasted[0].text, "Good morning");
}

// The plain text goes, as from a plain editor, when the HTML cannot be
// translated for it; and a plain copy is copied as plain text only.
TEST_F(TranslateCommand, WhereTheHtmlCannotGoThePlainTextGoesAndIsCopiedAlone)
{
    struct Case {
        const char* name;
        std::vector<parlivo::PasteboardItem> copied;
    };
    const std::string manyBolds = std::string(parlivo::maxTranslatedBytes / 6, ' ') + "<b>a</b>";
    const Case cases[] = {
        {"plain text alone", {FakePasteboard::textItem("Guten Morgen")}},
        {"HTML holding no text",
            {{{{FakePasteboard::html, "<img src=\"a.png\">"}, {FakePasteboard::plainText, "Guten Morgen"}}}}},
        {"HTML longer than a translation once cleaned",
            {{{{FakePasteboard::html,
                   manyBolds + manyBolds + manyBolds + manyBolds + manyBolds + manyBolds + manyBolds},
                {FakePasteboard::plainText, "Guten Morgen"}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http.requests.clear();
        focusedProgram.copiesOnPress(++copiesScripted, std::chrono::milliseconds(10), c.copied);
        app->command().trigger();
        captureRuns();
        ASSERT_EQ(http.requests.size(), 1U);
        const auto sent = nlohmann::json::parse(http.requests[0].body);
        EXPECT_FALSE(sent.contains("tag_handling"));
        EXPECT_EQ(sentText(), "Guten Morgen");
        deeplAnswers("Good morning");
        app->command().card().copyIt();
        EXPECT_EQ(pasteboard.items(), std::vector{FakePasteboard::textItem("Good morning")});
    }
}

TEST_F(TranslateCommand, ACompletionOnTheMainThreadStillShowsTheCardFromATaskOfItsOwn)
{
    // A transport that answers within send(), on the caller's thread.
    class AnsweringAtOnce final : public parlivo::HttpTransport {
    public:
        explicit AnsweringAtOnce(TranslateCommand& test)
            : test_(test)
        {
        }
        void send(HttpRequest, Completion completion) override
        {
            completion({std::nullopt, 200, R"({"translations":[{"detected_source_language":"DE","text":"Hi"}]})"});
            cardRightAfterCompletion = test_.card().has_value();
            ++sent;
        }
        void warmUp(const std::string&) override { }
        bool cardRightAfterCompletion = true;
        int sent = 0;

    private:
        TranslateCommand& test_;
    } atOnce(*this);
    parlivo::services().http = &atOnce;

    frontProgramHolds("Hallo zusammen");
    app->command().trigger();
    captureRuns();
    ASSERT_EQ(atOnce.sent, 1);
    EXPECT_FALSE(atOnce.cardRightAfterCompletion) << "the card waited for the queue";
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Hi");
}

TEST_F(TranslateCommand, TheMenuEntryRunsTheCommand)
{
    frontProgramHolds("Guten Morgen");
    ASSERT_TRUE(app->statusMenu().translateItem()->isEnabled());
    app->statusMenu().translateItem()->trigger();
    captureRuns();
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(sentText(), "Guten Morgen");
}

TEST_F(AppOnDoubles, WithoutATrayOnlyTheFirstCardSaysWhereTheSettingsAre)
{
    started();
    for (const std::string& expected : {"No text selected.\n\n" + noTrayNotice, std::string("No text selected.")}) {
        ++copiesScripted;
        app->command().trigger();
        captureRuns();
        ASSERT_TRUE(card());
        EXPECT_EQ(card()->body, expected);
    }
}

// A keyring that holds the key but cannot give it: no settings window with an
// empty field, a card that says why; a locked one is asked to unlock.
TEST_F(TranslateCommand, AKeyringThatCannotGiveTheKeySaysSoOnTheCard)
{
    struct Case {
        const char* name;
        bool locked;
        std::string header;
    };
    for (const Case& c : {Case{"locked", true, "KEYRING LOCKED"}, Case{"no answer", false, "KEYRING NOT ANSWERING"}}) {
        SCOPED_TRACE(c.name);
        keys = MemorySecretStore();
        keys.items[keyItem] = "stored:fx";
        keys.locked = c.locked;
        keys.failFind = !c.locked;
        frontProgramHolds("Guten Morgen");
        app->command().trigger();
        EXPECT_EQ(keys.findCalls, 0) << "the keyring is asked away from the press itself";
        captureRuns();
        ASSERT_TRUE(card());
        EXPECT_EQ(card()->header, c.header);
        EXPECT_FALSE(card()->copyEnabled);
        EXPECT_FALSE(settingsShown());
        EXPECT_EQ(copies(), 0);
        EXPECT_TRUE(http.requests.empty());
        EXPECT_EQ(keys.unlockRequests.count(keyItem.first), c.locked ? 1u : 0u);
        EXPECT_EQ(keys.items.at(keyItem), "stored:fx");
    }
}

// The press reads the key once, for its check and its request alike: a
// keyring that stops answering after that read holds nothing up.
TEST_F(TranslateCommand, AKeyringThatStopsAnsweringAfterThePressesReadIsNotAskedAgain)
{
    frontProgramHolds("Guten Morgen");
    app->command().trigger();
    queue.runUntilIdle();
    ASSERT_EQ(keys.findCalls, 1);
    ASSERT_EQ(copies(), 1) << "the check passed and the capture runs";
    keys.failFind = true;
    captureRuns();
    EXPECT_EQ(keys.findCalls, 1);
    EXPECT_EQ(keys.submitted, 1);
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].headers.at(0).second, "DeepL-Auth-Key stand-in:fx");
    deeplAnswers("Good morning");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Good morning");
}

TEST_F(TranslateCommand, AMisjudgedTextShowsOnlyTheCorrectedTranslation)
{
    recognizer.otherwise = "en"; // taken for the user's own English
    frontProgramHolds("Stoor");
    app->command().trigger();
    captureRuns();
    deeplAnswers("Uložit", "AF");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Translating…") << "the first reply went the wrong way";
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(sentText(1), "Stoor");

    deeplAnswers("Save", "AF");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->header, "AFRIKAANS → ENGLISH");
    EXPECT_EQ(card()->body, "Save");
    EXPECT_EQ(copyText(), "Save");
}

TEST_F(TranslateCommand, APressOpensTheConnectionToItsKeysHostBeforeTheCopy)
{
    const std::pair<std::string, std::string> cases[]
        = {{"free:fx", parlivo::services().config.deeplFreeHost}, {"pro", parlivo::services().config.deeplProHost}};
    for (const auto& [key, host] : cases) {
        SCOPED_TRACE(key);
        http.warmedUp.clear();
        keys.items[keyItem] = key;
        frontProgramHolds("Guten Morgen");
        app->command().trigger();
        queue.runUntilIdle();
        EXPECT_EQ(http.warmedUp, std::vector<std::string>{host});
        captureRuns();
    }
    // Without a key there is nowhere to go.
    http.warmedUp.clear();
    keys.items.clear();
    app->command().trigger();
    captureRuns();
    EXPECT_TRUE(http.warmedUp.empty());
    app->settings().window()->close();
}

TEST_F(TranslateCommand, APressFetchesTheKeyOnceForItsCheckAndItsRequest)
{
    frontProgramHolds("Guten Morgen");
    keys.findCalls = 0;
    app->command().trigger();
    captureRuns();
    deeplAnswers("Good morning");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Good morning");
    EXPECT_EQ(keys.findCalls, 1);
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].headers.at(0).second, "DeepL-Auth-Key stand-in:fx");
}
