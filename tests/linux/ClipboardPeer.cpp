// Another X client for the clipboard tests, doing what no ordinary program does:
//   clipboard_peer owner          prints the CLIPBOARD owner's window id (0: none)
//   clipboard_peer silent         owns CLIPBOARD and never answers a request
//   clipboard_peer targets-only   owns CLIPBOARD, lists text/plain and image/png,
//                                 and never answers a request for either
// The owning modes print "ready" once they own the selection and run until killed.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t intern(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

xcb_window_t owner(xcb_connection_t* c, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t* reply
        = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const xcb_window_t window = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "owner" && mode != "silent" && mode != "targets-only") {
        std::fprintf(stderr, "usage: %s owner|silent|targets-only\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_atom_t clipboard = intern(c, "CLIPBOARD");
    if (mode == "owner") {
        std::printf("%u\n", owner(c, clipboard));
        return 0;
    }

    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t targets = intern(c, "TARGETS");
    const xcb_atom_t listed[] = {targets, intern(c, "text/plain"), intern(c, "image/png")};
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    if (owner(c, clipboard) != window)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        if ((e->response_type & 0x7f) == XCB_SELECTION_REQUEST && mode == "targets-only") {
            const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(e);
            if (request->target == targets) {
                xcb_change_property(
                    c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, XCB_ATOM_ATOM, 32, 3, listed);
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = request->time;
                notify.requestor = request->requestor;
                notify.selection = request->selection;
                notify.target = request->target;
                notify.property = request->property;
                xcb_send_event(c, 0, request->requestor, 0, reinterpret_cast<const char*>(&notify));
                xcb_flush(c);
            }
        }
        std::free(e);
    }
    return 0;
}
