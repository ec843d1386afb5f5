#include "history/ClearHistoryQuestion.h"

#include "platform/api/Alerts.h"
#include "platform/api/Services.h"

#include <QCoreApplication>

namespace parlivo {

bool confirmClearHistory()
{
    const auto text = [](const char* source) { return QCoreApplication::translate("History", source).toStdString(); };
    const Alert question{
        .messageText = text(QT_TRANSLATE_NOOP("History", "Clear the history of translations?")),
        .informativeText = text(QT_TRANSLATE_NOOP(
            "History", "Every kept translation is deleted from this computer. This cannot be undone.")),
        .buttons = {text(QT_TRANSLATE_NOOP("History", "Clear History")), text(QT_TRANSLATE_NOOP("History", "Cancel"))},
    };
    return services().alerts->runModal(question) == AlertResponse::firstButton;
}

} // namespace parlivo
