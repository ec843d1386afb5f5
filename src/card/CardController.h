#pragma once

#include "platform/FocusedProgram.h"
#include "platform/MouseDownMonitor.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

namespace parlivo {

class Card;

// Shows the result card near the pointer and carries out its two actions:
// Copy puts the translation on the clipboard; Replace does the same and then
// pastes it over the selection in the program the user works in. At most one
// card is on screen; each show replaces the card before it.
class CardController final : public QObject {
public:
    CardController();
    ~CardController() override;

    // Replaces any card on screen with one showing `header` (in capitals),
    // `body`, and `original` under it when that is present and not empty.
    // Copy and Replace, and their keys, work only when `copyEnabled`. No card
    // appears when there is no screen to put it on.
    void show(const std::string& header, const std::string& body, const std::optional<std::string>& original,
        bool copyEnabled, bool spinner = false);

    // Builds and draws one card off screen, so that the first card shown costs
    // what later ones do. Nothing appears.
    void warmUp();

    // Stops watching for clicks elsewhere and closes the card, handing the
    // keyboard back. Safe when no card is shown.
    void close();

    // The Copy button: the translation onto the clipboard, the card closed.
    void copyIt();
    // The Replace button: as Copy, then a paste 0.15 s later, but only into
    // `pasteWindow`. Where that window cannot get the keyboard back, nothing
    // is pasted; the translation stays on the clipboard. Where the selection
    // is read through the card (FocusedSelection), Replace is off and says why.
    void pasteIt();
    // The Close button.
    void closeIt();

    // What Copy and Replace put on the clipboard, whatever the card shows; set
    // it before showing a card that offers them.
    std::string translationText;
    // Where Replace pastes: the window the translated text was copied from,
    // whichever window the user went on to. Set with translationText.
    FocusedProgram::Window pasteWindow = FocusedProgram::noWindow;

    // The card shown last until it is closed or replaced: a card closed with
    // Esc stays here (closed) until the next close or show.
    Card* panel() const;

private:
    std::unique_ptr<Card> buildCard(const std::string& header, const std::string& body,
        const std::optional<std::string>& original, bool copyEnabled, bool spinner);
    // The keys of `card` for Copy and Replace, as `copyEnabled` allows.
    void connectKeys(Card& card, bool copyEnabled);
    // `card` on screen shows what `fresh`, never shown, was built with.
    void refill(Card& card, std::unique_ptr<Card> fresh, bool copyEnabled);
    void closeAfterClickElsewhere();
    void release(bool clickedElsewhere);
    void putTranslationOnPasteboard();

    Card* panel_ = nullptr;
    std::optional<MouseDownMonitor::Token> monitor_;
};

} // namespace parlivo
