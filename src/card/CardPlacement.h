#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace parlivo {

// One screen as the card sees it, in Qt's desktop coordinates (y grows
// downwards): its whole frame and the part left free of panels and docks.
struct CardScreen {
    QRect frame;
    QRect visibleFrame;
};

// Where the card's top-left corner goes for a pointer at `pointer`: its left
// edge 30 points left of the pointer and its top edge 24 points below it, kept
// 8 points inside the visible frame of the screen under the pointer (of the
// main screen when no screen has the pointer). Where it cannot fit, the left
// and bottom margins win. Nothing when there is no screen to put it on.
std::optional<QPoint> cardTopLeft(
    QPoint pointer, const std::vector<CardScreen>& screens, std::optional<std::size_t> mainScreen, QSize card);

// Where a card at `topLeft` that has grown to `card` goes: where it, in
// place, keeps 8 points inside the bottom of `visibleFrame`, the same place;
// otherwise raised just enough (the bottom margin wins, as above).
QPoint grownCardTopLeft(QPoint topLeft, const QRect& visibleFrame, QSize card);

} // namespace parlivo
