// The program's texts and the language names in the user's language: German
// and Czech from the built-in catalogues, English (and a language without a catalogue)
// exactly as written.
#include "app/App.h"
#include "app/QtTranslations.h"

#include "Doubles.h"
#include "MenuEntries.h"
#include "card/Card.h"
#include "card/CardController.h"
#include "hotkey/Hotkey.h"
#include "settings/SettingsWindowController.h"
#include "translation/LanguageCatalogue.h"
#include "translation/LanguageName.h"
#include "translation/OutcomeCard.h"
#include "translation/Prefs.h"

#include <QAction>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using parlivo::App;
using namespace parlivo::test;
namespace Prefs = parlivo::Prefs;

namespace {

// The catalogues of one locale for one test; afterwards none, and English names.
class UsersLanguage {
public:
    explicit UsersLanguage(const char* locale)
        : translated(parlivo::installTranslations(QLocale(QString::fromLatin1(locale))))
    {
    }
    ~UsersLanguage()
    {
        for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        parlivo::setNameLanguage({});
    }
    UsersLanguage(const UsersLanguage&) = delete;
    UsersLanguage& operator=(const UsersLanguage&) = delete;

    const bool translated;
};

std::vector<std::string> labelTexts(const QWidget* window)
{
    std::vector<std::string> texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
    return texts;
}

bool hasButton(const QWidget* window, const char* title)
{
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8(title))
            return true;
    }
    return false;
}

class TranslationsTest : public testing::Test, protected Doubles {
protected:
    void SetUp() override
    {
        installAll();
        // Past the first run: start-up shows no alert.
        defaults.setBool("onboarded", true);
    }

    std::unique_ptr<App> startedApp()
    {
        auto app = std::make_unique<App>();
        app->applicationDidFinishLaunching();
        queue.runUntilIdle();
        return app;
    }
};

} // namespace

TEST_F(TranslationsTest, AGermanDesktopSeesTheStatusMenuInGerman)
{
    const UsersLanguage german("de_DE");
    ASSERT_TRUE(german.translated);
    const auto app = startedApp();
    QMenu* menu = app->statusMenu().menu();

    const std::vector<std::string> expected{
        "Auswahl übersetzen (Strg+Alt+Super+T)",
        "Meine Sprache: Englisch (Vereinigte Staaten)",
        "Übersetzen in: Tschechisch",
        "Beim Anmelden starten",
        "Einstellungen…",
        "---",
        "☕ Einen Kaffee spendieren…",
        "Weitere kostenlose Programme von Tavrinor…",
        "Über Parlivo",
        "Beenden",
    };
    EXPECT_EQ(titles(menu), expected);
    EXPECT_EQ(app->statusMenu().item()->toolTip(), "Parlivo — übersetzt markierten Text");

    // The languages by their German names, in the German alphabet's order.
    QMenu* languages = app->statusMenu().homeItem()->menu();
    ASSERT_EQ(languages->actions().size(), static_cast<qsizetype>(parlivo::deeplTargets().size()));
    EXPECT_EQ(itemWithCode(languages, "DE")->text(), "Deutsch");
    EXPECT_EQ(itemWithCode(languages, "EN-GB")->text(), "Englisch (Vereinigtes Königreich)");
    const QCollator collator{QLocale(QLocale::German)};
    const QList<QAction*> items = languages->actions();
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_LE(collator.compare(items[i - 1]->text(), items[i]->text()), 0)
            << items[i - 1]->text().toStdString() << " before " << items[i]->text().toStdString();
    EXPECT_TRUE(itemWithCode(languages, "EN-US")->isChecked());

    // What is stored stays the code.
    itemWithCode(languages, "DE")->trigger();
    EXPECT_EQ(Prefs::homeLang(), "DE");
    EXPECT_EQ(app->statusMenu().homeItem()->text(), "Meine Sprache: Deutsch");
}

TEST_F(TranslationsTest, EnglishAndALanguageWithoutACatalogueKeepTodaysTexts)
{
    for (const char* locale : {"en_US", "en_GB", "C", "fr_FR"}) {
        const UsersLanguage language(locale);
        EXPECT_FALSE(language.translated) << locale;
        const auto app = startedApp();
        EXPECT_EQ(titles(app->statusMenu().menu()), englishMenu) << locale;
        EXPECT_EQ(app->statusMenu().item()->toolTip(), "Parlivo — selection translator") << locale;
        const QList<QAction*> items = app->statusMenu().otherItem()->menu()->actions();
        const auto& catalogue = parlivo::deeplTargets();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(catalogue.size()));
        for (qsizetype i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->text().toStdString(), catalogue[static_cast<std::size_t>(i)].name) << locale;
    }
}

