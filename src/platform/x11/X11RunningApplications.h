#pragma once

#include "platform/api/RunningApplications.h"

#include <xcb/xcb.h>

#include <string_view>
#include <vector>

namespace parlivo {

// Whether a window of WM_CLASS `instance` / `className` belongs to a program
// that `bundleIdentifier` stands for. An identifier of a macOS program stands
// for the Linux programs of its kind (TextEdit: the desktops' plain-text
// editors); any other identifier for programs of exactly that name. Letter
// case does not matter.
bool standsFor(std::string_view bundleIdentifier, std::string_view instance, std::string_view className);

// Running programs as the top-level windows of the X display, on Qt's
// connection: the window manager's client list in its order (oldest first),
// or without a window manager the viewable children of the root, bottom to top.
// Activating asks the window manager, or without one raises the window and
// gives it the keyboard directly.
class X11RunningApplications final : public RunningApplications {
public:
    // Needs the QGuiApplication on X11; without it no program is found.
    X11RunningApplications();

    std::vector<Application> runningApplicationsWithBundleIdentifier(const std::string& bundleIdentifier) override;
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
