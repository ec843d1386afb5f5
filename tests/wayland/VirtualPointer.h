#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <memory>

struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;

namespace parlivo {
class WaylandConnection;
}

namespace parlivo::test {

// A pointer on the seat of a headless compositor, which has none of its own:
// with it the seat can point, and `swaymsg seat - cursor set X Y` moves it.
// sway passes no such move to a client while a button is held: a drag moves
// this pointer itself. It stays while this object does.
class VirtualPointer {
public:
    VirtualPointer();
    ~VirtualPointer();
    VirtualPointer(const VirtualPointer&) = delete;
    VirtualPointer& operator=(const VirtualPointer&) = delete;

    // False when the compositor offers no virtual pointers.
    bool available() const { return pointer_ != nullptr; }

    // Moves it to `at` in the compositor's logical coordinates; `layout` is
    // the box around every output, which an absolute move spans.
    void moveTo(QPoint at, const QRect& layout);
    // Presses or releases the left button.
    void leftButton(bool down);

private:
    std::unique_ptr<WaylandConnection> connection_;
    zwlr_virtual_pointer_manager_v1* manager_ = nullptr;
    zwlr_virtual_pointer_v1* pointer_ = nullptr;
    std::uint32_t time_ = 0;
};

} // namespace parlivo::test
