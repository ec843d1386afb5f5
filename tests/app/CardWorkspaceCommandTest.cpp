// The card's workspace with the translate command on doubles: another
// target, typing, and a pinned card taking the next press.
#include "AppOnDoubles.h"

#include "card/CardTextField.h"
#include "translation/TranslateInto.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace parlivo::test;

namespace {

class CardWorkspaceCommand : public AppOnDoubles {
protected:
    CardWorkspaceCommand()
    {
        recognizer.otherwise = "de";
        started();
        app->command().takeNoTrayNotice();
    }

    parlivo::Card* cardWindow() const { return app->command().card().cardWindow(); }

    std::string targetOf(std::size_t request) const
    {
        return nlohmann::json::parse(http.requests.at(request).body).at("target_lang").get<std::string>();
    }

    // A translated card of "Guten Morgen" on screen.
    void translated()
    {
        frontProgramHolds("Guten Morgen");
        app->command().trigger();
        captureRuns();
        deeplAnswers("Good morning");
        ASSERT_TRUE(cardWindow());
    }

    // Opens "Translate into" and picks `code` with the keyboard; Esc where
    // the menu has no such language.
    void chooseTarget(const std::string& code, std::vector<std::string>* offered = nullptr)
    {
        auto* looking = new QTimer;
        QObject::connect(looking, &QTimer::timeout, [looking, code, offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            looking->deleteLater();
            looking->stop();
            QAction* chosen = nullptr;
            QMenu* within = nullptr;
            for (QAction* item : menu->actions()) {
                if (offered)
                    offered->push_back(item->isSeparator() ? "---" : item->text().toStdString());
                if (!chosen && item->data().toString().toStdString() == code)
                    chosen = item;
                if (!chosen && item->menu())
                    for (QAction* inner : item->menu()->actions())
                        if (inner->data().toString().toStdString() == code) {
                            chosen = inner;
                            within = item->menu();
                        }
            }
            if (!chosen) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            if (within) {
                // Into the submenu with the keyboard, as a person does.
                menu->setActiveAction(within->menuAction());
                QTest::keyClick(menu, Qt::Key_Right);
                within->setActiveAction(chosen);
                QTest::keyClick(within, Qt::Key_Return);
                return;
            }
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        looking->start(10);
        cardWindow()->findChild<QToolButton*>("translateInto")->click();
    }
};

} // namespace

TEST_F(CardWorkspaceCommand, AnotherTargetTranslatesTheOriginalAgainIntoTheSameCardAndLeavesThePreferences)
{
    translated();
    parlivo::Card* card = cardWindow();
    std::vector<std::string> offered;
    chooseTarget("FR", &offered);
    queue.runUntilIdle();
    ASSERT_GE(offered.size(), 3u);
    EXPECT_EQ(offered[0], "Czech") << "the user's other language on top";
    EXPECT_EQ(offered[1], "---");
    EXPECT_EQ(offered[2], "All languages") << "the whole list waits in a submenu";

    ASSERT_EQ(http.requests.size(), 2u) << "a request of its own, counted like any";
    EXPECT_EQ(sentText(1), "Guten Morgen");
    EXPECT_EQ(targetOf(1), "FR");
    deeplAnswers("Bonjour");

    EXPECT_EQ(cardWindow(), card) << "the same window";
    ASSERT_TRUE(this->card());
    EXPECT_EQ(this->card()->header, "GERMAN → FRENCH");
    EXPECT_EQ(this->card()->body, "Bonjour");
    EXPECT_EQ(copyText(), "Bonjour");
    EXPECT_FALSE(defaults.contains("homeLang"));
    EXPECT_FALSE(defaults.contains("otherLang"));

    // Both translations count as used, the newest first.
    EXPECT_EQ(parlivo::TranslateInto::recent(), (std::vector<std::string>{"FR", "EN-US"}));
}

// A rich copy stays rich in another target: the HTML goes again, and Copy
// offers the new translation's HTML beside its text.
TEST_F(CardWorkspaceCommand, AnotherTargetTranslatesARichCopyAsHtmlAgain)
{
    focusedProgram.copiesOnPress(++copiesScripted, std::chrono::milliseconds(10),
        {parlivo::PasteboardItem{
            {{FakePasteboard::html, "<b>Guten</b> Morgen"}, {FakePasteboard::plainText, "Guten Morgen"}}}});
    app->command().trigger();
    captureRuns();
    deeplAnswers("<b>Good</b> morning");
    ASSERT_TRUE(cardWindow());

    chooseTarget("FR");
    queue.runUntilIdle();
    ASSERT_EQ(http.requests.size(), 2u);
    const auto sent = nlohmann::json::parse(http.requests[1].body);
    EXPECT_EQ(sent.value("tag_handling", ""), "html");
    EXPECT_EQ(sentText(1), "<b>Guten</b> Morgen");
    EXPECT_EQ(targetOf(1), "FR");
    deeplAnswers("<b>Bonjour</b>");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Bonjour");

    app->command().card().copyIt();
    const auto offered = pasteboard.textWithHtml();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->text, "Bonjour");
    EXPECT_EQ(offered->html, "<b>Bonjour</b>");
}

TEST_F(CardWorkspaceCommand, ANewerPressWinsOverAnOlderRetranslation)
{
    translated();
    chooseTarget("FR");
    queue.runUntilIdle();
    frontProgramHolds("Guten Abend");
    app->command().card().setPinned(true);
    app->command().trigger();
    captureRuns();
    ASSERT_EQ(http.requests.size(), 3u);
    deeplAnswers("Bonjour");
    deeplAnswers("Good evening");
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "Good evening");
}

