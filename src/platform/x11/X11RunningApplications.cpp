#include "platform/x11/X11RunningApplications.h"

#include "platform/x11/AtomCache.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Windows.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

namespace parlivo {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

bool hasWindowClass(
    const std::vector<std::string>& windowClasses, std::string_view instance, std::string_view className)
{
    return std::any_of(windowClasses.begin(), windowClasses.end(), [&](std::string_view name) {
        return !name.empty() && (sameIgnoringCase(name, instance) || sameIgnoringCase(name, className));
    });
}

X11RunningApplications::X11RunningApplications()
    : connection_(qtX11Connection())
{
    if (!connection_)
        return;
    root_ = rootWindow(connection_);
    if (const auto atoms = AtomCache(connection_)
                               .intern(std::vector<std::string_view>{
                                   "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW", "_NET_SUPPORTING_WM_CHECK"});
        !atoms.empty()) {
        clientList_ = atoms[0];
        activeWindow_ = atoms[1];
        windowManagerCheck_ = atoms[2];
    }
}

std::vector<xcb_window_t> X11RunningApplications::toplevels()
{
    if (!windowsInProperty(connection_, root_, windowManagerCheck_).empty())
        return windowsInProperty(connection_, root_, clientList_);
    // Without a window manager the programs' windows are the root's children;
    // the unmapped ones are hidden helpers (a GTK program's group leader).
    std::vector<xcb_window_t> windows;
    XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    std::copy_if(children, children + xcb_query_tree_children_length(tree.get()), std::back_inserter(windows),
        [this](xcb_window_t window) { return viewable(connection_, window); });
    return windows;
}

std::vector<RunningApplications::Application> X11RunningApplications::withWindowClass(
    const std::vector<std::string>& windowClasses)
{
    std::vector<Application> found;
    if (!connection_)
        return found;
    for (const xcb_window_t window : toplevels()) {
        const auto names = windowClass(connection_, window);
        if (names && hasWindowClass(windowClasses, names->instance, names->className))
            found.push_back(window);
    }
    return found;
}

void X11RunningApplications::activate(Application application)
{
    if (!connection_)
        return;
    const auto window = static_cast<xcb_window_t>(application);
    if (!windowsInProperty(connection_, root_, windowManagerCheck_).empty()) {
        askWindowManagerToActivate(connection_, root_, activeWindow_, window);
        xcb_flush(connection_);
        return;
    }
    // Checked, so that a window gone in the meantime costs an error here and
    // not a complaint from Qt's event loop.
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    for (const auto cookie : {xcb_configure_window_checked(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above),
             xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME)})
        std::free(xcb_request_check(connection_, cookie));
}

} // namespace parlivo
