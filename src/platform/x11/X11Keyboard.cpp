#include "platform/x11/X11Keyboard.h"

#include "platform/x11/X11Connection.h"

#include <algorithm>

namespace parlivo {

X11Keyboard::X11Keyboard(xcb_connection_t* connection)
{
    // All three requests go out before the first answer is awaited: one round trip.
    symbols_ = xcb_key_symbols_alloc(connection);
    const auto keymapCookie = xcb_query_keymap(connection);
    const auto modifiersCookie = xcb_get_modifier_mapping(connection);
    XcbReply<xcb_query_keymap_reply_t> keymap(xcb_query_keymap_reply(connection, keymapCookie, nullptr));
    XcbReply<xcb_get_modifier_mapping_reply_t> modifiers(
        xcb_get_modifier_mapping_reply(connection, modifiersCookie, nullptr));
    // The key symbols ask for the keyboard mapping at once but collect the
    // answer only on their first look-up; freed unused, they would leave it
    // queued in the connection for good, some 10 KB each time.
    if (symbols_)
        xcb_key_symbols_get_keysym(symbols_, xcb_get_setup(connection)->min_keycode, 0);
    if (!keymap || !modifiers || !symbols_)
        return;
    std::copy(std::begin(keymap->keys), std::end(keymap->keys), down_.begin());
    keysPerRow_ = modifiers->keycodes_per_modifier;
    const auto* codes = xcb_get_modifier_mapping_keycodes(modifiers.get());
    modifierKeys_.assign(codes, codes + xcb_get_modifier_mapping_keycodes_length(modifiers.get()));
    const auto* setup = xcb_get_setup(connection);
    minKey_ = setup->min_keycode;
    maxKey_ = setup->max_keycode;
    valid_ = true;
}

X11Keyboard::~X11Keyboard()
{
    if (symbols_)
        xcb_key_symbols_free(symbols_);
}

std::vector<xcb_keycode_t> X11Keyboard::heldKeys() const
{
    std::vector<xcb_keycode_t> held;
    for (unsigned key = 0; key < 256; ++key) {
        if (down_[key / 8] & (1u << (key % 8)))
            held.push_back(static_cast<xcb_keycode_t>(key));
    }
    return held;
}

X11Keyboard::Row X11Keyboard::rowOf(xcb_keycode_t key) const
{
    for (std::size_t i = 0; i < modifierKeys_.size(); ++i) {
        if (modifierKeys_[i] == key)
            return static_cast<Row>(i / keysPerRow_);
    }
    return NoRow;
}

bool X11Keyboard::rowCarries(Row row, std::initializer_list<xcb_keysym_t> keysyms) const
{
    for (std::size_t i = 0; i < keysPerRow_; ++i) {
        const auto key = modifierKeys_[static_cast<std::size_t>(row) * keysPerRow_ + i];
        if (key == 0)
            continue;
        for (auto keysym : keysyms) {
            if (firstGroupCarries(key, keysym))
                return true;
        }
    }
    return false;
}

std::optional<xcb_keycode_t> X11Keyboard::keyFor(xcb_keysym_t keysym) const
{
    if (!valid_)
        return std::nullopt;
    for (int key = minKey_; key <= maxKey_; ++key) {
        if (firstGroupCarries(static_cast<xcb_keycode_t>(key), keysym))
            return static_cast<xcb_keycode_t>(key);
    }
    return std::nullopt;
}

bool X11Keyboard::firstGroupCarries(xcb_keycode_t key, xcb_keysym_t keysym) const
{
    return xcb_key_symbols_get_keysym(symbols_, key, 0) == keysym
        || xcb_key_symbols_get_keysym(symbols_, key, 1) == keysym;
}

} // namespace parlivo
