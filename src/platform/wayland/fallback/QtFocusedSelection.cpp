#include "platform/wayland/fallback/QtFocusedSelection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace parlivo {

std::optional<std::string> QtFocusedSelection::read()
{
    auto* clipboard = QGuiApplication::clipboard();
    for (const auto mode : {QClipboard::Selection, QClipboard::Clipboard}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            continue;
        const QString text = clipboard->text(mode);
        if (!text.isEmpty())
            return text.toStdString();
    }
    return std::nullopt;
}

void QtFocusedSelection::copy(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

} // namespace parlivo
