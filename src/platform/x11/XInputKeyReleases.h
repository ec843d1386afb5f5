#pragma once

#include "platform/x11/XcbConnection.h"

#include <functional>

namespace parlivo {

// Tells of every key released on the X display, whichever window has the
// focus and whoever grabs the keyboard: XInput 2 raw key releases on the root,
// over a connection of its own. The server sends them only while someone
// listens, so an idle program is not woken by the user's typing.
class XInputKeyReleases {
public:
    XInputKeyReleases();

    // False without XInput 2; then nothing is ever told.
    bool available() const { return opcode_ != 0; }

    // Calls `released` from the event loop for each release, until replaced or
    // cleared with nullptr.
    void onRelease(std::function<void()> released);

private:
    void listen(bool listening);

    XcbConnection x_;
    std::uint8_t opcode_ = 0;
    std::function<void()> released_;
};

} // namespace parlivo
