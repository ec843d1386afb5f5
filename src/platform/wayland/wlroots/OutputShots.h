#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct wl_output;
struct wl_shm;
struct zwlr_screencopy_frame_v1;
struct zwlr_screencopy_manager_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace parlivo {

class WaylandConnection;

namespace wayland {

class ShmBuffer;

// A picture of every output there is, taken at once through wlroots' screen
// copy at each output's own resolution, turned the way the user sees it, with
// where the output lies among the others.
class OutputShots {
public:
    struct Output {
        wl_output* output = nullptr; // held by the shots
        QRect place; // in the compositor's logical coordinates, Qt's screen coordinates
        QImage picture; // device pixels, upright, RGB32

        // The taking; nothing outside needs it.
        OutputShots* owner = nullptr;
        zxdg_output_v1* description = nullptr;
        zwlr_screencopy_frame_v1* frame = nullptr;
        std::unique_ptr<ShmBuffer> copy;
        QImage::Format copyFormat = QImage::Format_Invalid;
        std::int32_t transform = 0;
        std::uint32_t flags = 0;
        bool placed = false;
        bool failed = false;
        bool pictured() const { return !picture.isNull(); }
    };

    // `done` runs once from the connection's events: true when every output
    // is pictured and placed, false when the compositor refused one.
    OutputShots(WaylandConnection& connection, wl_shm* shm, zwlr_screencopy_manager_v1* screencopy,
        zxdg_output_manager_v1* outputManager, std::function<void(bool)> done);
    ~OutputShots();
    OutputShots(const OutputShots&) = delete;
    OutputShots& operator=(const OutputShots&) = delete;

    const std::vector<std::unique_ptr<Output>>& outputs() const { return outputs_; }

    // A copy as the output's framebuffer holds it, turned upright: undoes the
    // output's transform (a wl_output transform) and a flip top to bottom.
    static QImage upright(const QImage& copy, std::int32_t transform, bool topDown);

private:
    static void onBuffer(void* data, zwlr_screencopy_frame_v1* frame, std::uint32_t format, std::uint32_t width,
        std::uint32_t height, std::uint32_t stride);
    static void onReady(void* data, zwlr_screencopy_frame_v1* frame, std::uint32_t, std::uint32_t, std::uint32_t);
    static void onFailed(void* data, zwlr_screencopy_frame_v1* frame);
    void settle();

    wl_shm* shm_;
    std::function<void(bool)> done_;
    std::vector<std::unique_ptr<Output>> outputs_; // the listeners hold their addresses
};

} // namespace wayland
} // namespace parlivo
