#include "platform/wayland/common/WaylandFocusKeeper.h"

#include "platform/api/Log.h"
#include "platform/wayland/common/WindowList.h"

namespace parlivo {

namespace {
constexpr auto activationLimit = std::chrono::milliseconds(500);
}

WaylandFocusKeeper::WaylandFocusKeeper(wayland::WindowList& windows)
    : windows_(windows)
{
}

void WaylandFocusKeeper::remember()
{
    remembered_ = windows_.activeWindow();
}

bool WaylandFocusKeeper::restore()
{
    if (!remembered_)
        return false;
    if (windows_.activate(*remembered_, std::chrono::steady_clock::now() + activationLimit))
        return true;
    qCWarning(lcFocus) << "the window that had the keyboard could not get it back";
    return false;
}

bool WaylandFocusKeeper::restoreIfDropped()
{
    const auto active = windows_.activeWindow();
    if (active)
        return active == remembered_;
    return restore();
}

} // namespace parlivo
