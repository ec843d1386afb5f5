#pragma once

namespace parlivo {

// What decides whether this process may post events, and so what the user can
// do about a missing permission.
enum class EventGate {
    XServer, // the display server offers a way to post events or not
    KdeDesktopFile, // KWin lets only programs with an installed desktop file type
    WaylandCompositor, // a Wayland compositor offers every program a virtual keyboard or none
};

// Whether this process may post synthetic keyboard events to other programs.
class EventPermission {
public:
    virtual ~EventPermission() = default;

    virtual EventGate gate() const { return EventGate::XServer; }

    // True when posting is allowed; asks the user nothing.
    virtual bool preflightPostEventAccess() = 0;

    // Asks the system to allow posting; callers ignore the answer.
    virtual bool requestPostEventAccess() = 0;
};

} // namespace parlivo
