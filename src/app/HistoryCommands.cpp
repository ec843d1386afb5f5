#include "app/HistoryCommands.h"

#include "app/TranslateCommand.h"
#include "history/HistoryHeader.h"
#include "history/HistorySettings.h"
#include "history/HistoryWindowController.h"
#include "history/TranslationHistory.h"
#include "platform/api/FocusedProgram.h"
#include "platform/api/Services.h"

#include <QCoreApplication>

namespace parlivo {

namespace {

std::string text(const char* source)
{
    return QCoreApplication::translate("History", source).toStdString();
}

// Replace pastes only into the window the text came from, and only this run
// knows it: a translation kept from before, or one whose window has gone
// since, offers Copy alone.
bool windowStillThere(FocusedProgram::Window window)
{
    auto* program = services().focusedProgram;
    return window != FocusedProgram::noWindow && program && program->windowExists(window);
}

} // namespace

HistoryCommands::HistoryCommands(TranslationHistory& history, TranslateCommand& command)
    : history_(history)
    , command_(command)
{
}

HistoryCommands::~HistoryCommands() = default;

void HistoryCommands::showLast()
{
    if (const HistoryEntry* last = history_.last()) {
        open(*last);
        return;
    }
    command_.card().close();
    command_.showCard({.header = text(QT_TRANSLATE_NOOP("History", "Show Last Translation")),
        .body = HistorySettings::keepHistory()
            ? text(QT_TRANSLATE_NOOP("History", "There is no translation to show yet."))
            : text(QT_TRANSLATE_NOOP("History",
                "Keeping a history of translations is off, so there is no last translation to show. You "
                "can turn it on in the settings."))});
}

void HistoryCommands::showHistory()
{
    window().showAndFocus();
}

void HistoryCommands::open(const HistoryEntry& entry)
{
    const bool replaceable = windowStillThere(entry.pasteWindow);
    command_.showCard({.header = historyHeader(entry),
        .body = entry.translation,
        .original = entry.original,
        .translation = CardContent::Translation{.text = entry.translation,
            .pasteWindow = replaceable ? entry.pasteWindow : FocusedProgram::noWindow,
            .replaceable = replaceable}});
}

HistoryWindowController& HistoryCommands::window()
{
    if (!window_)
        window_ = std::make_unique<HistoryWindowController>(history_,
            HistoryWindowController::Actions{
                .copy = [](const HistoryEntry& entry) { CardController::putOnPasteboard(entry.translation); },
                .open = [this](const HistoryEntry& entry) { open(entry); }});
    return *window_;
}

} // namespace parlivo
