#include "platform/x11/X11Windows.h"

#include "platform/x11/X11Connection.h"
#include "platform/x11/XcbProperty.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace parlivo {

namespace {

// _NET_ACTIVE_WINDOW's source indication for a pager: the user asked for it.
constexpr std::uint32_t sourcePager = 2;

// The windows of a desktop are nested a few levels deep at most (frame,
// client, toolkit children); a deeper walk is a broken tree.
constexpr int deepestNesting = 8;

std::optional<PropertyValue> property(
    xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t maxBytes)
{
    if (name == XCB_NONE || window == XCB_NONE)
        return std::nullopt;
    auto value = readProperty(connection, window, name, false, type, maxBytes);
    if (!value || value->type != type)
        return std::nullopt;
    return value;
}

} // namespace

std::vector<xcb_window_t> windowsInProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name)
{
    const auto value = property(connection, window, name, XCB_ATOM_WINDOW, 16384);
    if (!value || value->format != 32)
        return {};
    std::vector<xcb_window_t> windows(value->bytes.size() / sizeof(xcb_window_t));
    std::memcpy(windows.data(), value->bytes.data(), windows.size() * sizeof(xcb_window_t));
    return windows;
}

std::optional<std::uint32_t> cardinalProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name)
{
    const auto value = property(connection, window, name, XCB_ATOM_CARDINAL, 4);
    if (!value || value->format != 32 || value->bytes.size() < sizeof(std::uint32_t))
        return std::nullopt;
    std::uint32_t number = 0;
    std::memcpy(&number, value->bytes.data(), sizeof number);
    return number;
}

std::optional<std::string> stringProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name)
{
    auto value = property(connection, window, name, XCB_ATOM_STRING, 1024);
    if (!value)
        return std::nullopt;
    return std::move(value->bytes);
}

std::optional<WindowClass> windowClass(xcb_connection_t* connection, xcb_window_t window)
{
    const auto value = stringProperty(connection, window, XCB_ATOM_WM_CLASS);
    if (!value)
        return std::nullopt;
    // "instance\0class\0"; either part may be missing in a careless client.
    const std::string_view names(*value);
    const auto split = names.find('\0');
    const auto instance = names.substr(0, split);
    auto className = split == std::string_view::npos ? std::string_view() : names.substr(split + 1);
    if (const auto end = className.find('\0'); end != std::string_view::npos)
        className = className.substr(0, end);
    return WindowClass{std::string(instance), std::string(className)};
}

xcb_window_t inputFocus(xcb_connection_t* connection)
{
    XcbReply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!reply || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return XCB_NONE;
    return reply->focus;
}

xcb_window_t programWindowOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto root = rootWindow(connection);
    for (int depth = 0; depth < deepestNesting && window != XCB_NONE && window != root; ++depth) {
        if (windowClass(connection, window))
            return window;
        xcb_generic_error_t* error = nullptr;
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), &error));
        std::free(error);
        if (!tree)
            break;
        window = tree->parent;
    }
    return XCB_NONE;
}

bool viewable(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), &error));
    std::free(error);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void askWindowManagerToActivate(
    xcb_connection_t* connection, xcb_window_t root, xcb_atom_t activeWindow, xcb_window_t toplevel)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = toplevel;
    message.type = activeWindow;
    message.data.data32[0] = sourcePager;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
}

bool giveKeyboardTo(xcb_connection_t* connection, xcb_atom_t activeWindow, xcb_window_t focus, xcb_window_t toplevel)
{
    if (toplevel != XCB_NONE && activeWindow != XCB_NONE)
        askWindowManagerToActivate(connection, rootWindow(connection), activeWindow, toplevel);
    // The window manager acts in its own time; setting the focus now makes it
    // certain, and the window manager then agrees with it.
    // A window manager that saw the focus go to nothing moves it to a window
    // of its own a moment later, which can land just after ours: try again
    // for a few milliseconds before giving up.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        if (!viewable(connection, focus))
            return false;
        if (xcb_generic_error_t* error = xcb_request_check(
                connection, xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT, focus, XCB_CURRENT_TIME))) {
            std::free(error);
            return false;
        }
        if (inputFocus(connection) == focus)
            return true;
    }
    return false;
}

} // namespace parlivo