TEST_F(CardWorkspaceCommand, APinnedCardTakesTheNextPressWhereItStands)
{
    translated();
    parlivo::Card* card = cardWindow();
    app->command().card().setPinned(true);
    card->move(120, 90);
    clicks.clickElsewhere();
    ASSERT_TRUE(card->isVisible());

    frontProgramHolds("Guten Abend");
    app->command().trigger();
    captureRuns();
    EXPECT_TRUE(card->isVisible()) << "the press does not close it";
    deeplAnswers("Good evening");

    EXPECT_EQ(cardWindow(), card);
    EXPECT_EQ(card->pos(), QPoint(120, 90));
    EXPECT_EQ(this->card()->body, "Good evening");
    EXPECT_EQ(this->card()->original, "Guten Abend");
}

TEST_F(CardWorkspaceCommand, APressWithNothingSelectedOpensAnEmptyFieldWithTheKeyboard)
{
    ++copiesScripted; // the copy keystroke copies nothing
    app->command().trigger();
    captureRuns();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->body, "No text selected.");
    auto* field = cardWindow()->findChild<parlivo::CardTextField*>("field");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->toPlainText().isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowActive(cardWindow()));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(http.requests.empty());

    field->insertPlainText("Dobré ráno");
    queue.advance(std::chrono::milliseconds(600));
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(sentText(0), "Dobré ráno");
    deeplAnswers("Good morning", "CS");
    EXPECT_EQ(card()->body, "Good morning");
    EXPECT_EQ(card()->header, "CZECH → ENGLISH");
    EXPECT_TRUE(card()->copyEnabled);
    EXPECT_FALSE(cardWindow()->findChild<QPushButton*>("replace")->isEnabled()) << "typed, not captured";
    EXPECT_EQ(cardWindow()->findChild<parlivo::CardTextField*>("field"), field) << "the field stays as it was";
}

TEST_F(CardWorkspaceCommand, TranslateTextOpensTheFieldPrefilledAndTranslatesIt)
{
    app->command().translateText("Guten Morgen");
    ASSERT_TRUE(cardWindow());
    auto* field = cardWindow()->findChild<parlivo::CardTextField*>("field");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->toPlainText(), "Guten Morgen");
    EXPECT_TRUE(cardWindow()->findChild<QWidget*>("spinner"));
    queue.runUntilIdle();
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(sentText(0), "Guten Morgen");
    deeplAnswers("Good morning");
    EXPECT_EQ(card()->header, "GERMAN → ENGLISH");
    EXPECT_EQ(card()->body, "Good morning");
    EXPECT_FALSE(cardWindow()->findChild<QPushButton*>("replace")->isEnabled());

    // From the tray: the same card, empty.
    app->command().card().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QAction* entry = nullptr;
    for (QAction* action : app->statusMenu().menu()->actions())
        if (action->text() == "Translate Text…")
            entry = action;
    ASSERT_TRUE(entry);
    entry->trigger();
    ASSERT_TRUE(cardWindow());
    field = cardWindow()->findChild<parlivo::CardTextField*>("field");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->toPlainText().isEmpty());
    queue.advance(std::chrono::seconds(2));
    EXPECT_EQ(http.requests.size(), 1u) << "nothing to translate yet";
}
