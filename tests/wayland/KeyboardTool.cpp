// A second keyboard for tests, as a user's would be: a full US keymap on a
// virtual keyboard of its own process. GTK takes no keys from wtype's partial
// keymaps; it takes these.
//   wayland_keyboard KEYSYM...   presses the keys in order, releases them in reverse
#include "platform/wayland/UsKeyboard.h"
#include "platform/wayland/VirtualKeyboard.h"
#include "platform/wayland/WaylandConnection.h"

#include <QCoreApplication>

#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    parlivo::WaylandConnection connection;
    parlivo::wayland::UsKeyboard keymap;
    parlivo::wayland::VirtualKeyboard keyboard(connection, keymap);
    if (!keyboard.available())
        return 2;
    std::vector<std::uint32_t> keysyms;
    for (int i = 1; i < argc; ++i) {
        const xkb_keysym_t keysym = xkb_keysym_from_name(argv[i], XKB_KEYSYM_NO_FLAGS);
        if (keysym == XKB_KEY_NoSymbol) {
            std::fprintf(stderr, "no keysym %s\n", argv[i]);
            return 2;
        }
        keysyms.push_back(keysym);
    }
    // A new keyboard's keymap reaches the focused program before its keys, but
    // some programs want a moment between the two.
    connection.roundtrip(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (keysyms.size() == 1)
        keyboard.chord({keysyms[0]});
    else if (keysyms.size() == 2)
        keyboard.chord({keysyms[0], keysyms[1]});
    else if (keysyms.size() == 3)
        keyboard.chord({keysyms[0], keysyms[1], keysyms[2]});
    connection.roundtrip(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    return 0;
}
