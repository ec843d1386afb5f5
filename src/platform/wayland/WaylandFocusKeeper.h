#pragma once

#include "platform/FocusKeeper.h"

#include <cstdint>
#include <optional>

namespace parlivo {

namespace wayland {
class ForeignToplevels;
}

// Keeps the keyboard of the window the user works in through the
// foreign-toplevel list: the active window is remembered, and given the
// keyboard back by activating it and waiting until the compositor says it is
// active. Where the compositor lists no windows nothing is remembered and
// nothing is given back.
class WaylandFocusKeeper final : public FocusKeeper {
public:
    explicit WaylandFocusKeeper(wayland::ForeignToplevels& windows);

    void remember() override;
    bool restore() override;
    bool restoreIfDropped() override;

private:
    wayland::ForeignToplevels& windows_;
    std::optional<std::uint64_t> remembered_;
};

} // namespace parlivo
