#include "platform/wayland/common/VirtualKeyboardPermission.h"

#include "platform/wayland/common/KeyTyper.h"

namespace parlivo {

VirtualKeyboardPermission::VirtualKeyboardPermission(const wayland::KeyTyper& keyboard, EventGate gate)
    : keyboard_(keyboard)
    , gate_(gate)
{
}

bool VirtualKeyboardPermission::preflightPostEventAccess()
{
    return keyboard_.available();
}

bool VirtualKeyboardPermission::requestPostEventAccess()
{
    return keyboard_.available();
}

} // namespace parlivo
