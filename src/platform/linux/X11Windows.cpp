#include "platform/linux/X11Windows.h"

#include "platform/linux/X11Connection.h"

#include <cstdlib>

namespace parlivo {

namespace {

// _NET_ACTIVE_WINDOW's source indication for a pager: the user asked for it.
constexpr std::uint32_t sourcePager = 2;

} // namespace

xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : XCB_NONE;
}

std::optional<WindowClass> windowClass(xcb_connection_t* connection, xcb_window_t window)
{
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
    if (!reply || reply->type != XCB_ATOM_STRING)
        return std::nullopt;
    const std::string_view value(static_cast<const char*>(xcb_get_property_value(reply.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    // "instance\0class\0"; either part may be missing in a careless client.
    const auto split = value.find('\0');
    const auto instance = value.substr(0, split);
    auto className = split == std::string_view::npos ? std::string_view() : value.substr(split + 1);
    if (const auto end = className.find('\0'); end != std::string_view::npos)
        className = className.substr(0, end);
    return WindowClass{std::string(instance), std::string(className)};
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

} // namespace parlivo
