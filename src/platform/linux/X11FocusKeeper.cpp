/*
 * Remembers which window had the keyboard focus and gives it back later. remember() must come
 * first, since both ways of restoring do nothing without a stored window. restore() takes the
 * focus from whatever has it, while restoreIfDropped() steps in only when no window has it and no
 * window manager is running.
 */
#include "platform/linux/X11FocusKeeper.h"

#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Windows.h"

namespace parlivo {

X11FocusKeeper::X11FocusKeeper()
    : connection_(qtX11Connection())
{
    if (!connection_)
        return;
    root_ = rootWindow(connection_);
    activeWindow_ = internAtom(connection_, "_NET_ACTIVE_WINDOW");
    windowManagerCheck_ = internAtom(connection_, "_NET_SUPPORTING_WM_CHECK");
}

xcb_window_t X11FocusKeeper::windowProperty(xcb_atom_t property)
{
    if (property == XCB_NONE)
        return XCB_NONE;
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // Absent, wrongly typed or too short values give XCB_NONE, so the read below always has its
    // four bytes.
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool X11FocusKeeper::focusNowhere(xcb_window_t focus) const
{
    return focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root_;
}

xcb_window_t X11FocusKeeper::focusedWindow()
{
    XcbReply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : XCB_NONE;
}

void X11FocusKeeper::remember()
{
    // Cleared first, so that a failed query leaves nothing behind from an earlier call.
    focus_ = XCB_NONE;
    toplevel_ = XCB_NONE;
    if (!connection_)
        return;
    if (const xcb_window_t focus = focusedWindow(); !focusNowhere(focus))
        focus_ = focus;
    toplevel_ = windowProperty(activeWindow_);
}

bool X11FocusKeeper::setFocus()
{
    // X answers a focus request for a window that is not viewable with an error. The request is
    // still checked, because the window can go away in between.
    if (!viewable(connection_, focus_))
        return false;
    if (xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_PARENT, focus_, XCB_CURRENT_TIME))) {
        std::free(error);
        return false;
    }
    // Asked again because an accepted request does not prove the focus stayed there: another
    // client may have moved it.
    return focusedWindow() == focus_;
}

bool X11FocusKeeper::restore()
{
    if (!connection_ || focus_ == XCB_NONE)
        return false;
    if (focusedWindow() == focus_)
        return true;
    if (toplevel_ != XCB_NONE && activeWindow_ != XCB_NONE)
        askWindowManagerToActivate(connection_, root_, activeWindow_, toplevel_);
    // The window manager acts on its own time; setting the focus now makes it
    // certain, and the window manager then agrees with it.
    return setFocus();
}

bool X11FocusKeeper::restoreIfDropped()
{
    if (!connection_ || focus_ == XCB_NONE)
        return false;
    const xcb_window_t focus = focusedWindow();
    if (focus == focus_)
        return true;
    // A window manager picks the next window itself when ours goes; taking
    // part in that only confuses it (openbox then focuses nothing).
    if (windowProperty(windowManagerCheck_) != XCB_NONE)
        return false;
    // A focus that has gone to another window is left alone.
    return focusNowhere(focus) && setFocus();
}

} // namespace parlivo
