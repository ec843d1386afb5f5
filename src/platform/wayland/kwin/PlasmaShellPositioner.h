#pragma once

#include "platform/api/WindowPositioner.h"

#include <memory>

struct org_kde_plasma_shell;
struct wl_display;
struct wl_event_queue;
struct wl_registry;

namespace parlivo::wayland {

class PointerProbe;

// Windows put at the pointer on KWin: the pointer from the probe, and the
// window's place given to KWin through KDE's Plasma shell protocol on the
// connection Qt draws it on (its surface belongs to that connection, not to
// ours) before it is first shown, so KWin maps it there. The protocol's
// objects live on an event queue of their own, so Qt's dispatching never
// reaches our listeners.
class PlasmaShellPositioner final : public WindowPositioner {
public:
    explicit PlasmaShellPositioner(PointerProbe& probe);
    ~PlasmaShellPositioner() override;
    PlasmaShellPositioner(const PlasmaShellPositioner&) = delete;
    PlasmaShellPositioner& operator=(const PlasmaShellPositioner&) = delete;

    // False when Qt does not draw on Wayland or KWin offers no Plasma shell.
    bool available() const { return shell_ != nullptr; }

    std::optional<QPoint> pointerPosition() override;
    // `window` must be created (it has its surface then) and not yet shown.
    void placeWhenShown(QWindow& window, QPoint topLeft) override;

private:
    struct Placed;

    PointerProbe& probe_;
    wl_display* display_ = nullptr;
    wl_event_queue* queue_ = nullptr;
    wl_display* wrapper_ = nullptr;
    wl_registry* registry_ = nullptr;
    org_kde_plasma_shell* shell_ = nullptr;
    std::unique_ptr<Placed> placed_;
};

} // namespace parlivo::wayland
