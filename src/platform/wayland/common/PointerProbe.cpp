#include "platform/wayland/common/PointerProbe.h"

#include "platform/api/Log.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "platform/wayland/common/LayerShellProtocol.h"

#include "viewporter-client.h"
#include "xdg-output-unstable-v1-client.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace parlivo::wayland {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

// One probe's surfaces, one per output, and the pointer they listen with;
// all of it is gone with the round.
struct PointerProbe::Round {
    struct Output {
        wl_output* output = nullptr;
        zxdg_output_v1* place = nullptr;
        std::optional<QPoint> origin;
        wl_surface* surface = nullptr;
        wp_viewport* viewport = nullptr;
        zwlr_layer_surface_v1* layer = nullptr;
        std::optional<std::uint32_t> configured; // the serial to acknowledge
        int width = 0;
        int height = 0;
        bool closed = false;

        bool settled() const { return closed || (configured && origin); }
    };

    std::vector<std::unique_ptr<Output>> outputs; // the listeners hold their addresses
    wl_pointer* pointer = nullptr;
    std::optional<QPoint> entered;

    Round() = default;
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;
    ~Round()
    {
        for (const auto& output : outputs) {
            OverlayShell::destroy(output->surface, output->viewport, output->layer);
            if (output->place)
                zxdg_output_v1_destroy(output->place);
            OverlayShell::release(output->output);
        }
        if (pointer)
            OverlayShell::release(pointer);
    }

    bool settled() const
    {
        return std::all_of(outputs.begin(), outputs.end(), [](const auto& output) { return output->settled(); });
    }

    static void onPlace(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y)
    {
        static_cast<Output*>(data)->origin = QPoint(x, y);
    }

    static void onConfigure(
        void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width, std::uint32_t height)
    {
        auto* output = static_cast<Output*>(data);
        output->configured = serial;
        output->width = static_cast<int>(width);
        output->height = static_cast<int>(height);
    }

    static void onClosed(void* data, zwlr_layer_surface_v1*) { static_cast<Output*>(data)->closed = true; }

    static void onEnter(void* data, wl_pointer*, std::uint32_t, wl_surface* surface, wl_fixed_t x, wl_fixed_t y)
    {
        auto* round = static_cast<Round*>(data);
        for (const auto& output : round->outputs) {
            if (output->surface == surface && surface && output->origin) {
                const QPoint local(static_cast<int>(std::floor(wl_fixed_to_double(x))),
                    static_cast<int>(std::floor(wl_fixed_to_double(y))));
                round->entered = *output->origin + local;
            }
        }
    }
};

PointerProbe::PointerProbe(WaylandConnection& connection)
    : connection_(connection)
    , shell_(connection)
{
    if (!shell_.bound())
        qCInfo(lcApp) << "This compositor does not say where the pointer is (no layer shell, xdg-output or "
                         "viewporter): it places the card itself";
}

PointerProbe::~PointerProbe()
{
    if (pixel_)
        wl_buffer_destroy(pixel_);
}

bool PointerProbe::available() const
{
    return shell_.bound() && connection_.connected();
}

