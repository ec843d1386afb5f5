#pragma once

#include "platform/ModifierState.h"

#include <xcb/xcb.h>

namespace parlivo {

// The keys physically held now, whichever window has the focus, read from the
// X server's key map: Shift, Ctrl, Alt (Option) and Super (Command), found
// through the live modifier map. Caps Lock and Num Lock are left out, or a
// user with Num Lock on would always wait the full postponement.
//
// Any other key still down reads as Control. The one that matters is the
// shortcut's own key: while it is down our passive grab is active and a
// synthetic Ctrl+C would come back to us instead of reaching the program, so
// the capture has to wait for it exactly as for a modifier. Without an X
// server nothing is held.
class X11ModifierState final : public ModifierState {
public:
    X11ModifierState();

    std::uint64_t currentModifierFlags() override;

private:
    xcb_connection_t* connection_;
};

} // namespace parlivo
