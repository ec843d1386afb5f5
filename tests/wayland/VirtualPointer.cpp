#include "VirtualPointer.h"

#include "platform/wayland/common/WaylandConnection.h"

#include "wlr-virtual-pointer-unstable-v1-client.h"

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

} // namespace parlivo::test
