#include "platform/x11/X11FocusKeeper.h"

#include "platform/api/Log.h"
#include "platform/x11/AtomCache.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Windows.h"

namespace parlivo {

X11FocusKeeper::X11FocusKeeper()
    : connection_(qtX11Connection())
{
    if (!connection_)
        return;
    root_ = rootWindow(connection_);
    if (const auto atoms = AtomCache(connection_)
                               .intern(std::vector<std::string_view>{"_NET_ACTIVE_WINDOW", "_NET_SUPPORTING_WM_CHECK"});
        !atoms.empty()) {
        activeWindow_ = atoms[0];
        windowManagerCheck_ = atoms[1];
    }
}

bool X11FocusKeeper::focusNowhere(xcb_window_t focus) const
{
    return focus == XCB_NONE || focus == root_;
}

void X11FocusKeeper::remember()
{
    focus_ = XCB_NONE;
    toplevel_ = XCB_NONE;
    if (!connection_)
        return;
    if (const xcb_window_t focus = inputFocus(connection_); !focusNowhere(focus))
        focus_ = focus;
    const auto active = windowsInProperty(connection_, root_, activeWindow_);
    toplevel_ = active.empty() ? XCB_NONE : active.front();
}

bool X11FocusKeeper::restore()
{
    if (!connection_ || focus_ == XCB_NONE)
        return false;
    if (inputFocus(connection_) == focus_)
        return true;
    if (giveKeyboardTo(connection_, activeWindow_, focus_, toplevel_))
        return true;
    qCWarning(lcFocus) << "the keyboard could not be given back to window" << Qt::hex << focus_;
    return false;
}

bool X11FocusKeeper::restoreIfDropped()
{
    if (!connection_ || focus_ == XCB_NONE)
        return false;
    const xcb_window_t focus = inputFocus(connection_);
    if (focus == focus_)
        return true;
    // A window manager picks the next window itself when ours goes; taking
    // part in that only confuses it (openbox then focuses nothing).
    if (!windowsInProperty(connection_, root_, windowManagerCheck_).empty())
        return false;
    return focusNowhere(focus) && giveKeyboardTo(connection_, XCB_NONE, focus_, XCB_NONE);
}

} // namespace parlivo
