#pragma once

#include "platform/wayland/common/OverlayShell.h"

#include <QPoint>

#include <chrono>
#include <cstdint>
#include <optional>

struct wl_buffer;

namespace parlivo {

class WaylandConnection;

namespace wayland {

// Where the pointer is. Wayland tells a client the pointer's position only
// over the client's own surfaces, so for an instant there is one: a
// see-through, full-screen surface on the overlay layer of every output
// (wlroots' layer shell, which KWin offers too), taking no keyboard. The
// compositor says where the pointer entered it, on which output; the
// surfaces go again at once. On sway this takes well under a millisecond.
//
// Needs the layer shell, xdg-output (where each output is), the viewporter,
// shared memory and a seat with a pointer; without one of them, or when the
// compositor says nothing in time, there is no position.
class PointerProbe {
public:
    explicit PointerProbe(WaylandConnection& connection);
    ~PointerProbe();
    PointerProbe(const PointerProbe&) = delete;
    PointerProbe& operator=(const PointerProbe&) = delete;

    // False when the compositor lacks one of the protocols the probe needs.
    bool available() const;

    // The pointer's position in the compositor's logical coordinates, which
    // are Qt's screen coordinates on Wayland. Nothing when the probe is not
    // available, the seat has no pointer, or the compositor did not say
    // within `bound`; each of those is in the log.
    std::optional<QPoint> locate(std::chrono::milliseconds bound = std::chrono::milliseconds(50));

private:
    struct Round;

    wl_buffer* seeThroughPixel();

    WaylandConnection& connection_;
    OverlayShell shell_;
    wl_buffer* pixel_ = nullptr;
    bool saidNoPointer_ = false;
};

} // namespace wayland
} // namespace parlivo
