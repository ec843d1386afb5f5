// The history window on Qt's offscreen platform: what it lists, how the
// search narrows it, and what its keys do.
#include "Doubles.h"
#include "history/HistoryListModel.h"
#include "history/HistorySettings.h"
#include "history/HistoryWindowController.h"
#include "history/TranslationHistory.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace parlivo {
namespace {

class HistoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        doubles.installAll();
        const char* kept[][3] = {
            {"Czech", "Příliš žluťoučký kůň", "Far too yellow horse"},
            {"German", "Guten Morgen, liebe Nachbarn", "Good morning, dear neighbours"},
            {"German", "Die Bäckerei öffnet morgen", "The bakery opens tomorrow"},
        };
        int n = 0;
        for (const auto& [source, original, translation] : kept)
            history.add({.time = 1'700'000'000 + n++,
                .sourceName = source,
                .targetCode = "EN-US",
                .original = original,
                .translation = translation});
    }

    HistoryWindowController& shown()
    {
        if (!window_)
            window_ = std::make_unique<HistoryWindowController>(history,
                HistoryWindowController::Actions{
                    .copy = [this](const HistoryEntry& entry) { copied.push_back(entry.translation); },
                    .open = [this](const HistoryEntry& entry) { opened.push_back(entry.translation); }});
        window_->showAndFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_->window()));
        return *window_;
    }

    std::vector<std::string> listed() const
    {
        std::vector<std::string> translations;
        for (int row = 0; row < window_->model()->rowCount(); ++row)
            translations.push_back(window_->model()->entryAt(row)->translation);
        return translations;
    }

    std::string chosen() const
    {
        const HistoryEntry* entry = window_->model()->entryAt(window_->list()->currentIndex().row());
        return entry ? entry->translation : "";
    }

    QTemporaryDir home;
    test::Doubles doubles;
    TranslationHistory history{(home.path() + "/parlivo/history.json").toStdString()};
    std::unique_ptr<HistoryWindowController> window_;
    std::vector<std::string> copied;
    std::vector<std::string> opened;
};

TEST_F(HistoryWindowTest, ListsNewestFirstWithTheSearchFocusedAndTheNewestChosen)
{
    HistoryWindowController& window = shown();
    EXPECT_EQ(window.window()->windowTitle(), "Parlivo History");
    EXPECT_EQ(listed(),
        (std::vector<std::string>{
            "The bakery opens tomorrow", "Good morning, dear neighbours", "Far too yellow horse"}));
    EXPECT_EQ(QApplication::focusWidget(), window.searchField());
    EXPECT_EQ(chosen(), "The bakery opens tomorrow");
    EXPECT_EQ(window.model()->data(window.model()->index(2), HistoryListModel::DetailRole).toString().left(16),
        "Czech → English ");
    EXPECT_FALSE(window.emptyLabel()->isVisible());
}

TEST_F(HistoryWindowTest, TheSearchNarrowsByEveryWordInOriginalOrTranslationAsOneTypes)
{
    HistoryWindowController& window = shown();
    const struct {
        const char* typed;
        std::vector<std::string> found;
    } cases[] = {
        {"MORGEN", {"The bakery opens tomorrow", "Good morning, dear neighbours"}},
        {"morgen dear", {"Good morning, dear neighbours"}},
        // Without its accents, as on a keyboard that has none.
        {"kun zlutoucky", {"Far too yellow horse"}},
        {"BÄCK", {"The bakery opens tomorrow"}},
        {"kůň", {"Far too yellow horse"}},
        {"horse tomorrow", {}},
        {"   ", {"The bakery opens tomorrow", "Good morning, dear neighbours", "Far too yellow horse"}},
    };
    for (const auto& c : cases) {
        window.searchField()->clear();
        // QTest types only ASCII; the rest comes as an input method hands it over.
        const QString typed = QString::fromUtf8(c.typed);
        if (typed.toLatin1() == QByteArray(c.typed))
            QTest::keyClicks(window.searchField(), typed);
        else
            window.searchField()->insert(typed);
        EXPECT_EQ(listed(), c.found) << c.typed;
        EXPECT_EQ(chosen(), c.found.empty() ? "" : c.found.front()) << c.typed;
        EXPECT_EQ(window.emptyLabel()->isVisible(), c.found.empty()) << c.typed;
    }
    EXPECT_EQ(window.emptyLabel()->text(), "No translation matches the search.");
}

