#include "platform/wayland/kwin/SeatKeymap.h"

#include "platform/api/Log.h"
#include "platform/wayland/common/WaylandConnection.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>

namespace parlivo::wayland {

SeatKeymap::SeatKeymap(WaylandConnection& connection)
    : connection_(connection)
{
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // A seat of our own: its listener is ours alone.
    seat_ = static_cast<wl_seat*>(connection_.bind(wl_seat_interface, 1));
    if (!context_ || !seat_)
        return;
    static const wl_seat_listener listener{
        .capabilities = &SeatKeymap::onCapabilities,
        .name = [](void*, wl_seat*, const char*) {},
    };
    wl_seat_add_listener(seat_, &listener, this);
    // The capabilities, then the keymap of the keyboard they let us ask for.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    connection_.roundtrip(deadline);
    if (keyboard_)
        connection_.roundtrip(deadline);
}

SeatKeymap::~SeatKeymap()
{
    if (keyboard_)
        wl_keyboard_destroy(keyboard_);
    if (seat_)
        wl_seat_destroy(seat_);
    connection_.flush();
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

void SeatKeymap::onCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities)
{
    auto* self = static_cast<SeatKeymap*>(data);
    if (self->keyboard_ || !(capabilities & WL_SEAT_CAPABILITY_KEYBOARD))
        return;
    static const wl_keyboard_listener listener{
        .keymap = &SeatKeymap::onKeymap,
        .enter = [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {},
        .leave = [](void*, wl_keyboard*, std::uint32_t, wl_surface*) {},
        .key = [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
        .modifiers
        = [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
        .repeat_info = [](void*, wl_keyboard*, std::int32_t, std::int32_t) {},
    };
    self->keyboard_ = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(self->keyboard_, &listener, self);
}

void SeatKeymap::onKeymap(void* data, wl_keyboard*, std::uint32_t format, int fd, std::uint32_t size)
{
    auto* self = static_cast<SeatKeymap*>(data);
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || size == 0) {
        ::close(fd);
        return;
    }
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED) {
        qCWarning(lcFocus) << "The compositor's keymap could not be mapped";
        return;
    }
    // The text ends with a NUL within `size`.
    xkb_keymap* keymap = xkb_keymap_new_from_buffer(self->context_, static_cast<const char*>(mapped), size - 1,
        XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    ::munmap(mapped, size);
    if (!keymap) {
        qCWarning(lcFocus) << "The compositor's keymap could not be read";
        return;
    }
    xkb_keymap_unref(self->keymap_);
    self->keymap_ = keymap;
}

} // namespace parlivo::wayland
