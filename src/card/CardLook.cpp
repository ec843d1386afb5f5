#include "card/CardLook.h"

#include <QGuiApplication>

namespace parlivo::CardLook {

namespace {

// The colour text is written in: white on the dark card, black on the light one.
int ink()
{
    return dark() ? 255 : 0;
}

QColor inked(int alpha)
{
    return QColor(ink(), ink(), ink(), alpha);
}

// Where the keyboard is: the accent, lighter on the dark card, so it stands
// out on the blue default button too.
QColor focusRing()
{
    return dark() ? QColor(120, 180, 255) : QColor(20, 80, 190);
}

} // namespace

bool dark()
{
    // The card follows the desktop: a dark palette gets the dark card.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QColor background()
{
    return dark() ? QColor(30, 30, 32, 232) : QColor(246, 246, 248, 240);
}

QColor label()
{
    return inked(dark() ? 230 : 222);
}

QColor secondaryLabel()
{
    return inked(dark() ? 150 : 140);
}

// Fainter than the header, yet still readable on the ground.
QColor tertiaryLabel()
{
    return inked(dark() ? 110 : 120);
}

QPalette palette()
{
    QPalette palette;
    const QColor button = dark() ? QColor(70, 70, 74) : QColor(228, 228, 232);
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
    palette.setColor(QPalette::Disabled, QPalette::Button, dark() ? QColor(52, 52, 55) : QColor(236, 236, 240));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, inked(80));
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
    const QString c = QString::number(ink());
    return QStringLiteral("QPushButton { color: rgba(%1, %1, %1, 230); background: rgba(%1, %1, %1, 36);"
                          " border: 1px solid rgba(%1, %1, %1, 46); border-radius: 6px; padding: 3px 12px; }"
                          "QPushButton:pressed { background: rgba(%1, %1, %1, 70); }"
                          "QPushButton:default { color: white; background: rgb(38, 110, 220);"
                          " border-color: rgb(60, 130, 235); }"
                          "QPushButton:default:pressed { background: rgb(30, 92, 190); }"
                          "QPushButton:disabled { color: rgba(%1, %1, %1, 80); background: rgba(%1, %1, %1, 16);"
                          " border-color: rgba(%1, %1, %1, 24); }"
                          "QPushButton:focus { border: 2px solid %2; padding: 2px 11px; }")
        .arg(c, focusRing().name());
}

QString headerControlStyle()
{
    const QString c = QString::number(ink());
    return QStringLiteral("QToolButton { color: rgba(%1, %1, %1, %2); background: transparent; border: 1px solid"
                          " transparent; border-radius: 4px; padding: 0px 4px; }"
                          "QToolButton:hover { background: rgba(%1, %1, %1, 30); }"
                          "QToolButton:checked { color: %3; background: rgba(%1, %1, %1, 24); }"
                          "QToolButton:focus { border: 1px solid %3; }"
                          "QToolButton::menu-indicator { image: none; width: 0px; }")
        .arg(c, QString::number(secondaryLabel().alpha()), focusRing().name());
}

QString fieldStyle()
{
    const QString c = QString::number(ink());
    return QStringLiteral("QPlainTextEdit { background: rgba(%1, %1, %1, 20); border: 1px solid rgba(%1, %1, %1, 50);"
                          " border-radius: 6px; padding: 2px; }"
                          "QPlainTextEdit:focus { border: 1px solid %2; }")
        .arg(c, focusRing().name());
}

} // namespace parlivo::CardLook
