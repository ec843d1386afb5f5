#pragma once

#include "app/HistoryCommands.h"
#include "app/Onboarding.h"
#include "app/StatusMenu.h"
#include "app/TranslateCommand.h"
#include "history/TranslationHistory.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace parlivo {

class SettingsWindowController;

// The application itself: start-up, which builds the status menu, registers
// the global shortcut and runs the self-test or onboarding; and the pieces it
// wires together, the translate command and the settings window. One instance
// lives as long as the process.
class App final : public QObject {
public:
    // Creates the translate command with its card; everything else waits for
    // start-up.
    App();
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The process's command-line arguments, without the program's name; the
    // entry sets them before start-up.
    std::vector<std::string> arguments;

    // Start-up, once the event loop runs: the tray icon and its menu (unless
    // showStatusIcon() put them up already), the Edit menu, the global shortcut
    // and its listener, and then the self-test or the first-run welcome or the
    // accessibility reminder.
    void start();

    // The tray icon and its menu alone, for the program to put up before its
    // event loop runs.
    void showStatusIcon();

    // Registers the stored shortcuts (the selection's and the screen area's)
    // in place of the current registrations, names the first in the
    // translate entry, and says on the card why one could not be had.
    void registerHotKey();

    // Selects everything in the first running text editor, captures it and
    // writes the outcome to "selftest.txt" in the temporary directory;
    // `reported` then learns whether the report was written.
    void selfTest(std::function<void(bool written)> reported = {});

    void openSettings();

    // The translate command, which owns the card. Whoever runs it from
    // outside (the shortcut, the menu entry, a second instance) holds a
    // QPointer to it.
    TranslateCommand& command() { return command_; }
    // The last translation again, and the history window.
    HistoryCommands& history() { return historyCommands_; }
    // The welcome, the permission question and the relaunch.
    Onboarding& onboarding() { return onboarding_; }
    // Created on first use and kept.
    SettingsWindowController& settings();
    // The tray icon and its menus, from start-up on.
    StatusMenu& statusMenu() { return *statusMenu_; }

    // Whether the desktop offered a system tray at start-up.
    bool trayAvailable() const { return trayAvailable_; }

private:
    std::unique_ptr<SettingsWindowController> settings_;
    Onboarding onboarding_{[this]() -> SettingsWindowController& { return settings(); }};
    TranslationHistory history_;
    TranslateCommand command_{onboarding_, [this]() -> SettingsWindowController& { return settings(); }, &history_};
    HistoryCommands historyCommands_{history_, command_};
    std::unique_ptr<StatusMenu> statusMenu_;
    bool trayAvailable_ = false;
};

} // namespace parlivo
