#pragma once

#include "platform/EventPermission.h"

namespace parlivo {

namespace wayland {
class VirtualKeyboard;
}

// Keys may be sent where the compositor gave us a virtual keyboard; there is
// nobody to ask for more.
class VirtualKeyboardPermission final : public EventPermission {
public:
    explicit VirtualKeyboardPermission(const wayland::VirtualKeyboard& keyboard);

    bool preflightPostEventAccess() override;
    bool requestPostEventAccess() override;

private:
    const wayland::VirtualKeyboard& keyboard_;
};

} // namespace parlivo
