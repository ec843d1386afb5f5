#pragma once

#include <QPoint>

#include <optional>

class QWindow;

namespace parlivo {

// Where the pointer is, and a window of ours put where the program wants it,
// on desktops that tell a program neither (Wayland compositors: a client
// learns the pointer only over its own surfaces and cannot move its windows).
// Installed only there; without it the pointer is Qt's cursor position and a
// window goes where it is moved.
class WindowPositioner {
public:
    virtual ~WindowPositioner() = default;

    // The pointer's position in Qt's screen coordinates; nothing when the
    // desktop does not say, and then it places the window itself.
    virtual std::optional<QPoint> pointerPosition() = 0;

    // Has `window`, about to be shown, appear with its top-left corner at
    // `topLeft` in Qt's screen coordinates. Nothing happens where the desktop
    // places windows itself.
    virtual void placeWhenShown(QWindow& window, QPoint topLeft) = 0;
};

} // namespace parlivo
