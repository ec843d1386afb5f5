#pragma once

#include "platform/api/ModifierState.h"

#include <xcb/xcb.h>

#include <memory>

namespace parlivo {

class XInputKeyReleases;

// The keys physically held now, whichever window has the focus, read from the
// X server's key map: Shift, Ctrl, Alt and Super, found through the live
// modifier map. Caps Lock and Num Lock are left out, or a user with Num Lock
// on would always wait the full postponement.
//
// Any other key still down reads as Control. The one that matters is the
// shortcut's own key: while it is down our passive grab is active and a
// synthetic Ctrl+C would come back to us instead of reaching the program, so
// the capture has to wait for it exactly as for a modifier. Without an X
// server nothing is held.
//
// Released keys are told as they happen through XInput 2 raw events.
class X11ModifierState final : public ModifierState {
public:
    X11ModifierState();
    ~X11ModifierState() override;
    X11ModifierState(const X11ModifierState&) = delete;
    X11ModifierState& operator=(const X11ModifierState&) = delete;

    KeyModifiers heldModifiers() override;
    void whenKeyReleased(std::function<void()> released) override;

private:
    xcb_connection_t* connection_;
    std::unique_ptr<XInputKeyReleases> releases_; // made when first asked for
};

} // namespace parlivo
