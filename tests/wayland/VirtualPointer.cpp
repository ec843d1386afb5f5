#include "VirtualPointer.h"

#include "platform/wayland/common/WaylandConnection.h"

#include "wlr-virtual-pointer-unstable-v1-client.h"

#include <linux/input-event-codes.h>

#include <chrono>

namespace parlivo::test {

VirtualPointer::VirtualPointer()
    : connection_(std::make_unique<WaylandConnection>())
{
    manager_ = static_cast<zwlr_virtual_pointer_manager_v1*>(
        connection_->bind(zwlr_virtual_pointer_manager_v1_interface, 1));
    if (!manager_ || !connection_->seat())
        return;
    pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager_, connection_->seat());
    connection_->roundtrip(std::chrono::steady_clock::now() + std::chrono::seconds(1));
}

VirtualPointer::~VirtualPointer()
{
    if (pointer_)
        zwlr_virtual_pointer_v1_destroy(pointer_);
    if (manager_)
        zwlr_virtual_pointer_manager_v1_destroy(manager_);
    connection_->roundtrip(std::chrono::steady_clock::now() + std::chrono::seconds(1));
}

void VirtualPointer::moveTo(QPoint at, const QRect& layout)
{
    const QPoint inside = at - layout.topLeft();
    zwlr_virtual_pointer_v1_motion_absolute(pointer_, ++time_, static_cast<std::uint32_t>(inside.x()),
        static_cast<std::uint32_t>(inside.y()), static_cast<std::uint32_t>(layout.width()),
        static_cast<std::uint32_t>(layout.height()));
    zwlr_virtual_pointer_v1_frame(pointer_);
    connection_->roundtrip(std::chrono::steady_clock::now() + std::chrono::seconds(1));
}

void VirtualPointer::leftButton(bool down)
{
    zwlr_virtual_pointer_v1_button(
        pointer_, ++time_, BTN_LEFT, down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer_);
    connection_->roundtrip(std::chrono::steady_clock::now() + std::chrono::seconds(1));
}

} // namespace parlivo::test
