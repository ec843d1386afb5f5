#pragma once

#include "platform/FocusedProgram.h"
#include "platform/MouseDownMonitor.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

namespace parlivo {

class Card;

// One card: what it shows and what its buttons act on, passed whole to
// CardController::show.
struct CardContent {
    // What Copy and Replace act on.
    struct Translation {
        // What Copy and Replace put on the clipboard, whatever the body shows.
        std::string text{};
        // Where Replace pastes: the window the translated text was copied
        // from, whichever window the user went on to.
        FocusedProgram::Window pasteWindow = FocusedProgram::noWindow;
    };

    // Shown in capitals; the card's window is named by it as given.
    std::string header{};
    std::string body{};
    // Under the body, when present and not empty.
    std::optional<std::string> original{};
    // Copy and Replace, and their keys, work only on a card with a translation.
    std::optional<Translation> translation{};
    // A turning wheel after the buttons: the outcome is still on its way.
    bool spinner = false;
};

// Shows the result card near the pointer and carries out its two actions:
// Copy puts the translation on the clipboard; Replace does the same and then
// pastes it over the selection in the program the user works in. At most one
// card is on screen; each show replaces the card before it.
class CardController final : public QObject {
public:
    CardController();
    ~CardController() override;

    // Replaces any card on screen with one showing `content`. No card appears
    // when there is no screen to put it on.
    void show(CardContent content);

    // Builds and draws one card off screen, so that the first card shown costs
    // what later ones do. Nothing appears.
    void warmUp();

    // Stops watching for clicks elsewhere and closes the card, handing the
    // keyboard back. Safe when no card is shown.
    void close();

    // The Copy button: the card's translation onto the clipboard, the card
    // closed.
    void copyIt();
    // The Replace button: as Copy, then a paste 0.15 s later, but only into
    // the translation's paste window. Where that window cannot get the
    // keyboard back, nothing is pasted; the translation stays on the
    // clipboard. Where the selection is read through the card
    // (FocusedSelection), Replace is off and says why.
    void pasteIt();
    // The Close button.
    void closeIt();

    // The card shown last until it is closed or replaced: a card closed with
    // Esc stays here (closed) until the next close or show.
    Card* panel() const;
    // What that card shows and acts on; nothing while there is no such card.
    const CardContent* shown() const;

private:
    std::unique_ptr<Card> buildCard(const CardContent& content);
    // The keys of `card` for Copy and Replace, as `copyEnabled` allows.
    void connectKeys(Card& card, bool copyEnabled);
    // `card` on screen shows what `fresh`, never shown, was built with.
    void refill(Card& card, std::unique_ptr<Card> fresh, bool copyEnabled);
    void closeAfterClickElsewhere();
    void release(bool clickedElsewhere);
    static void putOnPasteboard(const std::string& text);

    Card* panel_ = nullptr;
    // What panel_ shows; set and cleared with it.
    std::optional<CardContent> content_;
    std::optional<MouseDownMonitor::Token> monitor_;
};

} // namespace parlivo
