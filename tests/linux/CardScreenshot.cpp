// Shows one result card on the desktop it runs on, the way the program shows
// it, and saves a picture of the screen around it: the pictures in docs/, in
// the language of LANG (scripts/card-screenshots).
//   card_screenshot KIND FILE.png X Y
// KIND is a card (success, error, long, unbroken) or a state of the
// workspace on the success card: menu (Translate into opened), pinned, edit,
// typing (a press with nothing selected), zoom (two steps up) or keyboard
// (Tab on Pin).
#include "MemoryUserDefaults.h"
#include "card/Card.h"
#include "card/CardController.h"
#include "platform/api/Services.h"
#include "texts/QtTranslations.h"
#include "translation/LanguageName.h"
#include "translation/OutcomeCard.h"
#include "translation/TranslateInto.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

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

const char* const workspaceStates[] = {"menu", "pinned", "edit", "typing", "zoom", "keyboard"};

// The screen around `card`, and what is open over it, so the corners show
// what lies behind.
QPixmap around(const QWidget& card, const QWidget* menu)
{
    QRect shown = card.frameGeometry();
    if (menu)
        shown = shown.united(menu->frameGeometry());
    shown.adjust(-24, -24, 24, 24);
    return QGuiApplication::primaryScreen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height());
}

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
    const char* state = nullptr;
    for (const auto& card : cards)
        if (std::strcmp(card.kind, argv[1]) == 0)
            shown = &card;
    for (const char* workspace : workspaceStates)
        if (std::strcmp(workspace, argv[1]) == 0) {
            state = workspace;
            shown = &cards[0];
        }
    if (!shown)
        return 2;
    const auto is = [&](const char* name) { return state && std::strcmp(state, name) == 0; };
    parlivo::test::MemoryUserDefaults defaults;
    parlivo::services().userDefaults = &defaults;
    parlivo::TranslateInto::noteUsed("FR");
    parlivo::TranslateInto::noteUsed("DE");
    const QString file = QString::fromLocal8Bit(argv[2]);
    QCursor::setPos(std::atoi(argv[3]), std::atoi(argv[4]));

    parlivo::CardController controller;
    // As the translate command offers them; nothing is sent from here.
    controller.setRequests({.targets =
                                [](const std::string& current) {
                                    std::vector<std::vector<parlivo::TargetChoice>> groups;
                                    for (const auto& group : parlivo::TranslateInto::menu(
                                             current, "EN-US", "CS", parlivo::TranslateInto::recent())) {
                                        auto& choices = groups.emplace_back();
                                        for (const parlivo::Lang* lang : group)
                                            choices.push_back({lang->code, parlivo::shownName(*lang)});
                                    }
                                    return groups;
                                },
        .translate = [](const parlivo::TranslationRequest&) {}});
    const std::string body = shown->body ? shown->body : std::string(1 << 20, 'x');
    // The card's words as the translate command has them made.
    const parlivo::OutcomeCard outcome = shown->source
        ? parlivo::translationCard(
            body, parlivo::languageName(shown->source), shown->target, std::nullopt, shown->original)
        : parlivo::translationCard(
            std::nullopt, {}, {}, QCoreApplication::translate("DeepL", shown->body).toStdString(), shown->original);
    parlivo::CardContent content{.header = outcome.header, .body = outcome.body, .original = outcome.original};
    if (outcome.copyEnabled) {
        content.translation = parlivo::CardContent::Translation{.text = outcome.body};
        const std::string name = parlivo::languageName(shown->target);
        content.target = parlivo::CardContent::Target{
            .code = shown->target, .start = outcome.header.rfind(name), .length = name.size()};
    }
    if (is("typing")) {
        const auto nothing = parlivo::nothingSelectedCard();
        content = {.header = nothing.header, .body = nothing.body, .original = "", .typed = true, .editing = true};
    }
    controller.show(std::move(content));
    parlivo::Card* card = controller.cardWindow();
    if (!card)
        return 1;
    if (is("pinned"))
        controller.setPinned(true);
    if (is("edit"))
        controller.setEditing(true);
    if (is("zoom")) {
        controller.zoom(1);
        controller.zoom(1);
    }
    int status = 1;
    QTimer::singleShot(800, [&] {
        if (is("keyboard")) {
            if (auto* pin = card->findChild<QWidget*>("pin"))
                pin->setFocus(Qt::TabFocusReason);
        }
        if (is("menu")) {
            // The menu is modal: the picture is taken while it is open.
            QTimer::singleShot(600, [&] {
                status = around(*card, QApplication::activePopupWidget()).save(file) ? 0 : 1;
                if (auto* menu = QApplication::activePopupWidget())
                    menu->close();
                application.quit();
            });
            card->findChild<QToolButton*>("translateInto")->click();
            return;
        }
        QTimer::singleShot(300, [&] {
            status = around(*card, nullptr).save(file) ? 0 : 1;
            application.quit();
        });
    });
    application.exec();
    return status;
}
