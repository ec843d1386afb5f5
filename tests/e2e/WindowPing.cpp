// Tells from outside whether a program's interface thread is answering: sends
// _NET_WM_PING to one of its windows, as a window manager does, again 10 ms
// after each answer arrives, and prints the longest wait for an answer.
//   window_ping WINDOW MILLISECONDS
// prints "longest <ms> answered <n>" once MILLISECONDS have passed; a ping
// still unanswered then counts with its age. WINDOW is decimal or 0x hex.
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW MILLISECONDS\n", argv[0]);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
    const std::chrono::milliseconds duration{std::stol(argv[2])};
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(c, "_NET_WM_PING");
    // The answer goes to the root window for whoever listens there.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);

    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + duration;
    std::uint32_t serial = 0;
    Clock::time_point sent;
    Clock::duration longest{};
    int answered = 0;
    const auto send = [&] {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = protocols;
        event.data.data32[0] = ping;
        event.data.data32[1] = ++serial;
        event.data.data32[2] = window;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(c);
        sent = Clock::now();
    };
    send();
    while (Clock::now() < end) {
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        poll(&fd, 1, static_cast<int>(std::max<long>(1, left.count())));
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            const bool pong = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == protocols
                && message->data.data32[0] == ping && message->data.data32[1] == serial;
            std::free(event);
            if (pong) {
                longest = std::max(longest, Clock::now() - sent);
                ++answered;
                // A breath between pings, so the watch does not keep the program busy itself.
                poll(nullptr, 0, 10);
                send();
            }
        }
        if (xcb_connection_has_error(c))
            return 2;
    }
    longest = std::max(longest, Clock::now() - sent);
    std::printf("longest %lld answered %d\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()), answered);
    xcb_disconnect(c);
    return 0;
}