wl_buffer* PointerProbe::seeThroughPixel()
{
    if (pixel_)
        return pixel_;
    // One pixel, all zeros: transparent in ARGB; the viewport stretches it.
    const int fd = ::memfd_create("parlivo-pointer", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (::ftruncate(fd, 4) == 0) {
        wl_shm_pool* pool = wl_shm_create_pool(shell_.shm(), fd, 4);
        pixel_ = wl_shm_pool_create_buffer(pool, 0, 1, 1, 4, WL_SHM_FORMAT_ARGB8888);
        wl_shm_pool_destroy(pool);
    }
    ::close(fd);
    return pixel_;
}

std::optional<QPoint> PointerProbe::locate(std::chrono::milliseconds bound)
{
    if (!available())
        return std::nullopt;
    const auto start = Clock::now();
    const auto deadline = start + bound;
    if (!(connection_.seatCapabilities(deadline) & WL_SEAT_CAPABILITY_POINTER)) {
        if (!saidNoPointer_)
            qCInfo(lcApp) << "The seat has no pointer: the compositor places the card";
        saidNoPointer_ = true;
        return std::nullopt;
    }
    saidNoPointer_ = false;
    wl_buffer* pixel = seeThroughPixel();
    if (!pixel)
        return std::nullopt;

    static const zxdg_output_v1_listener placeListener{
        .logical_position = &Round::onPlace,
        .logical_size = [](void*, zxdg_output_v1*, std::int32_t, std::int32_t) {},
        .done = [](void*, zxdg_output_v1*) {},
        .name = [](void*, zxdg_output_v1*, const char*) {},
        .description = [](void*, zxdg_output_v1*, const char*) {},
    };
    static const zwlr_layer_surface_v1_listener layerListener{
        .configure = &Round::onConfigure,
        .closed = &Round::onClosed,
    };
    static const wl_pointer_listener pointerListener{
        .enter = &Round::onEnter,
        .leave = [](void*, wl_pointer*, std::uint32_t, wl_surface*) {},
        .motion = [](void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {},
        .button = [](void*, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
        .axis = [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
        .frame = [](void*, wl_pointer*) {},
        .axis_source = [](void*, wl_pointer*, std::uint32_t) {},
        .axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
        .axis_discrete = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
        .axis_value120 = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
    };

    std::optional<QPoint> found;
    {
        Round round;
        round.pointer = wl_seat_get_pointer(connection_.seat());
        wl_pointer_add_listener(round.pointer, &pointerListener, &round);
        for (void* proxy : connection_.bindEach(wl_output_interface, 3)) {
            auto output = std::make_unique<Round::Output>();
            output->output = static_cast<wl_output*>(proxy);
            output->place = zxdg_output_manager_v1_get_xdg_output(shell_.outputManager(), output->output);
            zxdg_output_v1_add_listener(output->place, &placeListener, output.get());
            output->surface = wl_compositor_create_surface(shell_.compositor());
            output->layer = zwlr_layer_shell_v1_get_layer_surface(shell_.layerShell(), output->surface, output->output,
                ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "parlivo-pointer");
            zwlr_layer_surface_v1_add_listener(output->layer, &layerListener, output.get());
            // The whole output, panels included; the keyboard stays where it is.
            zwlr_layer_surface_v1_set_anchor(output->layer, OverlayShell::allEdges);
            zwlr_layer_surface_v1_set_exclusive_zone(output->layer, -1);
            zwlr_layer_surface_v1_set_keyboard_interactivity(output->layer, 0);
            wl_surface_commit(output->surface);
            round.outputs.push_back(std::move(output));
        }
        if (round.outputs.empty()) {
            qCWarning(lcApp) << "The compositor lists no output: it places the card";
            return std::nullopt;
        }
        std::vector<pollfd> none;
        while (!round.settled() && connection_.connected() && Clock::now() < deadline)
            connection_.waitOnce(none, deadline);

        for (const auto& output : round.outputs) {
            if (!output->configured || output->closed || output->width <= 0 || output->height <= 0)
                continue;
            zwlr_layer_surface_v1_ack_configure(output->layer, *output->configured);
            output->viewport = wp_viewporter_get_viewport(shell_.viewporter(), output->surface);
            wp_viewport_set_destination(output->viewport, output->width, output->height);
            wl_surface_attach(output->surface, pixel, 0, 0);
            wl_surface_commit(output->surface);
        }
        while (!round.entered && connection_.connected() && Clock::now() < deadline)
            connection_.waitOnce(none, deadline);
        found = round.entered;
    }
    // The surfaces must be gone before a window of ours appears under them.
    connection_.flush();

    const auto took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (found)
        qCInfo(lcTiming, "pointer probe %.2f ms", took);
    else
        qCWarning(lcApp) << "The compositor did not say where the pointer is within" << bound.count()
                         << "ms: it places the card";
    return found;
}

} // namespace parlivo::wayland