TEST_F(HistoryWindowTest, ArrowsChooseWhileTypingAndReturnCopiesTheChosenOneAndCloses)
{
    HistoryWindowController& window = shown();
    QTest::keyClick(window.searchField(), Qt::Key_Down);
    EXPECT_EQ(chosen(), "Good morning, dear neighbours");
    EXPECT_EQ(QApplication::focusWidget(), window.searchField());
    QTest::keyClicks(window.searchField(), "o");
    QTest::keyClick(window.searchField(), Qt::Key_Return);
    EXPECT_EQ(copied, std::vector<std::string>{"The bakery opens tomorrow"});
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_TRUE(opened.empty());

    // Opened again, the search starts empty; Esc closes without copying.
    shown();
    EXPECT_TRUE(window.searchField()->text().isEmpty());
    EXPECT_EQ(listed().size(), 3u);
    QTest::keyClick(window.searchField(), Qt::Key_Escape);
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_EQ(copied.size(), 1u);
}

TEST_F(HistoryWindowTest, DeleteInTheListRemovesTheEntryForGoodAndChoosesTheNext)
{
    HistoryWindowController& window = shown();
    // In the search field Delete edits the search.
    QTest::keyClicks(window.searchField(), "ab");
    QTest::keyClick(window.searchField(), Qt::Key_Home);
    QTest::keyClick(window.searchField(), Qt::Key_Delete);
    EXPECT_EQ(window.searchField()->text(), "b");
    EXPECT_EQ(history.entries().size(), 3u);

    window.searchField()->clear();
    window.list()->setFocus();
    QTest::keyClick(window.list(), Qt::Key_Down);
    ASSERT_EQ(chosen(), "Good morning, dear neighbours");
    QTest::keyClick(window.list(), Qt::Key_Delete);
    EXPECT_EQ(listed(), (std::vector<std::string>{"The bakery opens tomorrow", "Far too yellow horse"}));
    EXPECT_EQ(chosen(), "Far too yellow horse");
    EXPECT_EQ(TranslationHistory((home.path() + "/parlivo/history.json").toStdString()).entries().size(), 2u);

    // Return in the list copies too.
    QTest::keyClick(window.list(), Qt::Key_Return);
    EXPECT_EQ(copied, std::vector<std::string>{"Far too yellow horse"});
}

TEST_F(HistoryWindowTest, ClearHistoryEmptiesItAndTheWindowSaysWhatIsThere)
{
    HistoryWindowController& window = shown();
    QPushButton* clear = window.window()->findChild<QPushButton*>();
    for (auto* button : window.window()->findChildren<QPushButton*>()) {
        if (button->text() == "Clear History")
            clear = button;
    }
    // Asked first: Cancel keeps everything.
    doubles.alerts.answers = {AlertResponse::secondButton};
    QTest::mouseClick(clear, Qt::LeftButton);
    ASSERT_EQ(doubles.alerts.shown.size(), 1u);
    EXPECT_EQ(doubles.alerts.shown[0].messageText, "Clear the history of translations?");
    EXPECT_EQ(doubles.alerts.shown[0].buttons, (std::vector<std::string>{"Clear History", "Cancel"}));
    EXPECT_EQ(history.entries().size(), 3u);

    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(history.entries().empty());
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(window.emptyLabel()->isVisible());
    EXPECT_EQ(window.emptyLabel()->text(), "No translations yet. Each translation you make is kept here.");
    EXPECT_FALSE(clear->isEnabled());

    // A translation kept meanwhile shows up at once.
    history.add({.time = 1, .sourceName = "German", .targetCode = "EN-US", .original = "Ja", .translation = "Yes"});
    EXPECT_EQ(listed(), std::vector<std::string>{"Yes"});
    EXPECT_FALSE(window.emptyLabel()->isVisible());

    HistorySettings::setKeepHistory(false);
    history.applySettings();
    EXPECT_EQ(
        window.emptyLabel()->text(), "Keeping a history of translations is off. You can turn it on in the settings.");
}

TEST_F(HistoryWindowTest, AScreenReaderNamesTheSearchTheListAndEachEntry)
{
    HistoryWindowController& window = shown();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.searchField())->text(QAccessible::Name), "Search");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window.list());
    EXPECT_EQ(list->text(QAccessible::Name), "Translations");
    ASSERT_GE(list->childCount(), 3);
    QStringList rows;
    for (int i = 0; i < list->childCount(); ++i)
        rows << list->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(rows.join('\n').contains("Far too yellow horse, from: Příliš žluťoučký kůň, Czech → English"))
        << rows.join('\n').toStdString();
}

} // namespace
} // namespace parlivo
