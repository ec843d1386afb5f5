#pragma once

#include "platform/api/RunningApplications.h"

#include <xcb/xcb.h>

#include <string>
#include <string_view>
#include <vector>

namespace parlivo {

// Whether a window of WM_CLASS `instance` / `className` has one of
// `windowClasses` as either part, whole and in any letter case.
bool hasWindowClass(
    const std::vector<std::string>& windowClasses, std::string_view instance, std::string_view className);

// Running programs as the top-level windows of the X display, on Qt's
// connection: the window manager's client list in its order (oldest first),
// or without a window manager the viewable children of the root, bottom to top.
// Activating asks the window manager, or without one raises the window and
// gives it the keyboard directly.
class X11RunningApplications final : public RunningApplications {
public:
    // Needs the QGuiApplication on X11; without it no program is found.
    X11RunningApplications();

    std::vector<Application> withWindowClass(const std::vector<std::string>& windowClasses) override;
    void activate(Application application) override;

private:
    std::vector<xcb_window_t> toplevels();

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t clientList_ = XCB_NONE;
    xcb_atom_t activeWindow_ = XCB_NONE;
    xcb_atom_t windowManagerCheck_ = XCB_NONE;
};

} // namespace parlivo
