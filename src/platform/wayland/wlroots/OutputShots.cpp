#include "platform/wayland/wlroots/OutputShots.h"

#include "platform/api/Log.h"
#include "platform/wayland/common/OverlayShell.h"
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/wlroots/ShmBuffer.h"

#include "wlr-screencopy-unstable-v1-client.h"
#include "xdg-output-unstable-v1-client.h"

#include <wayland-client.h>

#include <QTransform>

#include <algorithm>

namespace parlivo::wayland {

namespace {

// The shared-memory formats a screen copy may come in that a QImage reads
// as it is; the rest are refused.
QImage::Format imageFormat(std::uint32_t format)
{
    switch (format) {
    case WL_SHM_FORMAT_XRGB8888:
        return QImage::Format_RGB32;
    case WL_SHM_FORMAT_ARGB8888:
        return QImage::Format_ARGB32;
    case WL_SHM_FORMAT_XBGR8888:
        return QImage::Format_RGBX8888;
    case WL_SHM_FORMAT_ABGR8888:
        return QImage::Format_RGBA8888;
    default:
        return QImage::Format_Invalid;
    }
}

} // namespace

OutputShots::OutputShots(WaylandConnection& connection, wl_shm* shm, zwlr_screencopy_manager_v1* screencopy,
    zxdg_output_manager_v1* outputManager, std::function<void(bool)> done)
    : shm_(shm)
    , done_(std::move(done))
{
    static const wl_output_listener outputListener{
        .geometry
        = [](void* data, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char*,
              const char*, std::int32_t transform) { static_cast<Output*>(data)->transform = transform; },
        .mode = [](void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {},
        .done = [](void*, wl_output*) {},
        .scale = [](void*, wl_output*, std::int32_t) {},
        .name = [](void*, wl_output*, const char*) {},
        .description = [](void*, wl_output*, const char*) {},
    };
    static const zxdg_output_v1_listener placeListener{
        .logical_position = [](void* data, zxdg_output_v1*, std::int32_t x,
                                std::int32_t y) { static_cast<Output*>(data)->place.moveTo(x, y); },
        .logical_size =
            [](void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
                static_cast<Output*>(data)->place.setSize({width, height});
            },
        .done =
            [](void* data, zxdg_output_v1*) {
                auto* output = static_cast<Output*>(data);
                output->placed = true;
                output->owner->settle();
            },
        .name = [](void*, zxdg_output_v1*, const char*) {},
        .description = [](void*, zxdg_output_v1*, const char*) {},
    };
    static const zwlr_screencopy_frame_v1_listener frameListener{
        .buffer = &OutputShots::onBuffer,
        .flags
        = [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t flags) { static_cast<Output*>(data)->flags = flags; },
        .ready = &OutputShots::onReady,
        .failed = &OutputShots::onFailed,
    };
    for (void* proxy : connection.bindEach(wl_output_interface, 3)) {
        auto output = std::make_unique<Output>();
        output->owner = this;
        output->output = static_cast<wl_output*>(proxy);
        wl_output_add_listener(output->output, &outputListener, output.get());
        output->description = zxdg_output_manager_v1_get_xdg_output(outputManager, output->output);
        zxdg_output_v1_add_listener(output->description, &placeListener, output.get());
        // Without the pointer: it would stand in the middle of the picture.
        output->frame = zwlr_screencopy_manager_v1_capture_output(screencopy, 0, output->output);
        zwlr_screencopy_frame_v1_add_listener(output->frame, &frameListener, output.get());
        outputs_.push_back(std::move(output));
    }
    connection.flush();
}

OutputShots::~OutputShots()
{
    for (const auto& output : outputs_) {
        if (output->frame)
            zwlr_screencopy_frame_v1_destroy(output->frame);
        output->copy.reset();
        if (output->description)
            zxdg_output_v1_destroy(output->description);
        OverlayShell::release(output->output);
    }
}

void OutputShots::onBuffer(void* data, zwlr_screencopy_frame_v1* frame, std::uint32_t format, std::uint32_t width,
    std::uint32_t height, std::uint32_t stride)
{
    auto* output = static_cast<Output*>(data);
    output->copyFormat = imageFormat(format);
    if (output->copyFormat != QImage::Format_Invalid && width <= 1u << 15 && height <= 1u << 15 && stride <= 1u << 17)
        output->copy = ShmBuffer::create(
            output->owner->shm_, static_cast<int>(width), static_cast<int>(height), static_cast<int>(stride), format);
    if (!output->copy) {
        qCWarning(lcApp) << "The compositor offers a screen copy of" << width << "x" << height << "in format" << Qt::hex
                         << format << "which Parlivo cannot take";
        onFailed(data, frame);
        return;
    }
    zwlr_screencopy_frame_v1_copy(frame, output->copy->buffer());
}

void OutputShots::onReady(void* data, zwlr_screencopy_frame_v1* frame, std::uint32_t, std::uint32_t, std::uint32_t)
{
    auto* output = static_cast<Output*>(data);
    zwlr_screencopy_frame_v1_destroy(frame);
    output->frame = nullptr;
    // A deep copy, which a conversion to the format it already has is not:
    // the shared memory goes with the buffer.
    const QImage shared = output->copy->image(output->copyFormat);
    const QImage copy
        = shared.format() == QImage::Format_RGB32 ? shared.copy() : shared.convertToFormat(QImage::Format_RGB32);
    output->copy.reset();
    output->picture = upright(copy, output->transform, output->flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT);
    output->owner->settle();
}

void OutputShots::onFailed(void* data, zwlr_screencopy_frame_v1* frame)
{
    auto* output = static_cast<Output*>(data);
    zwlr_screencopy_frame_v1_destroy(frame);
    output->frame = nullptr;
    output->copy.reset();
    output->failed = true;
    output->owner->settle();
}

void OutputShots::settle()
{
    if (!done_)
        return;
    const bool failed = outputs_.empty()
        || std::any_of(outputs_.begin(), outputs_.end(), [](const auto& output) { return output->failed; });
    const bool complete = std::all_of(
        outputs_.begin(), outputs_.end(), [](const auto& output) { return output->placed && output->pictured(); });
    if (!failed && !complete)
        return;
    // Once only; `done` may end the shots.
    auto done = std::move(done_);
    done_ = nullptr;
    done(complete && !failed);
}

QImage OutputShots::upright(const QImage& copy, std::int32_t transform, bool topDown)
{
    QImage picture = topDown ? copy.mirrored(false, true) : copy;
    // The framebuffer holds the picture turned counter-clockwise by the
    // transform's quarter turns, after a flip left to right for the flipped ones.
    const int quarterTurns = transform & 3;
    if (quarterTurns)
        picture = picture.transformed(QTransform().rotate(90.0 * quarterTurns));
    if (transform & WL_OUTPUT_TRANSFORM_FLIPPED)
        picture = picture.mirrored(true, false);
    return picture;
}

} // namespace parlivo::wayland
