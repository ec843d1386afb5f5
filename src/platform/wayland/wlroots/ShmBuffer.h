#pragma once

#include <QImage>

#include <cstdint>
#include <memory>

struct wl_buffer;
struct wl_shm;

namespace parlivo::wayland {

// A buffer in memory shared with the compositor: it fills the buffer with a
// screen copy, or shows what we drew in it. The compositor may read it until
// it says it is done, so it says whether it is still busy.
class ShmBuffer {
public:
    // Null when the memory cannot be had or the size is unusable.
    static std::unique_ptr<ShmBuffer> create(
        wl_shm* shm, int width, int height, int bytesPerLine, std::uint32_t format);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* buffer() const { return buffer_; }
    // The memory as a picture of `format`; it lives as long as the buffer.
    QImage image(QImage::Format format) const;

    // Set when it goes to the compositor; cleared when the compositor releases it.
    bool busy = false;

private:
    ShmBuffer() = default;

    wl_buffer* buffer_ = nullptr;
    void* memory_ = nullptr;
    std::size_t size_ = 0;
    int width_ = 0;
    int height_ = 0;
    int bytesPerLine_ = 0;
};

} // namespace parlivo::wayland
