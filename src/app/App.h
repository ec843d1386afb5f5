#pragma once

#include "app/Onboarding.h"
#include "app/StatusMenu.h"
#include "card/CardController.h"
#include "translation/OutcomeCard.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace parlivo {

class SettingsWindowController;
struct Captured;

// The application itself: the translate command and its global shortcut,
// onboarding, the self-test, and the start-up that builds them and the status
// menu. One instance lives as
// long as the process.
class App final : public QObject {
public:
    // Creates the card controller; everything else waits for start-up.
    App();
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The process's command-line arguments, without the program's name; the
    // entry sets them before start-up.
    std::vector<std::string> arguments;

    // Start-up, once the event loop runs: the tray icon and its menu, the Edit
    // menu, the global shortcut and its listener, and then the self-test or the
    // first-run welcome or the accessibility reminder.
    void applicationDidFinishLaunching();

    // The translate command: the permission, then the key, then the capture;
    // its outcome goes on the card once the translation has arrived.
    void trigger();

    // Registers the stored shortcut in place of the current registration,
    // names it in the translate entry, and says on the card when another
    // program owns it.
    void registerHotKey();

    // The welcome, the permission question and the relaunch.
    Onboarding& onboarding() { return onboarding_; }

    // Selects everything in the first running text editor, captures it and
    // writes the outcome to "selftest.txt" in the temporary directory.
    void selfTest();

    void openSettings();

    CardController& card() { return card_; }
    // Created on first use and kept.
    SettingsWindowController& settings();
    // The tray icon and its menus, from start-up on.
    StatusMenu& statusMenu() { return *statusMenu_; }

    // Whether the desktop offered a system tray at start-up.
    bool trayAvailable() const { return trayAvailable_; }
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
    void showTranslation(const std::optional<std::string>& translation, const std::string& sourceName,
        const std::string& target, const std::optional<std::string>& error, const Captured& captured,
        std::uint64_t press);
    // Everything reaches the card through here: the first card on a desktop
    // without a tray also says where the settings are.
    void showCard(const OutcomeCard& outcome);

    CardController card_;
    std::unique_ptr<SettingsWindowController> settings_;
    Onboarding onboarding_{[this]() -> SettingsWindowController& { return settings(); }};
    std::unique_ptr<StatusMenu> statusMenu_;
    bool trayAvailable_ = false;
    bool noTrayNoticeTaken_ = false;
    // The captures accepted so far; only the newest one's outcome reaches the card.
    std::uint64_t presses_ = 0;
};

} // namespace parlivo
