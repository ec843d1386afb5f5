#pragma once

#include "platform/api/FocusedProgram.h"
#include "platform/api/MouseDownMonitor.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace parlivo {

class Card;
class CardTextField;

// One card: what it shows and what its buttons act on, passed whole to
// CardController::show.
struct CardContent {
    // What Copy and Replace act on.
    struct Translation {
        // What Copy and Replace put on the clipboard, whatever the body shows.
        std::string text{};
        // The same translation as HTML, offered beside `text` where the
        // original came as HTML; already cleaned for pasting.
        std::optional<std::string> html{};
        // Where Replace pastes: the window the translated text was copied
        // from, whichever window the user went on to.
        FocusedProgram::Window pasteWindow = FocusedProgram::noWindow;
        // Off for a translation shown again after its window went.
        bool replaceable = true;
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

    // The language a translation went into, which the header names from
    // byte `start` for `length` bytes: that part of the header is the card's
    // "Translate into" control.
    struct Target {
        std::string code{};
        std::size_t start = 0;
        std::size_t length = 0;
    };
    std::optional<Target> target{};
    // Where `original` was captured; noWindow where it was typed.
    FocusedProgram::Window originalWindow = FocusedProgram::noWindow;
    // `original` as the HTML it was sent as, where a rich copy came with it:
    // another target translates that.
    std::optional<std::string> originalHtml{};
    // The text was typed or read off the screen, not captured: there is no
    // selection to replace.
    bool typed = false;
    // The screen area the text was read from, in Qt's screen coordinates: a
    // new card goes under it instead of at the pointer.
    std::optional<QRect> area{};
    // The card opens with `original` in a text field that has the keyboard.
    bool editing = false;
};

// One language "Translate into" offers: its code and the name shown.
struct TargetChoice {
    std::string code;
    std::string name;
};

// A translation the card asks for: `text` into `target`, or into the usual
// target when there is none. Replace may paste its outcome into
// `pasteWindow` only; noWindow for a typed text.
struct TranslationRequest {
    std::string text;
    std::optional<std::string> target;
    FocusedProgram::Window pasteWindow = FocusedProgram::noWindow;
    // Typed or edited, not the text captured: no selection to replace.
    bool typed = false;
    // `text` as HTML, sent instead of it: the captured original's.
    std::optional<std::string> html{};
};

// What the card asks of whoever translates for it.
struct CardRequests {
    // The languages "Translate into" offers on a card translated into
    // `current`: groups, kept apart in the menu, in order; the last one, the
    // whole list, in a submenu of its own.
    std::function<std::vector<std::vector<TargetChoice>>(const std::string& current)> targets;
    // Translates for the card on screen; the outcome comes back through
    // CardController::update.
    std::function<void(const TranslationRequest&)> translate;
};

// Shows the result card near the pointer and carries out its two actions:
// Copy puts the translation on the clipboard; Replace does the same and then
// pastes it over the selection in the program the user works in. At most one
// card is on screen; each show replaces the card before it, except a pinned
// card, which takes what comes where it stands.
//
// The card is also a small workspace: its header's target translates the same
// text into another language, Edit turns the original into a field to type
// in (translated once typing pauses for 600 ms, or at Ctrl+Return), Pin keeps
// it open and movable, and Ctrl+Plus, Minus and 0 zoom its text.
class CardController final : public QObject {
public:
    CardController();
    ~CardController() override;

    // Who translates what the card asks for; without it the card offers no
    // "Translate into", Edit or Pin.
    void setRequests(CardRequests requests);

    // Runs once when the content it came with leaves the screen other than
    // by update(): Esc, Close, Copy, Replace, a click elsewhere, a new card.
    using WhenClosed = std::function<void()>;

    // Replaces any card on screen with one showing `content`; a pinned card
    // shows it where it stands. No card appears when there is no screen to
    // put it on.
    void show(CardContent content, WhenClosed whenClosed = {});

    // Puts `content` into the card on screen, in place: the same window at
    // the same place, the keyboard and the watch for clicks elsewhere kept;
    // its height follows the new content, and its text field stays as the
    // user left it. Copy and Replace then act on
    // `content`, and the previous content's whenClosed never runs. False,
    // and nothing changes, when no card is on screen (none shown, or closed).
    bool update(CardContent content, WhenClosed whenClosed = {});

    // Pin: the card stays on clicks elsewhere, can be dragged, and takes the
    // next outcome in place.
    bool pinned() const { return pinned_; }
    void setPinned(bool pinned);
    // Edit: the original becomes a text field with the keyboard, or back.
    void setEditing(bool editing);
    bool editing() const { return editing_; }
    // What the text field asks for: its text translated now.
    void translateField();
    // The text size one step larger (> 0), smaller (< 0) or the desktop's (0);
    // kept for later cards and starts.
    void zoom(int direction);
    // Gives the keyboard back to the window that had it, the card staying on
    // screen: a press goes to the program the user works in.
    void handBackKeyboard();
    // Puts `text` on the clipboard, as Copy does, with `html` beside it when given.
    static void putOnPasteboard(const std::string& text, const std::optional<std::string>& html = std::nullopt);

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
    Card* cardWindow() const;
    // What that card shows and acts on; nothing while there is no such card.
    const CardContent* shown() const;

private:
    std::unique_ptr<Card> buildCard(const CardContent& content);
    // A card window with nothing in it yet.
    static std::unique_ptr<Card> emptyCard();
    // The window of the next card, made before it is needed.
    void prepareNextCard();
    // The keys of `card` for Copy and Replace, as `content` allows, and its
    // commands.
    void connectKeys(Card& card, const CardContent& content);
    // `card` on screen shows what `fresh`, never shown, was built with.
    void refill(Card& card, std::unique_ptr<Card> fresh, const CardContent& shows);
    // The card on screen built again from what it shows, where it stands.
    void rebuild();
    void run(int command);
    // The card on screen waits for what `request` brings.
    void ask(TranslationRequest request);
    void translateInto(const std::string& target);
    void showTargetMenu();
    // The text the workspace translates: the field's while editing, else the original.
    std::string workingText() const;
    void closeAfterClickElsewhere();
    // The card on screen has gone (Esc closes it behind the controller's back).
    void closed();
    void release(bool clickedElsewhere);

    Card* cardWindow_ = nullptr;
    // Its window already made, never shown: what the next show fills.
    std::unique_ptr<Card> nextCard_;
    // What cardWindow_ shows; set and cleared with it.
    std::optional<CardContent> content_;
    std::optional<MouseDownMonitor::Token> monitor_;
    WhenClosed whenClosed_;
    CardRequests requests_;
    bool pinned_ = false;
    bool editing_ = false;
    // The field, kept across the card's rebuilds while it is editing.
    QPointer<CardTextField> field_;
    // The target chosen on this card, kept for what is typed next.
    std::optional<std::string> chosenTarget_;
    // The last text the field asked for, so a pause after Ctrl+Return sends nothing twice.
    std::optional<std::string> lastAsked_;
    // Counts the field's edits: only the newest one's pause translates.
    std::uint64_t edits_ = 0;
    // Counts what the card on screen was given: a paste planned before the
    // count changed would land in the card.
    std::uint64_t shows_ = 0;
    int zoom_ = 100;
};

} // namespace parlivo
