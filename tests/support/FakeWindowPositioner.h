#pragma once

#include "platform/api/WindowPositioner.h"

#include <QWindow>

#include <optional>
#include <vector>

namespace parlivo::test {

// A desktop that tells the pointer only through this service and places
// windows only when asked, as a Wayland compositor does: the pointer is what
// the test says (nothing, like a compositor that does not say), and every
// request to place a window is recorded with the window's title then.
class FakeWindowPositioner final : public WindowPositioner {
public:
    std::optional<QPoint> pointerPosition() override
    {
        ++pointerQuestions;
        return pointer;
    }

    void placeWhenShown(QWindow& window, QPoint topLeft) override
    {
        placed.push_back({window.title().toStdString(), window.isVisible(), topLeft});
    }

    struct Placement {
        std::string title;
        bool visibleAlready = false;
        QPoint topLeft;
        bool operator==(const Placement&) const = default;
    };

    std::optional<QPoint> pointer;
    int pointerQuestions = 0;
    std::vector<Placement> placed;
};

} // namespace parlivo::test
