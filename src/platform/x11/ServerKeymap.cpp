#include "platform/x11/ServerKeymap.h"

#include "platform/x11/X11Connection.h"

#include <xcb/xcb_keysyms.h>

namespace parlivo {

x11::Keymap serverKeymap()
{
    x11::Keymap keymap{};
    xcb_connection_t* connection = qtX11Connection();
    if (!connection)
        return keymap;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
    if (!symbols)
        return keymap;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Column 0 of the core keymap is the first group's unshifted level.
    for (unsigned keycode = setup->min_keycode; keycode <= setup->max_keycode; ++keycode)
        keymap[keycode] = xcb_key_symbols_get_keysym(symbols, static_cast<xcb_keycode_t>(keycode), 0);
    xcb_key_symbols_free(symbols);
    return keymap;
}

} // namespace parlivo
