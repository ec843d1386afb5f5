#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace parlivo {

// Tells about left and right mouse-button presses that go to other programs,
// wherever they land on the desktop; presses on our own windows are left out.
class MouseDownMonitor {
public:
    using Token = std::uint64_t;
    using Handler = std::function<void()>;

    virtual ~MouseDownMonitor() = default;

    // Runs `handler` on the main thread for every such press until the
    // registration is removed. Nothing when presses cannot be watched here.
    virtual std::optional<Token> addMonitor(Handler handler) = 0;

    // Ends the registration; unknown tokens are ignored.
    virtual void removeMonitor(Token token) = 0;
};

} // namespace parlivo