TEST_F(TranslationsTest, AGermanDesktopSeesTheSettingsInGerman)
{
    const UsersLanguage german("de_DE");
    parlivo::SettingsWindowController settings;
    settings.showAndFocus();
    queue.runUntilIdle();
    QWidget* window = settings.window();

    EXPECT_EQ(window->windowTitle(), "Parlivo-Einstellungen");
    const auto labels = labelTexts(window);
    for (const char* label : {"DeepL-API-Schlüssel:", "Verbrauch in diesem Monat:", "Tastenkürzel:", "Meine Sprache:",
             "Meine Sprache übersetzen in:", "Anklicken, dann die Tasten drücken. Mit Strg, Alt oder Super.",
             "Mit einem Schlüssel sehen Sie Ihr Kontingent"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
    for (const char* button :
        {"Kostenlosen Schlüssel holen…", "Zurücksetzen", "Abbrechen", "Speichern", "Strg+Alt+Super+T"})
        EXPECT_TRUE(hasButton(window, button)) << button;

    // The pop-ups show the German names and store the codes.
    EXPECT_EQ(settings.homePopUp()->currentText(), "Englisch (Vereinigte Staaten)");
    EXPECT_EQ(settings.otherPopUp()->currentText(), "Tschechisch");
    settings.homePopUp()->setCurrentIndex(settings.homePopUp()->findText("Deutsch"));
    settings.save();
    queue.runUntilIdle();
    EXPECT_EQ(Prefs::homeLang(), "DE");
    EXPECT_EQ(Prefs::otherLang(), "CS");
    settings.showAndFocus();
    queue.runUntilIdle();
    EXPECT_EQ(settings.homePopUp()->currentText(), "Deutsch");
}

TEST_F(TranslationsTest, TheCardsWordsAndTheShortcutFollowTheLanguage)
{
    {
        const UsersLanguage german("de_DE");
        EXPECT_EQ(parlivo::Hotkey::displayLabel(), "Strg+Alt+Super+T");
        EXPECT_EQ(parlivo::nothingSelectedCard(),
            (parlivo::OutcomeCard{"Übersetzen", "Kein Text markiert.", std::nullopt, false}));
        EXPECT_EQ(
            parlivo::translationCard("Good morning", parlivo::languageName("DE"), "EN-US", std::nullopt, "Guten Morgen")
                .header,
            "Deutsch → Englisch");
        EXPECT_EQ(parlivo::translationCard(std::nullopt, "Auto", "EN-US", std::nullopt, "x").header, "Fehler");

        parlivo::CardController card;
        const auto outcome = parlivo::translationCard(
            "Good morning", parlivo::languageName("DE"), "EN-US", std::nullopt, "Guten Morgen");
        card.show({.header = outcome.header,
            .body = outcome.body,
            .original = outcome.original,
            .translation = parlivo::CardContent::Translation{.text = outcome.body}});
        ASSERT_TRUE(card.panel());
        EXPECT_EQ(card.panel()->findChild<QLabel*>("header")->text(), "DEUTSCH → ENGLISCH");
        const auto* copy = card.panel()->findChild<QPushButton*>("copy");
        const auto* replace = card.panel()->findChild<QPushButton*>("replace");
        ASSERT_TRUE(copy && replace);
        EXPECT_EQ(copy->text(), "Kopieren  Strg+C");
        EXPECT_EQ(copy->accessibleName(), "Kopieren");
        EXPECT_EQ(replace->text(), "Auswahl ersetzen  Strg+V");
        EXPECT_EQ(replace->accessibleName(), "Auswahl ersetzen");
        EXPECT_EQ(card.panel()->findChild<QPushButton*>("close")->text(), "Schließen");
    }
    EXPECT_EQ(parlivo::Hotkey::displayLabel(), "Ctrl+Alt+Super+T");
    EXPECT_EQ(
        parlivo::nothingSelectedCard(), (parlivo::OutcomeCard{"Translate", "No text selected.", std::nullopt, false}));
    EXPECT_EQ(
        parlivo::translationCard("Good morning", parlivo::languageName("DE"), "EN-US", std::nullopt, "Guten Morgen")
            .header,
        "German → English");
}

TEST_F(TranslationsTest, ACzechDesktopSeesTheStatusMenuInCzech)
{
    const UsersLanguage czech("cs_CZ");
    ASSERT_TRUE(czech.translated);
    const auto app = startedApp();

    const std::vector<std::string> expected{
        "Přeložit označený text (Ctrl+Alt+Super+T)",
        "Můj jazyk: Angličtina (Spojené státy)",
        "Překládat do jazyka: Čeština",
        "Spouštět po přihlášení",
        "Nastavení…",
        "---",
        "☕ Kupte nám kávu…",
        "Další bezplatné aplikace od Tavrinoru…",
        "O aplikaci Parlivo",
        "Ukončit",
    };
    EXPECT_EQ(titles(app->statusMenu().menu()), expected);

    // Czech sorts "ch" as a letter of its own, after "h".
    const QList<QAction*> items = app->statusMenu().otherItem()->menu()->actions();
    const auto croatian
        = std::find_if(items.begin(), items.end(), [](const QAction* item) { return item->data().toString() == "HR"; });
    ASSERT_NE(croatian, items.end());
    ASSERT_NE(croatian, items.begin());
    EXPECT_EQ((*croatian)->text(), "Chorvatština");
    EXPECT_EQ((*(croatian - 1))->text(), "Hindština");
}
