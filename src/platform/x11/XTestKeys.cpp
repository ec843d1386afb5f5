#include "platform/x11/XTestKeys.h"

#include "platform/x11/X11Keyboard.h"

#include <X11/keysym.h>
#include <xcb/xtest.h>

#include <vector>

namespace parlivo {

XTestKeys::XTestKeys(xcb_connection_t* connection, const X11Keyboard& keyboard)
    : connection_(connection)
    , keyboard_(keyboard)
{
}

void XTestKeys::releaseHeldKeys()
{
    for (auto key : keyboard_.heldKeys()) {
        const auto row = keyboard_.rowOf(key);
        if (row == X11Keyboard::LockRow || (row != X11Keyboard::NoRow && keyboard_.rowCarries(row, {XK_Num_Lock})))
            continue;
        post(XCB_KEY_RELEASE, key);
    }
    // The releases above end our grab; this ends one that began some other way.
    xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
}

void XTestKeys::chord(std::initializer_list<Key> keys)
{
    std::vector<xcb_keycode_t> codes;
    for (const auto& key : keys)
        codes.push_back(keyboard_.keyFor(key.keysym).value_or(key.position));
    for (auto code : codes)
        post(XCB_KEY_PRESS, code);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        post(XCB_KEY_RELEASE, *code);
}

void XTestKeys::post(std::uint8_t type, xcb_keycode_t key)
{
    xcb_test_fake_input(connection_, type, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
}

} // namespace parlivo
