#pragma once

#include "platform/x11/XcbConnection.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>

namespace parlivo {

// A window property's value as the server holds it: its type, its unit (8, 16
// or 32 bits) and its bytes, units in this machine's byte order.
struct PropertyValue {
    xcb_atom_t type = XCB_NONE;
    std::uint8_t format = 8;
    std::string bytes;
};

// Reads up to `maxBytes` of the property (and deletes it when `remove` is set
// and everything was read). Nothing when the window is gone or the property is
// not there.
std::optional<PropertyValue> readProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
    bool remove = false, xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY, std::uint32_t maxBytes = UINT32_MAX);

// The server's current time, read from the notification of an empty append to
// `property` of `window`, which must select property changes: selection
// requests and ownership need a real timestamp, not CurrentTime.
std::optional<xcb_timestamp_t> serverTime(
    XcbConnection& x, xcb_window_t window, xcb_atom_t property, XcbConnection::Clock::time_point deadline);

} // namespace parlivo
