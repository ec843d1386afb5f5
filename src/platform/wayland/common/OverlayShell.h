#pragma once

#include <cstdint>

struct wl_compositor;
struct wl_keyboard;
struct wl_output;
struct wl_pointer;
struct wl_shm;
struct wl_surface;
struct wp_viewport;
struct wp_viewporter;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;
struct zxdg_output_manager_v1;

namespace parlivo {

class WaylandConnection;

namespace wayland {

// What a surface of our own over every output needs: wlroots' layer shell
// (KWin offers it too), xdg-output (where each output lies), the viewporter,
// surfaces and shared memory. Bound when the compositor offers all of them,
// none otherwise.
class OverlayShell {
public:
    // Every anchor: a layer surface over the whole output.
    static const std::uint32_t allEdges;

    explicit OverlayShell(WaylandConnection& connection);
    ~OverlayShell();
    OverlayShell(const OverlayShell&) = delete;
    OverlayShell& operator=(const OverlayShell&) = delete;

    // False when the compositor lacks one of them.
    bool bound() const { return layerShell_ != nullptr; }
    // The layer shell's version: 4 and later let a surface take the keyboard for itself.
    std::uint32_t layerShellVersion() const;

    wl_compositor* compositor() const { return compositor_; }
    wl_shm* shm() const { return shm_; }
    wp_viewporter* viewporter() const { return viewporter_; }
    zwlr_layer_shell_v1* layerShell() const { return layerShell_; }
    zxdg_output_manager_v1* outputManager() const { return outputManager_; }

    // Gives a proxy back the way its version allows.
    static void release(wl_output* output);
    static void release(wl_pointer* pointer);
    static void release(wl_keyboard* keyboard);
    // Ends a surface over an output: its viewport and its role, then the
    // surface itself; any of them may be null.
    static void destroy(wl_surface* surface, wp_viewport* viewport, zwlr_layer_surface_v1* layer);

private:
    WaylandConnection& connection_;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    wp_viewporter* viewporter_ = nullptr;
    zwlr_layer_shell_v1* layerShell_ = nullptr;
    zxdg_output_manager_v1* outputManager_ = nullptr;
};

} // namespace wayland
} // namespace parlivo
