#pragma once

#include "platform/api/TextRecognizer.h"

#include <functional>

namespace parlivo {

// Lets the user choose a rectangle of the screen and hands back its picture:
// every output dims, the user drags, Esc cancels.
class ScreenAreaPicker {
public:
    enum class Outcome {
        Chosen, // `area` holds the rectangle and its picture
        Cancelled, // Esc, or a click without a drag
        NoScreenImage, // the desktop gives no program a picture of the screen
    };

    struct Area {
        ScreenImage image; // the rectangle at the output's real resolution
        // Where it was, in Qt's screen coordinates (logical pixels): the card goes there.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    using Completion = std::function<void(Outcome, Area)>;

    virtual ~ScreenAreaPicker() = default;

    // Starts a choice; `completion` runs once, on the GUI thread. A call while
    // a choice is open is answered with Cancelled and leaves that one open.
    virtual void pick(Completion completion) = 0;
};

} // namespace parlivo
