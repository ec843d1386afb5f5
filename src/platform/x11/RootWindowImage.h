#pragma once

#include "platform/api/TextRecognizer.h"

#include <xcb/xcb.h>

#include <optional>

namespace parlivo {

// The whole root window as the X server holds it, in device pixels, or
// nothing when the server gives no image in a format of 32 bits a pixel
// (a 16-bit or paletted display).
std::optional<ScreenImage> grabRootWindow(xcb_connection_t* connection);

// The part of `image` from (x, y), `width` by `height` device pixels, cut to
// the image; an empty picture when nothing of it lies inside.
ScreenImage cropScreenImage(const ScreenImage& image, int x, int y, int width, int height);

} // namespace parlivo
