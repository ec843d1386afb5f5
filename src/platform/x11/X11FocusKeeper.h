#pragma once

#include "platform/api/FocusKeeper.h"

#include <xcb/xcb.h>

namespace parlivo {

// The X keyboard focus, on Qt's connection, so that giving it back is ordered
// after the unmapping of our own window.
//
// Remembers the focus window and the window manager's active toplevel. Giving
// it back asks the window manager to activate that toplevel again (as a pager
// would, so no focus-stealing rule refuses it) and sets the focus directly as
// well, since without a window manager nobody else does and the focus would
// fall to the root window. Remembered focus on the root or on no window at all
// (pointer-root focus) is nothing to go back to. A focus that merely fell
// nowhere is picked up only where no window manager runs: one that does
// chooses the next window itself, and its handling of the click that closed
// our window must keep the last word.
class X11FocusKeeper final : public FocusKeeper {
public:
    X11FocusKeeper();

    void remember() override;
    bool restore() override;
    bool restoreIfDropped() override;

private:
    bool focusNowhere(xcb_window_t focus) const;

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t activeWindow_ = XCB_NONE;
    xcb_atom_t windowManagerCheck_ = XCB_NONE;
    xcb_window_t focus_ = XCB_NONE;
    xcb_window_t toplevel_ = XCB_NONE;
};

} // namespace parlivo
