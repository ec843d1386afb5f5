#include "card/CardPlacement.h"

#include <algorithm>

namespace parlivo {

namespace {

constexpr int inset = 8;
constexpr int leftOfPointer = 30;
constexpr int belowPointer = 24;

} // namespace

std::optional<QPoint> cardTopLeft(
    QPoint pointer, const std::vector<CardScreen>& screens, std::optional<std::size_t> mainScreen, QSize card)
{
    const auto under = std::find_if(
        screens.begin(), screens.end(), [&](const CardScreen& screen) { return screen.frame.contains(pointer); });
    const CardScreen* screen = nullptr;
    if (under != screens.end())
        screen = &*under;
    else if (mainScreen && *mainScreen < screens.size())
        screen = &screens[*mainScreen];
    if (!screen)
        return std::nullopt;

    // The rule is written for y growing upwards, where the bottom margin wins
    // by being applied last; mirrored, the bottom margin is the outer min.
    const QRect& v = screen->visibleFrame;
    const int left = v.x();
    const int right = v.x() + v.width();
    const int top = v.y();
    const int bottom = v.y() + v.height();
    const int x = std::max(left + inset, std::min(right - card.width() - inset, pointer.x() - leftOfPointer));
    const int y = std::min(bottom - card.height() - inset, std::max(top + inset, pointer.y() + belowPointer));
    return QPoint(x, y);
}

QPoint grownCardTopLeft(QPoint topLeft, const QRect& visibleFrame, QSize card)
{
    const int bottom = visibleFrame.y() + visibleFrame.height() - inset;
    return {topLeft.x(), std::min(topLeft.y(), bottom - card.height())};
}

} // namespace parlivo
