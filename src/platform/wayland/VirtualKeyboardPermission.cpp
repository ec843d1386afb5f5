#include "platform/wayland/VirtualKeyboardPermission.h"

#include "platform/wayland/VirtualKeyboard.h"

namespace parlivo {

VirtualKeyboardPermission::VirtualKeyboardPermission(const wayland::VirtualKeyboard& keyboard)
    : keyboard_(keyboard)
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
