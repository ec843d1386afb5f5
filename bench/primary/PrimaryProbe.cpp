// What the X server says about a selection, for bench/primary/measure:
//   primary-probe owner SELECTION   "focus=0x.. owner=0x.. same-client=0|1"
//   primary-probe read SELECTION    the selection's UTF8_STRING on stdout;
//                                   exit 1 with "none", "refused" or "timeout" on stderr
// Two windows belong to the same client when their ids share the client's
// base, the bits outside the server's resource-id mask.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

xcb_window_t ownerOf(xcb_connection_t* connection, xcb_atom_t selection)
{
    auto* reply = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return owner;
}

int printOwner(xcb_connection_t* connection, xcb_atom_t selection)
{
    auto* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focused = focus ? focus->focus : xcb_window_t{XCB_WINDOW_NONE};
    std::free(focus);
    const xcb_window_t owner = ownerOf(connection, selection);
    const uint32_t mask = xcb_get_setup(connection)->resource_id_mask;
    // Focus on the root or nowhere (0, 1) belongs to no client.
    const bool same = owner != XCB_WINDOW_NONE && focused > 1 && (owner & ~mask) == (focused & ~mask);
    std::printf("focus=0x%x owner=0x%x same-client=%d\n", focused, owner, same ? 1 : 0);
    return 0;
}

int readSelection(xcb_connection_t* connection, xcb_screen_t* screen, xcb_atom_t selection)
{
    if (ownerOf(connection, selection) == XCB_WINDOW_NONE) {
        std::fputs("none\n", stderr);
        return 1;
    }
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    const xcb_atom_t property = atom(connection, "PARLIVO_PROBE");
    xcb_convert_selection(connection, window, selection, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        const bool notify = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
        const xcb_atom_t answered = notify ? reinterpret_cast<xcb_selection_notify_event_t*>(event)->property : 0;
        std::free(event);
        if (!notify)
            continue;
        if (answered == XCB_ATOM_NONE) {
            std::fputs("refused\n", stderr);
            return 1;
        }
        auto* reply = xcb_get_property_reply(connection,
            xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr);
        if (reply)
            std::fwrite(xcb_get_property_value(reply), 1,
                static_cast<std::size_t>(xcb_get_property_value_length(reply)), stdout);
        std::free(reply);
        return 0;
    }
    std::fputs("timeout\n", stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "owner") != 0 && std::strcmp(argv[1], "read") != 0)) {
        std::fputs("usage: primary-probe owner|read SELECTION\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("primary-probe: no X display\n", stderr);
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t selection = atom(connection, argv[2]);
    const int status = std::strcmp(argv[1], "owner") == 0 ? printOwner(connection, selection)
                                                          : readSelection(connection, screen, selection);
    xcb_disconnect(connection);
    return status;
}
