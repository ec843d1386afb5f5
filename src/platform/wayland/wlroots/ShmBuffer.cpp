#include "platform/wayland/wlroots/ShmBuffer.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <limits>

namespace parlivo::wayland {

std::unique_ptr<ShmBuffer> ShmBuffer::create(wl_shm* shm, int width, int height, int bytesPerLine, std::uint32_t format)
{
    if (width <= 0 || height <= 0 || bytesPerLine < width * 4)
        return nullptr;
    const auto size = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height);
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return nullptr;
    const int fd = ::memfd_create("parlivo-screen", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    std::unique_ptr<ShmBuffer> made(new ShmBuffer);
    if (::ftruncate(fd, static_cast<off_t>(size)) == 0) {
        void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (memory != MAP_FAILED) {
            made->memory_ = memory;
            made->size_ = size;
            wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(size));
            made->buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, bytesPerLine, format);
            wl_shm_pool_destroy(pool);
        }
    }
    ::close(fd);
    if (!made->buffer_)
        return nullptr;
    made->width_ = width;
    made->height_ = height;
    made->bytesPerLine_ = bytesPerLine;
    static const wl_buffer_listener listener{
        .release = [](void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy = false; },
    };
    wl_buffer_add_listener(made->buffer_, &listener, made.get());
    return made;
}

ShmBuffer::~ShmBuffer()
{
    if (buffer_)
        wl_buffer_destroy(buffer_);
    if (memory_)
        ::munmap(memory_, size_);
}

QImage ShmBuffer::image(QImage::Format format) const
{
    return QImage(static_cast<uchar*>(memory_), width_, height_, bytesPerLine_, format);
}

} // namespace parlivo::wayland
