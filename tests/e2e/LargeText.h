#pragma once

#include "TextPicture.h"

#include <QFontMetrics>
#include <QLabel>

namespace parlivo::test {

// `label` showing its text large, black on white, in a font file of the
// Debian package the tests depend on, not the machine's default font; sized
// from the font's own metrics, with a margin around the line.
inline void showLargeText(QLabel& label)
{
    const QFont font = dejaVuFont("DejaVuSans", 28);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setStyleSheet("QLabel { background: white; color: black; }");
    const QFontMetrics metrics(font);
    label.setFixedSize(metrics.horizontalAdvance(label.text()) + 64, metrics.height() + 48);
    label.show();
}

} // namespace parlivo::test
