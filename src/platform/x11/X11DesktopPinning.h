#pragma once

#include "platform/api/DesktopPinning.h"

#include <xcb/xcb.h>

namespace parlivo {

// _NET_WM_DESKTOP set to "all desktops" (0xFFFFFFFF) on Qt's connection,
// which the window manager reads when the window is mapped.
class X11DesktopPinning final : public DesktopPinning {
public:
    X11DesktopPinning();

    void pinToEveryDesktop(std::uintptr_t window) override;

private:
    xcb_connection_t* connection_;
    xcb_atom_t wmDesktop_ = XCB_NONE;
};

} // namespace parlivo
