#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainterPath>

#include <vector>

namespace parlivo {

// The name the program's icon is installed under in the hicolor theme.
inline constexpr const char* iconThemeName = "com.tavrinor.Parlivo";

// The program's symbol: two overlapping speech bubbles with lines of text,
// the front one blue, the back one orange, so that it reads on light and on
// dark panels alike. The icon draws itself at whatever size it is asked for.
QIcon speechBubbleIcon();

// The icon the tray shows: the installed one by its name, so that a
// StatusNotifierItem host gets a name it can look up itself, and the drawn
// symbol where the program is not installed.
QIcon programIcon();

// One filled shape of the symbol.
struct IconShape {
    QPainterPath path;
    QColor color;
};

// The symbol laid out for a square of `size` pixels, back to front, its text
// lines on whole pixels so that they stay sharp at 16 px. The tray icon and
// the installed icon files are both made from these shapes.
std::vector<IconShape> speechBubbleShapes(int size);

// The shapes painted on a transparent ground.
QImage drawSpeechBubbles(int size);

} // namespace parlivo
