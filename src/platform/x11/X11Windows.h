#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace parlivo {

// The windows listed in a WINDOW property of `window` (such as the root's
// _NET_CLIENT_LIST), in order; empty when it is unset or of another type.
std::vector<xcb_window_t> windowsInProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

// The first value of a 32-bit CARDINAL property (such as _NET_WM_PID).
std::optional<std::uint32_t> cardinalProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

// The bytes of a STRING property (such as WM_CLIENT_MACHINE).
std::optional<std::string> stringProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

// The two parts of a window's WM_CLASS: the program's instance name and its class.
struct WindowClass {
    std::string instance;
    std::string className;
};

// The WM_CLASS of `window`, or nothing when it has none.
std::optional<WindowClass> windowClass(xcb_connection_t* connection, xcb_window_t window);

// The window with the keyboard focus; XCB_NONE when the focus is on no window
// or follows the pointer (pointer-root focus), or the server did not answer.
xcb_window_t inputFocus(xcb_connection_t* connection);

// The program's own top-level window that `window` lies in: the nearest of it
// and its ancestors that carries a WM_CLASS (the focus often sits on a child,
// and a window manager's frame is a parent). XCB_NONE when there is none
// below the root.
xcb_window_t programWindowOf(xcb_connection_t* connection, xcb_window_t window);

// Whether `window` is mapped and all its ancestors too; false for a window gone.
bool viewable(xcb_connection_t* connection, xcb_window_t window);

// Asks the window manager to activate `toplevel`, as a pager does, so that no
// focus-stealing rule refuses it. `activeWindow` is the _NET_ACTIVE_WINDOW atom.
void askWindowManagerToActivate(
    xcb_connection_t* connection, xcb_window_t root, xcb_atom_t activeWindow, xcb_window_t toplevel);

// Gives the keyboard to `focus`: asks the window manager to activate
// `toplevel` when there is one, and sets the focus directly as well, since
// without a window manager nobody else does. True when `focus` has the
// keyboard afterwards; false for a window unmapped or gone.
bool giveKeyboardTo(xcb_connection_t* connection, xcb_atom_t activeWindow, xcb_window_t focus, xcb_window_t toplevel);

} // namespace parlivo
