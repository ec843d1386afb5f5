// Shows the settings window as a user with a stored free key sees it and saves
// a picture of it, window frame included; with "no-answer", as the user sees
// it when the keyring does not answer; with "formality", with German and
// French chosen, each with its formality row. In the language of LANG,
// numbers too:
//   scripts/with-desktop -- settings_screenshot OUT.png [no-answer|formality]
//   LANG=de_DE.UTF-8 scripts/with-desktop -- settings_screenshot docs/de/settings-window.png
#include "settings/SettingsWindowController.h"

#include "texts/QtTranslations.h"

#include "Doubles.h"
#include "TestConstants.h"
#include "platform/api/Services.h"
#include "platform/keys/KeyEventNames.h"
#include "platform/qt/QtUrlOpener.h"
#include "platform/x11/ServerKeymap.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace parlivo;

int main(int argc, char** argv)
{
    const bool noAnswer = argc == 3 && std::string_view(argv[2]) == "no-answer";
    const bool formality = argc == 3 && std::string_view(argv[2]) == "formality";
    if (argc != 2 && !noAnswer && !formality) {
        std::fprintf(stderr, "usage: %s OUT.png [no-answer|formality]\n", argv[0]);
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

    SettingsWindowController controller;
    controller.showAndFocus();
    doubles.queue.runUntilIdle(); // the key arrives from the keyring
    if (!noAnswer) {
        doubles.http.respond({std::nullopt, 200, R"({"character_count":12345,"character_limit":500000})"});
        doubles.queue.runUntilIdle();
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
