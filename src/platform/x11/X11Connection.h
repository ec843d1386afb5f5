#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace parlivo {

// Qt's own connection to the X server, or null when Qt does not run on X11
// (offscreen tests, Wayland). Key events must go out on it: a keyboard grab
// can only be ended by the client that holds it, and that is Qt's connection.
xcb_connection_t* qtX11Connection();

// The root window of the connection's first screen.
xcb_window_t rootWindow(xcb_connection_t* connection);

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

} // namespace parlivo
