// Another X client for the global-shortcut tests: grabs keys on the root window
// the way a program with its own global shortcut does.
//   hotkey_grabber probe KEYCODE:MODIFIERS...  grabs all, exits 0 when every
//                                              grab was granted, 1 otherwise
//   hotkey_grabber hold KEYCODE:MODIFIERS...   grabs all, prints "held" and
//                                              keeps them until stdin closes;
//                                              exits 1 at once when refused
// MODIFIERS is the X modifier mask in decimal.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode != "probe" && mode != "hold") {
        std::fprintf(stderr, "usage: %s probe|hold KEYCODE:MODIFIERS...\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::vector<xcb_void_cookie_t> cookies;
    for (int i = 2; i < argc; ++i) {
        unsigned keycode = 0, modifiers = 0;
        if (std::sscanf(argv[i], "%u:%u", &keycode, &modifiers) != 2)
            return 2;
        cookies.push_back(xcb_grab_key_checked(c, 0, root, static_cast<std::uint16_t>(modifiers),
            static_cast<xcb_keycode_t>(keycode), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    bool granted = true;
    for (const auto cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            granted = false;
            std::free(error);
        }
    }
    if (granted && mode == "hold") {
        std::printf("held\n");
        std::fflush(stdout);
        char byte;
        while (read(0, &byte, 1) > 0) { }
    }
    xcb_disconnect(c);
    return granted ? 0 : 1;
}
