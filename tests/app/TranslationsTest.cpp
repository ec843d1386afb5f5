// The program's texts and the language names in the user's language: German
// and Czech from the built-in catalogues, English (and a language without a catalogue)
// exactly as written.
#include "app/App.h"
#include "texts/QtTranslations.h"

#include "Doubles.h"
#include "MenuEntries.h"
#include "card/Card.h"
#include "card/CardController.h"
#include "history/HistoryListModel.h"
#include "history/HistoryWindowController.h"
#include "history/TranslationHistory.h"
#include "hotkey/ShortcutLabel.h"
#include "hotkey/ShortcutSetting.h"
#include "settings/DecimalFormat.h"
#include "settings/SettingsWindowController.h"
#include "translation/LanguageCatalogue.h"
#include "translation/LanguageName.h"
#include "translation/OutcomeCard.h"
#include "translation/Prefs.h"

#include <QAction>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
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
        QLocale::setDefault(QLocale::system());
        std::setlocale(LC_NUMERIC, "C");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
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
        app->start();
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
        "Text übersetzen…",
        "Bildschirmbereich übersetzen…",
        "Letzte Übersetzung zeigen",
        "Verlauf…",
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
    for (const char* locale : {"en_US", "en_GB", "C", "fi_FI"}) {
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

TEST_F(TranslationsTest, ALanguageWithoutACatalogueReadsAsEnglishLeftToRight)
{
    // Qt has Arabic texts and a right-to-left layout for it; Parlivo has none.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "ar_EG.UTF-8")) << "run scripts/setup --test for the locale";
    const UsersLanguage arabic("ar_EG");
    EXPECT_FALSE(arabic.translated);
    // English digits in the usage line's English sentence, grouped as English
    // does where the machine has an English locale.
    QString number = QString::fromStdString(parlivo::formatDecimal(1234567, parlivo::currentNumericLocale()));
    EXPECT_EQ(number.remove(u','), "1234567") << number.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo") << "Qt's own texts in Arabic";
    EXPECT_EQ(QLocale().toString(1234567), "1,234,567") << "digits of another script in English sentences";
    const auto app = startedApp();
    EXPECT_EQ(titles(app->statusMenu().menu()), englishMenu);
}

TEST_F(TranslationsTest, AFirstStartSpeaksTheDesktopsLanguageAndOffersItWithEnglish)
{
    struct Case {
        const char* locale;
        std::vector<std::string> entries; // the two language entries of the menu, and Quit
    };
    const Case cases[] = {
        {"de_DE", {"Meine Sprache: Deutsch", "Übersetzen in: Englisch (Vereinigte Staaten)", "Beenden"}},
        {"fr_FR", {"Ma langue : Français", "Traduire en : Anglais (États-Unis)", "Quitter"}},
        {"ja_JP", {"自分の言語: 日本語", "翻訳先: 英語 (アメリカ合衆国)", "終了"}},
        {"pt_BR", {"Meu idioma: Português (Brasil)", "Traduzir para: Inglês (Estados Unidos)", "Sair"}},
        {"es_ES", {"Mi idioma: Español", "Traducir a: Inglés (Estados Unidos)", "Salir"}},
        {"it_IT", {"La mia lingua: Italiano", "Traduci in: Inglese (Stati Uniti)", "Esci"}},
        {"pl_PL", {"Mój język: polski", "Tłumacz na: angielski (Stany Zjednoczone)", "Zakończ"}},
        {"nl_NL", {"Mijn taal: Nederlands", "Vertalen naar: Engels (Verenigde Staten)", "Afsluiten"}},
        {"zh_CN", {"我的语言：中文（简体）", "翻译为：英语（美国）", "退出"}},
    };
    for (const Case& c : cases) {
        const UsersLanguage language(c.locale);
        ASSERT_TRUE(language.translated) << c.locale;
        parlivo::useDesktopLanguage(QLocale(QString::fromLatin1(c.locale)));
        const auto app = startedApp();
        const std::vector<std::string> entries{app->statusMenu().homeItem()->text().toStdString(),
            app->statusMenu().otherItem()->text().toStdString(), titles(app->statusMenu().menu()).back()};
        EXPECT_EQ(entries, c.entries) << c.locale;
        EXPECT_FALSE(defaults.contains("homeLang")) << "a first start stores nothing";
        parlivo::useDesktopLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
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
        EXPECT_EQ(parlivo::shortcutLabel(parlivo::translateShortcut().value()), "Strg+Alt+Super+T");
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
        ASSERT_TRUE(card.cardWindow());
        EXPECT_EQ(card.cardWindow()->findChild<QLabel*>("header")->text(), "DEUTSCH → ENGLISCH");
        const auto* copy = card.cardWindow()->findChild<QPushButton*>("copy");
        const auto* replace = card.cardWindow()->findChild<QPushButton*>("replace");
        ASSERT_TRUE(copy && replace);
        EXPECT_EQ(copy->text(), "Kopieren  Strg+C");
        EXPECT_EQ(copy->accessibleName(), "Kopieren");
        EXPECT_EQ(replace->text(), "Auswahl ersetzen  Strg+V");
        EXPECT_EQ(replace->accessibleName(), "Auswahl ersetzen");
        EXPECT_EQ(card.cardWindow()->findChild<QPushButton*>("close")->text(), "Schließen");
    }
    EXPECT_EQ(parlivo::shortcutLabel(parlivo::translateShortcut().value()), "Ctrl+Alt+Super+T");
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
        "Přeložit text…",
        "Přeložit oblast obrazovky…",
        "Zobrazit poslední překlad",
        "Historie…",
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

TEST_F(TranslationsTest, TheHistoryWindowSpeaksGermanAndCzech)
{
    const struct {
        const char* locale;
        const char* title;
        std::vector<const char*> buttons;
        const char* empty;
        const char* detail;
        const char* question;
    } cases[] = {
        {"de_DE", "Parlivo-Verlauf", {"Verlauf löschen", "Entfernen", "Kopieren"},
            "Noch keine Übersetzungen. Jede Übersetzung, die Sie machen, wird hier aufbewahrt.",
            "Tschechisch → Deutsch · ", "Den Verlauf der Übersetzungen löschen?"},
        {"cs_CZ", "Historie Parlivo", {"Vymazat historii", "Odstranit", "Kopírovat"},
            "Zatím žádné překlady. Každý překlad, který uděláte, se uloží sem.", "Čeština → Němčina · ",
            "Vymazat historii překladů?"},
    };
    for (const auto& c : cases) {
        const UsersLanguage language(c.locale);
        ASSERT_TRUE(language.translated) << c.locale;
        QTemporaryDir home;
        parlivo::TranslationHistory history((home.path() + "/parlivo/history.json").toStdString());
        parlivo::HistoryWindowController window(history, {});
        window.showAndFocus();
        EXPECT_EQ(window.window()->windowTitle(), c.title);
        for (const char* button : c.buttons)
            EXPECT_TRUE(hasButton(window.window(), button)) << button;
        EXPECT_EQ(window.emptyLabel()->text(), c.empty);

        // The languages by the names of the user's language of today, as the
        // card's header has them, whatever language named them when it was kept.
        history.add({.time = 1'700'000'000,
            .sourceName = "Czech",
            .sourceCode = "CS",
            .targetCode = "DE",
            .original = "Dobrý den",
            .translation = "Guten Tag"});
        const QString detail
            = window.model()->data(window.model()->index(0), parlivo::HistoryListModel::DetailRole).toString();
        EXPECT_TRUE(detail.startsWith(QString::fromUtf8(c.detail))) << detail.toStdString();
        window.clearHistory();
        ASSERT_FALSE(alerts.shown.empty());
        EXPECT_EQ(alerts.shown.back().messageText, c.question);
        window.window()->close();
    }
}
