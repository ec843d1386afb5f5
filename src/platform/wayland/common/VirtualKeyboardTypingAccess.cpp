#include "platform/wayland/common/VirtualKeyboardTypingAccess.h"

#include "platform/wayland/common/KeyTyper.h"

namespace parlivo {

VirtualKeyboardTypingAccess::VirtualKeyboardTypingAccess(const wayland::KeyTyper& keyboard, EventGate gate)
    : keyboard_(keyboard)
    , gate_(gate)
{
}

bool VirtualKeyboardTypingAccess::canSendKeys()
{
    return keyboard_.available();
}

bool VirtualKeyboardTypingAccess::askToSendKeys()
{
    return keyboard_.available();
}

} // namespace parlivo
