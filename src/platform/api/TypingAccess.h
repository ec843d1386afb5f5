#pragma once

namespace parlivo {

// What decides whether this process may send keys to other programs, and so
// what the user can do when it may not.
enum class EventGate {
    XServer, // the X server offers the XTEST extension or not
    KdeDesktopFile, // KWin lets only programs with an installed desktop file type
    WaylandCompositor, // a Wayland compositor offers every program a virtual keyboard or none
};

// Whether this process may send synthetic key presses to other programs.
class TypingAccess {
public:
    virtual ~TypingAccess() = default;

    virtual EventGate gate() const { return EventGate::XServer; }

    // True when sending keys is allowed; asks the user nothing.
    virtual bool canSendKeys() = 0;

    // Asks the desktop to allow sending keys; callers ignore the answer.
    virtual bool askToSendKeys() = 0;
};

} // namespace parlivo
