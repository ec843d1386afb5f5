#pragma once

#include "platform/api/FocusKeeper.h"

#include <cstdint>
#include <optional>

namespace parlivo {

namespace wayland {
class WindowList;
}

// Keeps the keyboard of the window the user works in through the
// compositor's window list: the active window is remembered, and given the
// keyboard back by activating it and waiting until the compositor says it is
// active. Where the compositor lists no windows nothing is remembered and
// nothing is given back.
class WaylandFocusKeeper final : public FocusKeeper {
public:
    explicit WaylandFocusKeeper(wayland::WindowList& windows);

    void remember() override;
    bool restore() override;
    bool restoreIfDropped() override;

private:
    wayland::WindowList& windows_;
    std::optional<std::uint64_t> remembered_;
};

} // namespace parlivo
