#pragma once

#include <QIcon>
#include <QImage>

namespace parlivo {

// The program's symbol: two overlapping speech bubbles with lines of text,
// the front one blue, the back one orange, so that it reads on light and on
// dark panels alike. The icon draws itself at whatever size it is asked for.
QIcon speechBubbleIcon();

// The symbol drawn for a square of `size` pixels on a transparent ground,
// its text lines on whole pixels so that they stay sharp at 16 px.
QImage drawSpeechBubbles(int size);

} // namespace parlivo
