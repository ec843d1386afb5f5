#pragma once

#include <memory>

struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;

namespace parlivo {
class WaylandConnection;
}

namespace parlivo::test {

// A pointer on the seat of a headless compositor, which has none of its own:
// with it the seat can point, and `swaymsg seat - cursor set X Y` moves it.
// It sends no motion itself; it stays while this object does.
class VirtualPointer {
public:
    VirtualPointer();
    ~VirtualPointer();
    VirtualPointer(const VirtualPointer&) = delete;
    VirtualPointer& operator=(const VirtualPointer&) = delete;

    // False when the compositor offers no virtual pointers.
    bool available() const { return pointer_ != nullptr; }

private:
    std::unique_ptr<WaylandConnection> connection_;
    zwlr_virtual_pointer_manager_v1* manager_ = nullptr;
    zwlr_virtual_pointer_v1* pointer_ = nullptr;
};

} // namespace parlivo::test
