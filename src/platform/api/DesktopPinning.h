#pragma once

#include <cstdint>

namespace parlivo {

// Keeps one of our windows on every virtual desktop, so that switching the
// desktop never hides a window that the program still counts as shown.
class DesktopPinning {
public:
    virtual ~DesktopPinning() = default;

    // Puts the native window `window` on all desktops; call it before the
    // window is first shown. Nothing happens where the desktop has no
    // virtual desktops.
    virtual void pinToEveryDesktop(std::uintptr_t window) = 0;
};

} // namespace parlivo
