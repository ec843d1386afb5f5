// The settings window's glossaries over the doubles: the account's list, a
// glossary made from a file, deleted, and chosen for each direction.
#include "settings/GlossarySection.h"
#include "settings/SettingsWindowController.h"

#include "Doubles.h"
#include "TestConstants.h"
#include "translation/Prefs.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using parlivo::ChosenGlossary;
using parlivo::HttpResponse;
using parlivo::SettingsWindowController;
using namespace parlivo::test;
namespace Prefs = parlivo::Prefs;

namespace {

const char* const threeGlossaries
    = R"({"glossaries":[)"
      R"({"glossary_id":"g1","name":"Terms","source_lang":"en","target_lang":"de","entry_count":2},)"
      R"({"glossary_id":"g2","name":"Back","source_lang":"de","target_lang":"en","entry_count":3},)"
      R"({"glossary_id":"g3","name":"Other","source_lang":"en","target_lang":"fr","entry_count":1}]})";

std::vector<std::string> itemsOf(const QComboBox* popUp)
{
    std::vector<std::string> items;
    for (int i = 0; i < popUp->count(); ++i)
        items.push_back(popUp->itemText(i).toStdString());
    return items;
}

class GlossarySectionTest : public testing::Test, protected Doubles {
protected:
    void SetUp() override
    {
        installAll();
        keys.items[keyItem] = "k:fx";
        defaults.setString("homeLang", "DE");
        defaults.setString("otherLang", "EN-US");
        Prefs::setGlossaryFor("EN", "DE", ChosenGlossary{"g1", "Terms"});
        controller_ = std::make_unique<SettingsWindowController>();
        section().confirmDelete = [](const QString&) { return true; };
    }

    parlivo::GlossarySection& section() { return controller_->glossaries(); }

    // Shows the window and answers its usage and glossary requests.
    void showWith(const HttpResponse& list)
    {
        controller_->showAndFocus();
        queue.runUntilIdle();
        answer("/v2/usage", {std::nullopt, 200, R"({"character_count":1,"character_limit":500000})"});
        answer("/v2/glossaries", list);
    }

    // The oldest request not yet answered goes to `path`; it gets `response`.
    void answer(const std::string& path, const HttpResponse& response)
    {
        queue.runUntilIdle(); // the key, read for the request
        ASSERT_LT(answered_, http.requests.size());
        EXPECT_TRUE(http.requests[answered_].url.ends_with(path)) << http.requests[answered_].url;
        http.respond(response);
        ++answered_;
        queue.runUntilIdle();
    }

    std::vector<std::string> listed() const
    {
        std::vector<std::string> rows;
        QTreeWidget* list = controller_->glossaries().list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            rows.push_back((item->text(0) + " | " + item->text(1) + " | " + item->text(2)).toStdString());
        }
        return rows;
    }

    QString fileWith(const char* name, const QByteArray& content)
    {
        const QString path = directory_.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    std::unique_ptr<SettingsWindowController> controller_;
    std::size_t answered_ = 0;
    QTemporaryDir directory_;
};

} // namespace

TEST_F(GlossarySectionTest, TheAccountsGlossariesAreListedAndOneChosenForEachDirection)
{
    showWith({std::nullopt, 200, threeGlossaries});
    EXPECT_EQ(listed(), (std::vector<std::string>{"Terms | EN → DE | 2", "Back | DE → EN | 3", "Other | EN → FR | 1"}));
    EXPECT_TRUE(section().status()->isHidden());
    // The home language is German: German into English, and English back.
    EXPECT_EQ(section().homeToOtherLabel()->text(), "Glossary German → English:");
    EXPECT_EQ(itemsOf(section().homeToOtherPopUp()), (std::vector<std::string>{"None", "Back"}));
    EXPECT_EQ(section().homeToOtherPopUp()->currentText(), "None");
    EXPECT_EQ(itemsOf(section().otherToHomePopUp()), (std::vector<std::string>{"None", "Terms"}));
    EXPECT_EQ(section().otherToHomePopUp()->currentText(), "Terms");

    section().homeToOtherPopUp()->setCurrentIndex(1);
    section().otherToHomePopUp()->setCurrentIndex(0);
    // Nothing is stored before Save.
    EXPECT_EQ(Prefs::glossaryFor("EN", "DE"), (ChosenGlossary{"g1", "Terms"}));
    controller_->save();
    answer("/v2/usage", {std::nullopt, 200, R"({"character_count":1,"character_limit":500000})"});
    EXPECT_EQ(Prefs::glossaryFor("DE", "EN-GB"), (ChosenGlossary{"g2", "Back"}));
    EXPECT_FALSE(Prefs::glossaryFor("EN", "DE"));

    // Shown again, the window reads what is stored, not what it showed last.
    section().homeToOtherPopUp()->setCurrentIndex(0);
    controller_->cancel();
    showWith({std::nullopt, 200, threeGlossaries});
    EXPECT_EQ(section().homeToOtherPopUp()->currentText(), "Back");
}

