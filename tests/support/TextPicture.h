#pragma once

#include "platform/api/TextRecognizer.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace parlivo::test {

// A Debian font file of fonts-dejavu-core, by its name ("DejaVuSans"): the
// text is drawn with it, whatever the machine's default font is.
inline QFont dejaVuFont(const QString& name, int pixelSize)
{
    const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/" + name + ".ttf");
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setBold(name.contains("Bold"));
    font.setPixelSize(pixelSize);
    return font;
}

inline ScreenImage screenImageOf(const QImage& drawn)
{
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    ScreenImage picture{image.width(), image.height(), static_cast<int>(image.bytesPerLine()), {}, 1.0};
    picture.pixels.assign(image.constBits(), image.constBits() + image.sizeInBytes());
    return picture;
}

// `text` on one line as a window shows it: anti-aliased, with a margin of
// half a line around it (or in an area of `size` when one is given).
inline ScreenImage textPicture(
    const QString& text, const QFont& font, QColor ink = Qt::black, QColor ground = Qt::white, QSize size = {})
{
    const QFontMetrics metrics(font);
    if (size.isEmpty())
        size = QSize(metrics.horizontalAdvance(text) + metrics.height(), metrics.height() * 2);
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(image.rect().adjusted(metrics.height() / 2, 0, 0, 0),
        Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text);
    painter.end();
    return screenImageOf(image);
}

} // namespace parlivo::test
