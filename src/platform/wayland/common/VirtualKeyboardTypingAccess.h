#pragma once

#include "platform/api/TypingAccess.h"

namespace parlivo {

namespace wayland {
class KeyTyper;
}

// Keys may be sent where the compositor lets us type: a virtual keyboard of
// our own, or KWin's fake input, which KWin grants through the installed
// desktop file only. There is nobody to ask at run time.
class VirtualKeyboardTypingAccess final : public TypingAccess {
public:
    VirtualKeyboardTypingAccess(const wayland::KeyTyper& keyboard, EventGate gate);

    EventGate gate() const override { return gate_; }
    bool canSendKeys() override;
    bool askToSendKeys() override;

private:
    const wayland::KeyTyper& keyboard_;
    EventGate gate_;
};

} // namespace parlivo