TEST_F(GlossarySectionTest, AChoiceStaysWhileTheListIsReadAndTheListsFailureIsShownInItsWords)
{
    controller_->showAndFocus();
    queue.runUntilIdle();
    EXPECT_EQ(section().status()->text(), "Reading your glossaries…");
    EXPECT_EQ(section().otherToHomePopUp()->currentText(), "Terms");
    answer("/v2/usage", {std::nullopt, 200, R"({"character_count":1,"character_limit":500000})"});
    answer("/v2/glossaries", {std::nullopt, 503, R"({"message":"Service unavailable"})"});
    EXPECT_EQ(section().status()->text(), "Service unavailable");
    controller_->save();
    queue.runUntilIdle();
    EXPECT_EQ(Prefs::glossaryFor("EN", "DE"), (ChosenGlossary{"g1", "Terms"}));
}

TEST_F(GlossarySectionTest, AFileWithErrorsIsToldByLineAndAGoodOneBecomesAGlossary)
{
    showWith({std::nullopt, 200, R"({"glossaries":[]})"});
    EXPECT_EQ(section().status()->text(), "No glossaries in your DeepL account yet.");
    // German into English (American) is offered for a new one: the user's two languages.
    EXPECT_EQ(section().sourcePopUp()->currentData().toString(), "DE");
    EXPECT_EQ(section().targetPopUp()->currentData().toString(), "EN");

    section().chooseFile = [this] { return fileWith("bad.csv", "Karte,card\nAuswahl\nKarte,map\n"); };
    section().addFromFile();
    queue.runUntilIdle();
    EXPECT_EQ(section().status()->text().toStdString(),
        "Line 2: 1 fields; an entry is two terms, optionally followed by their two languages.\n"
        "Line 3: “Karte” is already on line 1.");
    EXPECT_EQ(http.requests.size(), answered_) << "nothing is sent for a file with errors";

    section().chooseFile = [this] { return fileWith("Product terms.tsv", "Karte\tcard\nAuswahl\tselection\n"); };
    section().addFromFile();
    queue.runUntilIdle();
    ASSERT_EQ(http.requests.size(), answered_ + 1);
    EXPECT_EQ(http.requests.back().method, "POST");
    EXPECT_EQ(nlohmann::json::parse(http.requests.back().body),
        (nlohmann::json{{"name", "Product terms"}, {"source_lang", "DE"}, {"target_lang", "EN"},
            {"entries", "Karte\tcard\nAuswahl\tselection\n"}, {"entries_format", "tsv"}}));
    EXPECT_FALSE(section().addButton()->isEnabled());
    answer("/v2/glossaries",
        {std::nullopt, 201,
            R"({"glossary_id":"g9","name":"Product terms","source_lang":"de","target_lang":"en","entry_count":2})"});
    EXPECT_TRUE(section().addButton()->isEnabled());
    EXPECT_EQ(section().status()->text(), "Added “Product terms” with 2 entries.");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Product terms | DE → EN | 2"}));
    EXPECT_EQ(itemsOf(section().homeToOtherPopUp()), (std::vector<std::string>{"None", "Product terms"}));

    // DeepL's refusal is shown in its words; a name typed goes with the file.
    section().nameField()->setText("Mine");
    section().addFromFile();
    queue.runUntilIdle();
    EXPECT_EQ(nlohmann::json::parse(http.requests.back().body).at("name"), "Mine");
    answer(
        "/v2/glossaries", {std::nullopt, 400, R"({"message":"Unsupported glossary source and target language pair"})"});
    EXPECT_EQ(section().status()->text(), "Unsupported glossary source and target language pair");
}

TEST_F(GlossarySectionTest, ASelectedGlossaryShowsItsFirstEntriesAndIsDeletedFromTheChoiceAtOnce)
{
    showWith({std::nullopt, 200, threeGlossaries});
    QTreeWidget* list = section().list();
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(section().deleteButton()->isEnabled());
    answer("/v2/glossaries/g1/entries",
        {std::nullopt, 200, "card\tKarte\nselection\tAuswahl\ntray\tLeiste\nkey\tSchlüssel\n"});
    EXPECT_EQ(section().status()->text(), "card → Karte, selection → Auswahl, tray → Leiste, …");

    section().deleteSelected();
    queue.runUntilIdle();
    ASSERT_EQ(http.requests.size(), answered_ + 1);
    EXPECT_EQ(http.requests.back().method, "DELETE");
    answer("/v2/glossaries/g1", {std::nullopt, 204, ""});
    EXPECT_EQ(listed(), (std::vector<std::string>{"Back | DE → EN | 3", "Other | EN → FR | 1"}));
    EXPECT_EQ(section().status()->text(), "Deleted “Terms”.");
    EXPECT_FALSE(Prefs::glossaryFor("EN", "DE")) << "a glossary gone is chosen nowhere, saved or not";
    EXPECT_EQ(itemsOf(section().otherToHomePopUp()), (std::vector<std::string>{"None"}));

    // A refusal leaves the glossary, and the button, as they were.
    list->setCurrentItem(list->topLevelItem(0));
    answer("/v2/glossaries/g2/entries", {std::nullopt, 200, "a\tb\n"});
    section().confirmDelete = [](const QString&) { return false; };
    section().deleteSelected();
    queue.runUntilIdle();
    EXPECT_EQ(http.requests.size(), answered_) << "nothing is deleted unless the user says so";
    section().confirmDelete = [](const QString&) { return true; };
    section().deleteSelected();
    answer("/v2/glossaries/g2", {std::nullopt, 456, ""});
    EXPECT_EQ(section().status()->text(), "DeepL monthly quota used up.");
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_TRUE(section().deleteButton()->isEnabled());
}
