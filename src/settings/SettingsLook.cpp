#include "settings/SettingsLook.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace parlivo {

// Secondary text: 11 against the body's 13 points on the Mac. Linux body fonts
// are well below 13 points, so the ratio is kept rather than the size.
QFont hintFont()
{
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 11.0 / 13.0);
    else
        font.setPixelSize(qMax(1, font.pixelSize() * 11 / 13));
    return font;
}

void useSecondaryColour(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
}

QLabel* hintLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(hintFont());
    useSecondaryColour(label);
    return label;
}

} // namespace parlivo
