// The translations shown are kept, and come back: the last one on its card
// from the tray, the command line or the session bus, and any one from the
// history window, after a restart too.
#include "AppOnDoubles.h"
#include "MenuEntries.h"
#include "history/HistoryListModel.h"
#include "history/HistoryWindowController.h"
#include "settings/SettingsWindowController.h"

#include <QCheckBox>

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <sys/stat.h>

namespace parlivo::test {
namespace {

// A double-click as the window system delivers it: the second press comes
// as a press and a double-click. (QTest's own leaves out that press, and
// an item view then takes the double-click for a first press.)
void doubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

class HistoryCommandsTest : public AppOnDoubles {
protected:
    HistoryCommandsTest()
    {
        recognizer.otherwise = "de";
        started();
        // The offscreen platform has no tray: no notice on the cards here.
        app->command().takeNoTrayNotice();
    }

    void translate(const std::string& original, const std::string& translation, const std::string& detected = "DE")
    {
        frontProgramHolds(original);
        app->command().trigger();
        captureRuns();
        ASSERT_EQ(sentText(http.requests.size() - 1), original);
        deeplAnswers(translation, detected);
        // The history takes it once the card is painted.
        queue.advance(std::chrono::seconds(1));
    }

    // Quit and start again: only the file carries the history over.
    void restart()
    {
        app.reset();
        started();
        app->command().takeNoTrayNotice();
    }

    std::string historyFile() const { return (dataHome.path() + "/parlivo/history.json").toStdString(); }

    QAction* menuEntry(const std::string& title) const
    {
        for (QAction* action : app->statusMenu().menu()->actions()) {
            if (action->text().toStdString() == title)
                return action;
        }
        ADD_FAILURE() << "no entry " << title;
        return nullptr;
    }

    QPushButton* cardButton(const char* name) const
    {
        return app->command().card().cardWindow()->findChild<QPushButton*>(name);
    }
};

TEST_F(HistoryCommandsTest, TheLastTranslationComesBackAsItsOutcomeWasAfterARestartToo)
{
    translate("Guten Morgen", "Good morning");
    translate("Dobrý den", "Hello", "CS");
    translate("Danke schön", "Thank you");
    app->command().card().close();

    // The tray entry shows the third as its card was.
    menuEntry("Show Last Translation")->trigger();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->header, "GERMAN → ENGLISH");
    EXPECT_EQ(card()->body, "Thank you");
    EXPECT_EQ(card()->original, "Danke schön");
    EXPECT_TRUE(card()->copyEnabled);
    EXPECT_TRUE(cardButton("replace")->isEnabled()) << "its window is still there";
    cardButton("copy")->click();
    EXPECT_EQ(pasteboard.string(), "Thank you");

    // The window the text came from is gone: Copy alone.
    focusedProgram.closedWindows.insert(FakeFocusedProgram::editor);
    app->history().showLast();
    ASSERT_TRUE(card());
    EXPECT_FALSE(cardButton("replace")->isEnabled());

    restart();
    app->history().showLast();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Thank you");
    EXPECT_EQ(card()->original, "Danke schön");
    EXPECT_EQ(card()->header, "GERMAN → ENGLISH");
    // A window of the run before means nothing now.
    EXPECT_FALSE(cardButton("replace")->isEnabled());
    app->command().card().pasteIt();
    queue.advance(std::chrono::seconds(1));
    EXPECT_TRUE(focusedProgram.pasted.empty());

    // The file is the user's alone.
    struct stat status { };
    ASSERT_EQ(::stat(historyFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(HistoryCommandsTest, TheHistoryWindowFindsTheFirstByAWordOfItsTranslationAfterARestart)
{
    translate("Guten Morgen", "Good morning");
    translate("Dobrý den", "Hello", "CS");
    translate("Danke schön", "Thank you");
    restart();

    menuEntry("History…")->trigger();
    HistoryWindowController& window = app->history().window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    HistoryListModel* model = window.model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->entryAt(0)->translation, "Thank you");
    EXPECT_EQ(model->entryAt(2)->translation, "Good morning");
    EXPECT_EQ(model->entryAt(1)->sourceCode, "CS") << "kept by its code, named anew each time";

    QTest::keyClicks(window.searchField(), "morn");
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->entryAt(0)->original, "Guten Morgen");

    // A double-click opens it as its card.
    const QRect row = window.list()->visualRect(model->index(0));
    doubleClick(window.list()->viewport(), row.center());
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Good morning");
    EXPECT_EQ(card()->header, "GERMAN → ENGLISH");
}

TEST_F(HistoryCommandsTest, AFailedTranslationIsNotKeptAndTheLastOneSaysSo)
{
    frontProgramHolds("Guten Morgen");
    app->command().trigger();
    captureRuns();
    http.respond({std::nullopt, 456, R"({"message":"Quota exceeded"})"});
    queue.runUntilIdle();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->header, "ERROR");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(historyFile())));

    app->history().showLast();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->header, "SHOW LAST TRANSLATION");
    EXPECT_EQ(card()->body, "There is no translation to show yet.");
    EXPECT_FALSE(card()->copyEnabled);
}

TEST_F(HistoryCommandsTest, WithTheSettingOffNothingIsWrittenAndTurningItOffClearsWhatWasKept)
{
    translate("Guten Morgen", "Good morning");
    ASSERT_TRUE(QFile::exists(QString::fromStdString(historyFile())));

    // Off in the settings: saved, the history goes with its file.
    SettingsWindowController& settings = app->settings();
    settings.showAndFocus();
    queue.runUntilIdle();
    settings.keepHistoryBox()->setChecked(false);
    settings.save();
    queue.runUntilIdle();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(historyFile())));

    translate("Danke schön", "Thank you");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(historyFile())));
    app->history().showLast();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body,
        "Keeping a history of translations is off, so there is no last translation to show. You can turn it on "
        "in the settings.");
}

TEST_F(HistoryCommandsTest, ClearHistoryInTheSettingsEmptiesTheOpenHistoryWindow)
{
    translate("Guten Morgen", "Good morning");
    app->history().showHistory();
    ASSERT_EQ(app->history().window().model()->rowCount(), 1);

    // Cancel in the question keeps it; the answer to clear empties the window at once.
    alerts.answers = {AlertResponse::secondButton};
    QTest::mouseClick(app->settings().clearHistoryButton(), Qt::LeftButton);
    EXPECT_EQ(app->history().window().model()->rowCount(), 1);
    QTest::mouseClick(app->settings().clearHistoryButton(), Qt::LeftButton);
    EXPECT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(app->history().window().model()->rowCount(), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(historyFile())));
    // The setting stays on: the next translation is kept again.
    translate("Danke schön", "Thank you");
    EXPECT_EQ(app->history().window().model()->rowCount(), 1);
}

} // namespace
} // namespace parlivo::test
