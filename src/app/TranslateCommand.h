#pragma once

#include "card/CardController.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace parlivo {

class Onboarding;
class SettingsWindowController;
struct Captured;

// The translate command: the permission, then the key, then the capture, the
// translation and its card; the last press wins. It owns the one card, and
// every card of the program is shown through it.
class TranslateCommand final : public QObject {
public:
    // `onboarding` asks for the permission to send keys, `settings` hands over
    // the settings window; their owner keeps both longer than this command.
    TranslateCommand(Onboarding& onboarding, std::function<SettingsWindowController&()> settings);
    ~TranslateCommand() override;
    TranslateCommand(const TranslateCommand&) = delete;
    TranslateCommand& operator=(const TranslateCommand&) = delete;

    // Runs the command; its outcome goes on the card once the translation has
    // arrived. Main thread only.
    void trigger();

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
    void translateCaptured(const Captured& captured, std::uint64_t press);
    // The outcome of press number `press`, unless a newer press came since.
    void showTranslation(CardContent content, std::uint64_t press);

    Onboarding& onboarding_;
    std::function<SettingsWindowController&()> settings_;
    CardController card_;
    bool noTrayNoticeTaken_ = false;
    // The captures accepted so far; only the newest one's outcome reaches the card.
    std::uint64_t presses_ = 0;
};

} // namespace parlivo
