#pragma once

#include "translation/KeyStore.h"

#include "card/CardController.h"
#include "history/HistoryEntry.h"
#include "platform/api/ScreenAreaPicker.h"
#include "selection/GrabSelection.h"

#include <QObject>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace parlivo {

class HttpCancellation;
class Onboarding;
class SettingsWindowController;
class TranslationHistory;
struct Captured;
struct StoredKey;

// Where a text came from when it was read off the screen, not captured.
struct ReadOffScreen {
    // The area it was read from, in Qt's screen coordinates: the card goes under it.
    QRect area;
    // A line the card adds under the translation (the language data to install).
    std::optional<std::string> note;
};

// The translate command: the permission, then the key, then the capture, the
// translation and its card; the last press wins. It owns the one card, and
// every card of the program is shown through it.
class TranslateCommand final : public QObject {
public:
    // `onboarding` asks for the permission to send keys, `settings` hands over
    // the settings window, and the translations shown are kept in `history`
    // when there is one; their owner keeps them longer than this command.
    TranslateCommand(Onboarding& onboarding, std::function<SettingsWindowController&()> settings,
        TranslationHistory* history = nullptr);
    ~TranslateCommand() override;
    TranslateCommand(const TranslateCommand&) = delete;
    TranslateCommand& operator=(const TranslateCommand&) = delete;

    // Runs the command; its outcome goes on the card once the translation has
    // arrived. While one press captures and another waits, a further one does
    // nothing but beep, once for however many come. Main thread only.
    void trigger();

    // The card with a text field to type into, holding `text`, which is
    // translated at once when it is not empty.
    void translateText(const std::string& text);

    // The text of a screen area the user drags, read and translated like a
    // selection, on a card under the area. The clipboard stays as it is; the
    // card has no Replace. Main thread only.
    void translateArea();

    // Shows `content` on the card: the first card on a desktop without a tray
    // also says where the settings are.
    void showCard(CardContent content);

    CardController& card() { return card_; }

    // Without a tray nothing on screen leads to the settings, so the first
    // card says how to reach them: the words for that card, asked for once.
    // Nothing when a tray is there by then.
    std::optional<std::string> takeNoTrayNotice();

private:
    // Where no capture exists: the card first, then the selection read
    // through it once it has the focus.
    void readThroughCard(std::uint64_t press);
    void readWhenFocused(std::uint64_t press, int looksLeft);
    // Whether a key is stored: the press's capture starts and its number
    // comes back, or the press ends with what a missing key asks for (0).
    std::uint64_t keyChecked(StoredKey::State state);
    // The key press number `press` read, beside its capture.
    void keyFetched(std::uint64_t press, HeldKey key);
    // A press has its capture's outcome, or will have none.
    void pressDone();
    // Whether the key read for a press can be used; if not, says why on the
    // card or opens the settings to enter one.
    bool keyReady(const StoredKey& stored);
    void translateCaptured(
        const Captured& captured, std::uint64_t press, const std::optional<ReadOffScreen>& screen = std::nullopt);
    // The area chosen for press number `press`, read and translated.
    void readArea(ScreenAreaPicker::Area area, std::uint64_t press);
    // What the card on screen asks for; its outcome goes into that card.
    void translateForCard(const TranslationRequest& request);
    // While press number `press` still waits for its outcome: the card with
    // the text sent and the spinner, which the outcome will fill; closing it
    // cancels the request.
    void showWaiting(const std::string& original, std::uint64_t press,
        const std::shared_ptr<HttpCancellation>& cancellation, const std::optional<ReadOffScreen>& screen);
    // The outcome of press number `press`, unless a newer press came since:
    // into its waiting card where one is on screen, nowhere where the user
    // closed that card. A translation shown is kept.
    void showTranslation(CardContent content, std::uint64_t press, std::optional<HistoryEntry> kept);
    // Writes what the outcome shown last changes, if it is not written yet:
    // its translation into the history, its target among those used last.
    void keepLastOutcome();
    // The first card on a desktop without a tray also says where the settings are.
    CardContent withNoTrayNotice(CardContent content);

    Onboarding& onboarding_;
    std::function<SettingsWindowController&()> settings_;
    TranslationHistory* history_;
    // The last translation shown and its target, until they are written.
    std::optional<HistoryEntry> unkept_;
    std::optional<std::string> unnotedTarget_;
    CardController card_;
    bool noTrayNoticeTaken_ = false;
    // The captures accepted so far; only the newest one's outcome reaches the card.
    std::uint64_t presses_ = 0;
    // The press whose request is out and whose outcome has not come.
    std::uint64_t unanswered_ = 0;
    // The press whose waiting card is on screen, and the last whose waiting
    // card the user closed: its outcome is not wanted any more.
    std::uint64_t waitingCard_ = 0;
    std::uint64_t abandoned_ = 0;
    // Presses between trigger() and the end of their capture.
    static constexpr int mostPending = 2;
    int pending_ = 0;
    bool beepedWhileBusy_ = false;
    // The key the newest press read, for its translation; the press whose key
    // is still wanted, and its capture while the key is on its way.
    HeldKey pressKey_;
    std::uint64_t keyPress_ = 0;
    std::optional<Captured> awaitingKey_;
};

} // namespace parlivo
