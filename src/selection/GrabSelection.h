#pragma once

#include "platform/api/FocusedProgram.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace parlivo {

// The timing of one capture. The delays are whole milliseconds so that forty
// postponements add up to exactly the two-second limit. The steps are upper
// bounds: a key coming up or the clipboard changing is looked at as soon as
// the platform reports it.
namespace capture {
inline constexpr std::chrono::milliseconds postponementStep{50};
inline constexpr std::chrono::milliseconds postponementLimit{2000};
inline constexpr std::chrono::milliseconds checkInterval{50};
inline constexpr int checksPerCopy = 20;
} // namespace capture

// What a capture ended with.
struct Captured {
    // The copied plain text, never empty; nothing when none came.
    std::optional<std::string> text;
    // The same selection as HTML, where the program's copy offered it (a
    // rich editor's); only ever beside a text.
    std::optional<std::string> html;
    // The clipboard could not be saved in full (its owner was too slow or did
    // not answer) and the window's highlighted text could not be read instead:
    // nothing was copied and the clipboard was left as it was.
    bool clipboardUnanswered = false;
    // The window that had the keyboard when the capture was asked for: the
    // one the text came from, and the only one to paste a replacement into.
    FocusedProgram::Window window = FocusedProgram::noWindow;
};

// Copies the selection of the focused program and leaves the user's clipboard
// as it was. The completion runs exactly once on the main queue, after the
// restore; it may run before grabSelection returns. When the clipboard cannot
// be saved in full, nothing is copied at all: the copy would replace what
// cannot be put back. The text the window has highlighted is read instead,
// where that needs no clipboard.
//
// Captures run one at a time, so no capture takes another one's copied text
// for the user's clipboard, and at most one waits for its turn: a call while
// one runs and another waits is refused (false) and its completion never runs.
// A waiting capture whose window no longer has the keyboard when its turn
// comes finds nothing, since its copy would reach another window. Main thread
// only.
bool grabSelection(std::function<void(Captured)> completion);

} // namespace parlivo
