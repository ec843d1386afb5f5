// The translate command where no capture exists: the card first, the
// selection read through it, the outcome in place, Copy through the focused
// client's clipboard, Replace off with its reason.
#include "AppOnDoubles.h"

#include "platform/api/FocusedSelection.h"
#include "platform/api/Services.h"
#include "settings/SettingsWindowController.h"

#include <QLabel>
#include <QPushButton>

using namespace parlivo::test;
using parlivo::AlertResponse::firstButton;
using parlivo::AlertResponse::secondButton;

namespace {

// Reads as a focused client does: the primary selection, else the clipboard.
class FakeFocusedSelection final : public parlivo::FocusedSelection {
public:
    std::optional<std::string> read() override
    {
        ++reads;
        if (!primary.empty())
            return primary;
        if (!clipboard.empty())
            return clipboard;
        return std::nullopt;
    }
    void copy(const std::string& text) override { clipboard = text; }

    std::string primary;
    std::string clipboard;
    int reads = 0;
};

class ReadThroughCard : public AppOnDoubles {
protected:
    ReadThroughCard()
    {
        parlivo::services().focusedSelection = &selection;
        // Nothing can type into other programs here, and nobody could allow
        // it: mutter.
        permission.granted = false;
        permission.gateKind = parlivo::EventGate::WaylandCompositor;
        recognizer.otherwise = "de";
        started();
        app->command().takeNoTrayNotice();
    }
    ~ReadThroughCard() override { parlivo::services().focusedSelection = nullptr; }

    QPushButton* cardButton(const char* name) const
    {
        return app->command().card().cardWindow()->findChild<QPushButton*>(name);
    }

    FakeFocusedSelection selection;
};

// The alert comes where the user can still give the permission: on KWin
// through Parlivo's desktop file. Mutter lets no program type, so there is
// nothing to ask. Either way a press translates through the card, without an
// alert, and the card says why Replace is off on this desktop.
TEST_F(ReadThroughCard, TheAlertComesOnlyWhereThePermissionCanBeGivenAndThePressTranslatesAllTheSame)
{
    struct Case {
        const char* desktop;
        parlivo::EventGate gate;
        std::vector<std::string> alertTitles;
        std::string replaceReason;
    };
    const Case cases[] = {
        {"mutter", parlivo::EventGate::WaylandCompositor, {},
            "This desktop does not let Parlivo type into other programs"},
        {"KWin without Parlivo's desktop file", parlivo::EventGate::KdeDesktopFile,
            {"Allow Parlivo to send key presses"}, "Replace works once Parlivo's desktop file is installed"},
    };
    const auto titles = [this] {
        std::vector<std::string> shown;
        for (const auto& alert : alerts.shown)
            shown.push_back(alert.messageText);
        alerts.shown.clear();
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        permission.gateKind = c.gate;

        // The first run: the welcome, then the alert after the first save.
        defaults.removeObject("onboarded");
        alerts.answers = {firstButton, secondButton};
        started();
        app->settings().save();
        queue.runUntilIdle();
        std::vector<std::string> firstRun{"Welcome to Parlivo"};
        firstRun.insert(firstRun.end(), c.alertTitles.begin(), c.alertTitles.end());
        EXPECT_EQ(titles(), firstRun);
        // The save asked DeepL for this month's usage; it says nothing.
        while (http.pendingCount() > 0)
            http.respond({std::nullopt, 503, ""});

        // Every later start, answered with Later.
        alerts.answers = {secondButton};
        started();
        app->command().takeNoTrayNotice();
        EXPECT_EQ(titles(), c.alertTitles);
        EXPECT_EQ(launcher.launches, 0);

        selection.primary = "Guten Morgen";
        const int readsBefore = selection.reads;
        app->command().trigger();
        queue.advance(std::chrono::seconds(2));
        EXPECT_TRUE(titles().empty()) << "the press asks nothing";
        EXPECT_EQ(selection.reads, readsBefore + 1);
        ASSERT_EQ(sentText(http.requests.size() - 1), "Guten Morgen");
        deeplAnswers("Good morning");
        ASSERT_TRUE(card());
        EXPECT_TRUE(card()->copyEnabled);
        EXPECT_FALSE(cardButton("replace")->isEnabled());
        auto* reason = app->command().card().cardWindow()->findChild<QLabel*>("replaceReason");
        ASSERT_TRUE(reason);
        EXPECT_EQ(reason->text().toStdString(), c.replaceReason);
        EXPECT_EQ(focusedProgram.copies(), 0) << "no keystroke for a capture";
        app->command().card().close();
    }
}

TEST_F(ReadThroughCard, ThePrimarySelectionOrElseTheClipboardIsTranslatedOnTheCardAndNothingIsTyped)
{
    struct Case {
        std::string primary;
        std::string clipboard;
        std::string sent;
    };
    const Case cases[] = {
        {"Guten Morgen", "Hallo", "Guten Morgen"},
        {"", "Hallo", "Hallo"},
    };
    for (const Case& c : cases) {
        selection.primary = c.primary;
        selection.clipboard = c.clipboard;
        app->command().trigger();
        queue.runUntilIdle();
        // The card is up while the selection is read.
        ASSERT_TRUE(card()) << c.sent;
        EXPECT_EQ(card()->body, "Reading the selection…");
        const parlivo::Card* reading = app->command().card().cardWindow();
        queue.advance(std::chrono::seconds(2));
        ASSERT_EQ(sentText(http.requests.size() - 1), c.sent);
        deeplAnswers("Good morning");
        ASSERT_TRUE(card());
        EXPECT_EQ(app->command().card().cardWindow(), reading) << "the outcome is shown on the card that has the focus";
        EXPECT_EQ(card()->header, "GERMAN → ENGLISH");
        EXPECT_EQ(card()->body, "Good morning");
        EXPECT_TRUE(card()->copyEnabled);
        EXPECT_FALSE(cardButton("replace")->isEnabled());
        auto* reason = app->command().card().cardWindow()->findChild<QLabel*>("replaceReason");
        ASSERT_TRUE(reason);
        EXPECT_EQ(reason->text().toStdString(), "This desktop does not let Parlivo type into other programs");
        EXPECT_EQ(focusedProgram.copies(), 0) << "no keystroke for a capture";
        EXPECT_EQ(pasteboard.changeCountReads, 0) << "the background clipboard is not used";
        EXPECT_EQ(selection.clipboard, c.clipboard) << "the clipboard is untouched";

        cardButton("copy")->click();
        EXPECT_EQ(selection.clipboard, "Good morning");
        EXPECT_EQ(pasteboard.writes, 0);
        EXPECT_FALSE(card());
        queue.advance(std::chrono::seconds(1));
        EXPECT_TRUE(focusedProgram.pasted.empty());
    }
}

TEST_F(ReadThroughCard, NothingSelectedSaysSoAndAsksDeepLNothing)
{
    app->command().trigger();
    queue.advance(std::chrono::seconds(2));
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "No text selected.");
    EXPECT_TRUE(http.requests.empty());
}

} // namespace
