#pragma once

#include "history/HistoryEntry.h"

#include <memory>

namespace parlivo {

class HistoryWindowController;
class TranslateCommand;
class TranslationHistory;

// What the tray, the command line and the session bus reach the history by:
// the last translation shown again as its card, and the history window.
class HistoryCommands {
public:
    // Both outlive these commands; the card is the translate command's.
    HistoryCommands(TranslationHistory& history, TranslateCommand& command);
    ~HistoryCommands();
    HistoryCommands(const HistoryCommands&) = delete;
    HistoryCommands& operator=(const HistoryCommands&) = delete;

    // The newest kept translation on the card at the pointer, as its outcome
    // was shown; the card says so when there is none.
    void showLast();
    // The history window, made on first use and kept.
    void showHistory();
    // `entry` on the card, with Copy, and with Replace while the window it
    // came from is still there.
    void open(const HistoryEntry& entry);

    HistoryWindowController& window();

private:
    TranslationHistory& history_;
    TranslateCommand& command_;
    std::unique_ptr<HistoryWindowController> window_;
};

} // namespace parlivo
