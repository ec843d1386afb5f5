#include "platform/x11/XcbProperty.h"

namespace parlivo {

std::optional<PropertyValue> readProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
    bool remove, xcb_atom_t type, std::uint32_t maxBytes)
{
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, remove ? 1 : 0, window, property, type, 0, maxBytes / 4), &error));
    std::free(error);
    if (!reply || reply->type == XCB_NONE)
        return std::nullopt;
    return PropertyValue{reply->type, reply->format,
        std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())))};
}

std::optional<xcb_timestamp_t> serverTime(
    XcbConnection& x, xcb_window_t window, xcb_atom_t property, XcbConnection::Clock::time_point deadline)
{
    xcb_change_property(x.get(), XCB_PROP_MODE_APPEND, window, property, XCB_ATOM_INTEGER, 32, 0, nullptr);
    const XcbEvent notified = x.waitFor(
        [&](const xcb_generic_event_t& e) {
            const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
            return (e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify.window == window
                && notify.atom == property;
        },
        deadline);
    if (!notified)
        return std::nullopt;
    return reinterpret_cast<const xcb_property_notify_event_t*>(notified.get())->time;
}

} // namespace parlivo
