#include "platform/x11/RootWindowImage.h"

#include "platform/api/Log.h"
#include "platform/x11/X11Connection.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace parlivo {

namespace {

// Bits a pixel of ZPixmap images of `depth`, from the server's formats.
int bitsPerPixel(const xcb_setup_t* setup, std::uint8_t depth)
{
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel;
    return 0;
}

} // namespace

std::optional<ScreenImage> grabRootWindow(xcb_connection_t* connection)
{
    if (!connection)
        return std::nullopt;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen->root_depth < 24 || bitsPerPixel(setup, screen->root_depth) != 32) {
        qCWarning(lcApp) << "the X server's root window has" << screen->root_depth
                         << "bit colours; no screen image in that format";
        return std::nullopt;
    }
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
            screen->height_in_pixels, ~0U),
        &error));
    if (!reply) {
        qCWarning(lcApp) << "the X server gave no image of the root window, error" << (error ? error->error_code : 0);
        std::free(error);
        return std::nullopt;
    }
    ScreenImage image;
    image.width = screen->width_in_pixels;
    image.height = screen->height_in_pixels;
    image.bytesPerLine = image.width * 4;
    const auto length = static_cast<std::size_t>(xcb_get_image_data_length(reply.get()));
    if (length < static_cast<std::size_t>(image.bytesPerLine) * static_cast<std::size_t>(image.height))
        return std::nullopt;
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    image.pixels.assign(
        data, data + static_cast<std::size_t>(image.bytesPerLine) * static_cast<std::size_t>(image.height));
    const bool swapped
        = (setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST) != (std::endian::native == std::endian::big);
    // The server's padding byte is no alpha: every pixel opaque, in the machine's order.
    for (std::size_t at = 0; at + 4 <= image.pixels.size(); at += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &image.pixels[at], 4);
        if (swapped)
            pixel = __builtin_bswap32(pixel);
        pixel |= 0xff000000U;
        std::memcpy(&image.pixels[at], &pixel, 4);
    }
    return image;
}

ScreenImage cropScreenImage(const ScreenImage& image, int x, int y, int width, int height)
{
    const int left = std::clamp(x, 0, image.width);
    const int top = std::clamp(y, 0, image.height);
    const int right = std::clamp(x + width, left, image.width);
    const int bottom = std::clamp(y + height, top, image.height);
    ScreenImage part;
    part.devicePixelRatio = image.devicePixelRatio;
    part.width = right - left;
    part.height = bottom - top;
    part.bytesPerLine = part.width * 4;
    const auto line = static_cast<std::size_t>(part.bytesPerLine);
    const auto sourceLine = static_cast<std::size_t>(image.bytesPerLine);
    part.pixels.resize(line * static_cast<std::size_t>(part.height));
    for (std::size_t row = 0; row < static_cast<std::size_t>(part.height); ++row)
        std::memcpy(&part.pixels[row * line],
            &image.pixels[(static_cast<std::size_t>(top) + row) * sourceLine + static_cast<std::size_t>(left) * 4],
            line);
    return part;
}

} // namespace parlivo
