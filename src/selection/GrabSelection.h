#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace parlivo {

// The timing of one capture. The delays are whole milliseconds so that forty
// postponements add up to exactly the two-second limit.
namespace capture {
inline constexpr std::uint64_t postponingModifiers = 0x1e0000; // Shift, Control, Option, Command
inline constexpr std::chrono::milliseconds postponementStep{50};
inline constexpr std::chrono::milliseconds postponementLimit{2000};
inline constexpr std::chrono::milliseconds checkInterval{50};
inline constexpr int checksPerCopy = 20;
} // namespace capture

// What a capture ended with.
struct Captured {
    // The copied plain text, never empty; nothing when none came.
    std::optional<std::string> text;
    // The clipboard could not be saved (its owner did not answer), so nothing
    // was copied and the clipboard was left as it was.
    bool clipboardUnanswered = false;
};

// Copies the selection of the focused program through the clipboard and puts
// the user's clipboard back afterwards. The completion runs exactly once on the
// main queue, after the restore; it may run before grabSelection returns. When
// the clipboard cannot be saved in full, nothing is copied at all: the copy
// would replace what cannot be put back. A capture asked for while another one
// runs starts when that one has finished, so no capture ever takes another
// one's copied text for the user's clipboard. Main thread only.
void grabSelection(std::function<void(Captured)> completion);

} // namespace parlivo
