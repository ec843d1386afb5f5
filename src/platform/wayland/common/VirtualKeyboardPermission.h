#pragma once

#include "platform/api/EventPermission.h"

namespace parlivo {

namespace wayland {
class KeyTyper;
}

// Keys may be sent where the compositor lets us type: a virtual keyboard of
// our own, or KWin's fake input, which KWin grants through the installed
// desktop file only. There is nobody to ask at run time.
class VirtualKeyboardPermission final : public EventPermission {
public:
    VirtualKeyboardPermission(const wayland::KeyTyper& keyboard, EventGate gate);

    EventGate gate() const override { return gate_; }
    bool preflightPostEventAccess() override;
    bool requestPostEventAccess() override;

private:
    const wayland::KeyTyper& keyboard_;
    EventGate gate_;
};

} // namespace parlivo
