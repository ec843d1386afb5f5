#pragma once

#include "platform/x11/X11Connection.h"

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace parlivo {

using XcbEvent = XcbReply<xcb_generic_event_t>;

// A private connection to the X server, closed with the object. Events read
// from it, also those read while waiting for a particular one, all go to the
// one handler; from the Qt event loop of the creating thread once
// `watchFromEventLoop` has been called.
class XcbConnection {
public:
    using Clock = std::chrono::steady_clock;
    using EventHandler = std::function<void(const xcb_generic_event_t&)>;

    // Connects to the display named by DISPLAY.
    XcbConnection();
    ~XcbConnection();
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    // False when no server could be reached or the connection broke since.
    bool connected() const;
    xcb_connection_t* get() const { return c_; }
    // The screen DISPLAY names, or null when the server has no such screen.
    xcb_screen_t* screen() const { return screen_; }

    void onEvent(EventHandler handler);
    // Hands events on as they arrive, without anyone waiting for them.
    void watchFromEventLoop();

    // Hands on every event already read.
    void drain();
    // Flushes, then hands on events until one is `wanted` (returned, after the
    // handler had it) or the deadline passes (nothing).
    XcbEvent waitFor(const std::function<bool(const xcb_generic_event_t&)>& wanted, Clock::time_point deadline);
    // One round trip, then `drain`: by then every event the server sent before
    // has been handed on.
    void sync();

    // The window owning `selection` now, or XCB_NONE.
    xcb_window_t selectionOwner(xcb_atom_t selection);

private:
    void handle(const xcb_generic_event_t& e);

    xcb_connection_t* c_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    EventHandler handler_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace parlivo
