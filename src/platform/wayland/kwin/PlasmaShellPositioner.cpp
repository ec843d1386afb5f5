#include "platform/wayland/kwin/PlasmaShellPositioner.h"

#include "platform/api/Log.h"
#include "platform/wayland/common/PointerProbe.h"

#include "plasma-shell-client.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace parlivo::wayland {

namespace {

// set_position and set_skip_* have been there since version 5.
constexpr std::uint32_t newestKnownVersion = 8;

struct Found {
    std::uint32_t name = 0;
    std::uint32_t version = 0;
};

} // namespace

// The window placed last and its Plasma surface, which goes just before the
// window's own surface does.
struct PlasmaShellPositioner::Placed final : QObject {
    org_kde_plasma_surface* surface;
    QPointer<QWindow> window;

    Placed(org_kde_plasma_surface* plasma, QWindow& placed)
        : surface(plasma)
        , window(&placed)
    {
        placed.installEventFilter(this);
    }
    ~Placed() override
    {
        if (window)
            window->removeEventFilter(this);
        release();
    }
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;

    void release()
    {
        if (surface)
            org_kde_plasma_surface_destroy(surface);
        surface = nullptr;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            release();
        return false;
    }
};

PlasmaShellPositioner::PlasmaShellPositioner(PointerProbe& probe)
    : probe_(probe)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    auto* native = QGuiApplication::platformNativeInterface();
    display_ = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display_) {
        qCWarning(lcApp) << "Qt's Wayland connection is out of reach: KWin places the card";
        return;
    }
    queue_ = wl_display_create_queue(display_);
    wrapper_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper_), queue_);
    registry_ = wl_display_get_registry(wrapper_);
    Found found;
    static const wl_registry_listener listener{
        .global =
            [](void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version) {
                if (std::strcmp(interface, org_kde_plasma_shell_interface.name) == 0)
                    *static_cast<Found*>(data) = {name, version};
            },
        .global_remove = [](void*, wl_registry*, std::uint32_t) {},
    };
    wl_registry_add_listener(registry_, &listener, &found);
    wl_display_roundtrip_queue(display_, queue_);
    // Nothing else from the registry: it comes to this queue, which only we
    // dispatch, and only here.
    if (found.name == 0) {
        qCWarning(lcApp) << "KWin offers no Plasma shell: it places the card";
        return;
    }
    shell_ = static_cast<org_kde_plasma_shell*>(wl_registry_bind(
        registry_, found.name, &org_kde_plasma_shell_interface, std::min(found.version, newestKnownVersion)));
}

PlasmaShellPositioner::~PlasmaShellPositioner()
{
    placed_.reset();
    if (shell_)
        org_kde_plasma_shell_destroy(shell_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (wrapper_)
        wl_proxy_wrapper_destroy(wrapper_);
    if (queue_)
        wl_event_queue_destroy(queue_);
}

std::optional<QPoint> PlasmaShellPositioner::pointerPosition()
{
    // Without the shell the position would place nothing.
    if (!shell_)
        return std::nullopt;
    return probe_.locate();
}

void PlasmaShellPositioner::placeWhenShown(QWindow& window, QPoint topLeft)
{
    if (!shell_)
        return;
    auto* native = QGuiApplication::platformNativeInterface();
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window));
    if (!surface) {
        qCWarning(lcApp) << "The card has no Wayland surface yet: KWin places it";
        return;
    }
    // One window at a time: the card shown before is gone or going. The
    // proxy is made through the shell and so lives on our queue.
    placed_.reset();
    placed_ = std::make_unique<Placed>(org_kde_plasma_shell_get_surface(shell_, surface), window);
    org_kde_plasma_surface_set_position(placed_->surface, topLeft.x(), topLeft.y());
    wl_display_flush(display_);
}

} // namespace parlivo::wayland
