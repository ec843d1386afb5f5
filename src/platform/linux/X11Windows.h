#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <string_view>

namespace parlivo {

// The atom of `name`, or XCB_NONE when the server gave none.
xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name);

// The two parts of a window's WM_CLASS: the program's instance name and its class.
struct WindowClass {
    std::string instance;
    std::string className;
};

// The WM_CLASS of `window`, or nothing when it has none.
std::optional<WindowClass> windowClass(xcb_connection_t* connection, xcb_window_t window);

// Whether `window` is mapped and all its ancestors too; false for a window gone.
bool viewable(xcb_connection_t* connection, xcb_window_t window);

// Asks the window manager to activate `toplevel`, as a pager does, so that no
// focus-stealing rule refuses it. `activeWindow` is the _NET_ACTIVE_WINDOW atom.
void askWindowManagerToActivate(
    xcb_connection_t* connection, xcb_window_t root, xcb_atom_t activeWindow, xcb_window_t toplevel);

} // namespace parlivo
