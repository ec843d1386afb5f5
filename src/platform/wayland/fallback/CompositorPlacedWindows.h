#pragma once

#include "platform/api/WindowPositioner.h"

namespace parlivo::wayland {

// Windows where the compositor puts them, on compositors that let a program
// place none of its own (mutter, and the wlroots ones without sway's IPC):
// asking where the pointer is would be of no use there.
class CompositorPlacedWindows final : public WindowPositioner {
public:
    std::optional<QPoint> pointerPosition() override { return std::nullopt; }
    void placeWhenShown(QWindow&, QPoint) override { }
};

} // namespace parlivo::wayland
