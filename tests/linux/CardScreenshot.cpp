// Shows one result card on the desktop it runs on, the way the program shows
// it, and saves a picture of the screen around it: the pictures in docs/, in
// the language of LANG (scripts/card-screenshots).
//   card_screenshot success|error|long FILE.png X Y
#include "app/QtTranslations.h"
#include "card/Card.h"
#include "card/CardController.h"
#include "translation/LanguageName.h"
#include "translation/OutcomeCard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

struct Shown {
    const char* kind;
    // The text's language and the one it went into; none: the body is DeepL's refusal.
    const char* source;
    const char* target;
    const char* body; // none: a megabyte without one break point
    const char* original;
};

const Shown cards[] = {
    {"success", "DE", "EN-US",
        "Good morning, dear neighbours! The bakery on the corner opens again tomorrow, with fresh rolls from six.",
        "Guten Morgen, liebe Nachbarn! Die Bäckerei an der Ecke öffnet morgen wieder, mit frischen Brötchen ab sechs."},
    {"error", nullptr, nullptr, "DeepL rejected the API key.", "Guten Morgen, liebe Nachbarn!"},
    {"long", "CS", "EN-US",
        "The municipal library extends its opening hours from the first of March. On weekdays it will be open from "
        "eight in the morning until eight in the evening, on Saturdays from nine until two. The reading room on the "
        "second floor gets new lamps and twenty more seats, and the children's section moves to the ground floor, "
        "next to the café. Readers who still have books borrowed before the renovation can return them without a "
        "fine until the end of April. The library thanks everyone for their patience during the works and looks "
        "forward to seeing you. Questions about the new reader cards, the online catalogue and the evening talks "
        "are answered at the front desk, by telephone and by e-mail. The first talk, about the history of the town "
        "square, takes place on the second Thursday of March at six in the evening; admission is free.",
        "Městská knihovna prodlužuje od prvního března otevírací dobu. Ve všední dny bude otevřeno od osmi ráno do "
        "osmi večer, v sobotu od devíti do dvou. Čítárna ve druhém patře dostane nové lampy a dvacet míst navíc a "
        "dětské oddělení se stěhuje do přízemí, vedle kavárny. Čtenáři, kteří mají ještě půjčené knihy z doby před "
        "rekonstrukcí, je mohou bez pokuty vrátit do konce dubna."},
    {"unbroken", "DE", "EN-US", nullptr, "Prüfsumme der Sicherung"},
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    parlivo::installTranslations();
    if (argc != 5) {
        std::fprintf(stderr, "usage: card_screenshot success|error|long|unbroken FILE.png X Y\n");
        return 2;
    }
    const Shown* shown = nullptr;
    for (const auto& card : cards)
        if (std::strcmp(card.kind, argv[1]) == 0)
            shown = &card;
    if (!shown)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[2]);
    QCursor::setPos(std::atoi(argv[3]), std::atoi(argv[4]));

    parlivo::CardController controller;
    const std::string body = shown->body ? shown->body : std::string(1 << 20, 'x');
    // The card's words as the translate command has them made.
    const parlivo::OutcomeCard outcome = shown->source
        ? parlivo::translationCard(
            body, parlivo::languageName(shown->source), shown->target, std::nullopt, shown->original)
        : parlivo::translationCard(
            std::nullopt, {}, {}, QCoreApplication::translate("DeepL", shown->body).toStdString(), shown->original);
    parlivo::CardContent content{.header = outcome.header, .body = outcome.body, .original = outcome.original};
    if (outcome.copyEnabled)
        content.translation = parlivo::CardContent::Translation{.text = outcome.body};
    controller.show(std::move(content));
    parlivo::Card* card = controller.panel();
    if (!card)
        return 1;
    int status = 1;
    QTimer::singleShot(800, [&] {
        // The screen itself, so the corners show what lies behind the card.
        const QRect around = card->frameGeometry().adjusted(-24, -24, 24, 24);
        const QPixmap picture
            = QGuiApplication::primaryScreen()->grabWindow(0, around.x(), around.y(), around.width(), around.height());
        status = picture.save(file) ? 0 : 1;
        application.quit();
    });
    application.exec();
    return status;
}
