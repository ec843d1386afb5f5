#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace parlivo::wayland {

// The top-level windows of every program as the compositor lists them: which
// one is active (has the keyboard), each one's app_id, and a way to activate
// one. Each window gets a number of its own, never reused, by which it is
// known here.
class WindowList {
public:
    using Window = std::uint64_t;

    virtual ~WindowList() = default;

    // False when the compositor does not list its windows to us.
    virtual bool available() const = 0;

    // The window that is active now; nothing when none is.
    virtual std::optional<Window> activeWindow() = 0;

    // The app_id of a window still there; nothing when it is gone.
    virtual std::optional<std::string> appIdOf(Window window) const = 0;

    // Asks the compositor to give `window` the keyboard and waits until it
    // says the window is active. False when the window is gone, or it did not
    // become active by `deadline`.
    virtual bool activate(Window window, std::chrono::steady_clock::time_point deadline) = 0;
};

} // namespace parlivo::wayland
