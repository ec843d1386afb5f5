#pragma once

#include <cstdint>

struct wl_keyboard;
struct wl_seat;
struct xkb_context;
struct xkb_keymap;

namespace parlivo {

class WaylandConnection;

namespace wayland {

// The keymap the compositor reads the seat's keys with, as it hands it to
// every keyboard a program asks for (wl_keyboard.keymap): the user's layouts,
// variants and options. A new keymap (the user changed the layouts) replaces
// the old one as it comes.
class SeatKeymap {
public:
    // Asks for a keyboard on the first seat and waits briefly for its keymap.
    explicit SeatKeymap(WaylandConnection& connection);
    ~SeatKeymap();
    SeatKeymap(const SeatKeymap&) = delete;
    SeatKeymap& operator=(const SeatKeymap&) = delete;

    // The keymap last given; null while none came or it could not be read.
    xkb_keymap* keymap() const { return keymap_; }

private:
    static void onCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities);
    static void onKeymap(void* data, wl_keyboard* keyboard, std::uint32_t format, int fd, std::uint32_t size);

    WaylandConnection& connection_;
    xkb_context* context_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
};

} // namespace wayland
} // namespace parlivo
