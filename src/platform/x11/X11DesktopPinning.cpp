#include "platform/x11/X11DesktopPinning.h"

#include "platform/api/Log.h"
#include "platform/x11/AtomCache.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Windows.h"

#include <cstdlib>

namespace parlivo {

namespace {

constexpr std::uint32_t everyDesktop = 0xFFFFFFFF;

} // namespace

X11DesktopPinning::X11DesktopPinning()
    : connection_(qtX11Connection())
{
    if (connection_)
        wmDesktop_ = AtomCache(connection_).intern("_NET_WM_DESKTOP");
}

void X11DesktopPinning::pinToEveryDesktop(std::uintptr_t window)
{
    if (!connection_ || wmDesktop_ == XCB_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window);
    if (xcb_generic_error_t* error = xcb_request_check(connection_,
            xcb_change_property_checked(
                connection_, XCB_PROP_MODE_REPLACE, id, wmDesktop_, XCB_ATOM_CARDINAL, 32, 1, &everyDesktop))) {
        qCWarning(lcFocus) << "could not put window" << id << "on every desktop: X error" << error->error_code;
        std::free(error);
    }
}

} // namespace parlivo
