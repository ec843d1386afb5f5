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

// Copies the selection of the focused program through the clipboard and puts
// the user's clipboard back afterwards. The completion runs exactly once on the
// main queue, after the restore, with the copied plain text (never empty) or
// nothing; it may run before grabSelection returns. A capture asked for while
// another one runs starts when that one has finished, so no capture ever takes
// another one's copied text for the user's clipboard. Main thread only.
void grabSelection(std::function<void(std::optional<std::string>)> completion);

} // namespace parlivo
