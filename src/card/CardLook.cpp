#include "card/CardLook.h"

namespace parlivo::CardLook {

QColor background()
{
    return QColor(30, 30, 32, 232);
}

QColor label()
{
    return QColor(255, 255, 255, 230);
}

QColor secondaryLabel()
{
    return QColor(255, 255, 255, 150);
}

// Fainter than the header, yet still readable on the dark ground.
QColor tertiaryLabel()
{
    return QColor(255, 255, 255, 110);
}

QPalette palette()
{
    QPalette palette;
    const QColor button(70, 70, 74);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, background());
        palette.setColor(group, QPalette::WindowText, label());
        palette.setColor(group, QPalette::Text, label());
        // Text areas show the card's own ground.
        palette.setColor(group, QPalette::Base, Qt::transparent);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, label());
        palette.setColor(group, QPalette::Highlight, QColor(38, 110, 220));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, background());
    palette.setColor(QPalette::Disabled, QPalette::WindowText, tertiaryLabel());
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(52, 52, 55));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(255, 255, 255, 80));
    palette.setColor(QPalette::Disabled, QPalette::Text, tertiaryLabel());
    // Fusion shades bevels from these.
    palette.setColor(QPalette::Light, button.lighter(130));
    palette.setColor(QPalette::Midlight, button.lighter(115));
    palette.setColor(QPalette::Mid, button.darker(130));
    palette.setColor(QPalette::Dark, button.darker(160));
    palette.setColor(QPalette::Shadow, Qt::black);
    return palette;
}

QString buttonStyle()
{
    return QStringLiteral("QPushButton { color: rgba(255, 255, 255, 230); background: rgba(255, 255, 255, 36);"
                          " border: 1px solid rgba(255, 255, 255, 46); border-radius: 6px; padding: 3px 12px; }"
                          "QPushButton:pressed { background: rgba(255, 255, 255, 70); }"
                          "QPushButton:default { background: rgb(38, 110, 220); border-color: rgb(60, 130, 235); }"
                          "QPushButton:default:pressed { background: rgb(30, 92, 190); }"
                          "QPushButton:disabled { color: rgba(255, 255, 255, 80); background: rgba(255, 255, 255, 16);"
                          " border-color: rgba(255, 255, 255, 24); }");
}

} // namespace parlivo::CardLook
