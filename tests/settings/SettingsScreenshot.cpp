// Shows the settings window as a user with a stored free key sees it and saves
// a picture of it, window frame included; with "no-answer", as the user sees
// it when the keyring does not answer; with "formality", with German and
// French chosen, each with its formality row; with "glossaries", with three
// glossaries in the account, one chosen for each direction and the first
// selected. In the language of LANG, numbers too:
//   scripts/with-desktop -- settings_screenshot OUT.png [no-answer|formality|glossaries]
//   LANG=de_DE.UTF-8 scripts/with-desktop -- settings_screenshot docs/de/settings-window.png
#include "settings/SettingsWindowController.h"

#include "settings/GlossarySection.h"
#include "texts/QtTranslations.h"
#include "translation/Prefs.h"

#include "Doubles.h"
#include "TestConstants.h"
#include "platform/api/Services.h"
#include "platform/keys/KeyEventNames.h"
#include "platform/qt/QtUrlOpener.h"
#include "platform/x11/ServerKeymap.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace parlivo;

namespace {

const char* const threeGlossaries
    = R"({"glossaries":[)"
      R"({"glossary_id":"g1","name":"Product terms","source_lang":"en","target_lang":"de","entry_count":42},)"
      R"({"glossary_id":"g2","name":"Support replies","source_lang":"de","target_lang":"en","entry_count":18},)"
      R"({"glossary_id":"g3","name":"Interface","source_lang":"en","target_lang":"fr","entry_count":7}]})";

} // namespace

int main(int argc, char** argv)
{
    const bool noAnswer = argc == 3 && std::string_view(argv[2]) == "no-answer";
    const bool formality = argc == 3 && std::string_view(argv[2]) == "formality";
    const bool glossaries = argc == 3 && std::string_view(argv[2]) == "glossaries";
    if (argc != 2 && !noAnswer && !formality && !glossaries) {
        std::fprintf(stderr, "usage: %s OUT.png [no-answer|formality|glossaries]\n", argv[0]);
        return 2;
    }
    setenv("LOCPATH", PARLIVO_TEST_LOCALES, 1);
    QApplication app(argc, argv);
    // The numbers as the translation's locale writes them (the tests built it), else as in American English.
    const char* lang = std::getenv("LANG");
    if (!installTranslations() || !lang || !std::setlocale(LC_NUMERIC, lang))
        std::setlocale(LC_NUMERIC, "en_US.UTF-8");

    // The doubles, but the real keymap and link opener: the window shows both.
    test::Doubles doubles;
    doubles.installAll();
    KeyEventNames keyNames{serverKeymap};
    QtUrlOpener opener;
    services().keyNames = &keyNames;
    services().urlOpener = &opener;
    doubles.keys.items[test::keyItem] = "0a1b2c3d-4e5f-6789-abcd-ef0123456789:fx";
    doubles.keys.failFind = noAnswer;
    if (formality) {
        doubles.defaults.setString("homeLang", "DE");
        doubles.defaults.setString("otherLang", "FR");
        doubles.defaults.setString("formality/DE", "formal");
        doubles.defaults.setString("formality/FR", "informal");
    }

    if (glossaries) {
        doubles.defaults.setString("homeLang", "EN-US");
        doubles.defaults.setString("otherLang", "DE");
        Prefs::setGlossaryFor("EN", "DE", ChosenGlossary{"g1", "Product terms"});
        Prefs::setGlossaryFor("DE", "EN", ChosenGlossary{"g2", "Support replies"});
    }

    SettingsWindowController controller;
    controller.showAndFocus();
    doubles.queue.runUntilIdle(); // the key arrives from the keyring
    // Each request in the order sent: the usage, then the glossaries and the entries of the one selected.
    for (std::size_t answered = 0; !noAnswer && answered < doubles.http.requests.size(); ++answered) {
        const std::string& url = doubles.http.requests[answered].url;
        if (url.ends_with("/v2/usage"))
            doubles.http.respond({std::nullopt, 200, R"({"character_count":12345,"character_limit":500000})"});
        else if (url.ends_with("/v2/glossaries"))
            doubles.http.respond({std::nullopt, 200, glossaries ? threeGlossaries : R"({"glossaries":[]})"});
        else
            doubles.http.respond(
                {std::nullopt, 200, "Parlivo\tParlivo\nselection\tAuswahl\ncard\tKarte\ntray\tLeiste\n"});
        doubles.queue.runUntilIdle();
        if (glossaries && url.ends_with("/v2/glossaries")) {
            QTreeWidget* list = controller.glossaries().list();
            list->setCurrentItem(list->topLevelItem(0));
            doubles.queue.runUntilIdle();
        }
    }

    const QString out = QString::fromLocal8Bit(argv[1]);
    bool saved = false;
    // Time for the window manager to frame and the window to paint.
    QTimer::singleShot(800, [&] {
        QWidget* window = controller.window();
        const QRect frame = window->frameGeometry();
        const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        saved = shot.save(out, "PNG");
        app.quit();
    });
    app.exec();
    if (!saved) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
