#include "platform/wayland/common/OverlayShell.h"

#include "platform/wayland/common/LayerShellProtocol.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "viewporter-client.h"
#include "xdg-output-unstable-v1-client.h"

#include <wayland-client.h>

namespace parlivo::wayland {

namespace {

template <typename Proxy> std::uint32_t versionOf(Proxy* proxy)
{
    return wl_proxy_get_version(reinterpret_cast<wl_proxy*>(proxy));
}

} // namespace

const std::uint32_t OverlayShell::allEdges = ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM
    | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT;

OverlayShell::OverlayShell(WaylandConnection& connection)
    : connection_(connection)
{
    const bool offered = connection_.offeredVersion(zwlr_layer_shell_v1_interface) > 0
        && connection_.offeredVersion(zxdg_output_manager_v1_interface) > 0
        && connection_.offeredVersion(wp_viewporter_interface) > 0
        && connection_.offeredVersion(wl_compositor_interface) > 0 && connection_.offeredVersion(wl_shm_interface) > 0;
    if (!offered)
        return;
    compositor_ = static_cast<wl_compositor*>(connection_.bind(wl_compositor_interface, 4));
    shm_ = static_cast<wl_shm*>(connection_.bind(wl_shm_interface, 1));
    viewporter_ = static_cast<wp_viewporter*>(connection_.bind(wp_viewporter_interface, 1));
    layerShell_ = static_cast<zwlr_layer_shell_v1*>(connection_.bind(zwlr_layer_shell_v1_interface, 4));
    // Version 1 still ends each output's description with its own done.
    outputManager_ = static_cast<zxdg_output_manager_v1*>(connection_.bind(zxdg_output_manager_v1_interface, 1));
}

OverlayShell::~OverlayShell()
{
    if (outputManager_)
        zxdg_output_manager_v1_destroy(outputManager_);
    if (layerShell_) {
        if (versionOf(layerShell_) >= ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION)
            zwlr_layer_shell_v1_destroy(layerShell_);
        else
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layerShell_));
    }
    if (viewporter_)
        wp_viewporter_destroy(viewporter_);
    if (shm_)
        wl_shm_destroy(shm_);
    if (compositor_)
        wl_compositor_destroy(compositor_);
    connection_.flush();
}

std::uint32_t OverlayShell::layerShellVersion() const
{
    return layerShell_ ? versionOf(layerShell_) : 0;
}

void OverlayShell::release(wl_output* output)
{
    if (versionOf(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(output);
    else
        wl_output_destroy(output);
}

void OverlayShell::release(wl_pointer* pointer)
{
    if (versionOf(pointer) >= WL_POINTER_RELEASE_SINCE_VERSION)
        wl_pointer_release(pointer);
    else
        wl_pointer_destroy(pointer);
}

void OverlayShell::release(wl_keyboard* keyboard)
{
    if (versionOf(keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
        wl_keyboard_release(keyboard);
    else
        wl_keyboard_destroy(keyboard);
}

void OverlayShell::destroy(wl_surface* surface, wp_viewport* viewport, zwlr_layer_surface_v1* layer)
{
    if (viewport)
        wp_viewport_destroy(viewport);
    if (layer)
        zwlr_layer_surface_v1_destroy(layer);
    if (surface)
        wl_surface_destroy(surface);
}

} // namespace parlivo::wayland
