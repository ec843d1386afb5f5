#include "platform/x11/X11ModifierState.h"

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Keyboard.h"
#include "platform/x11/XInputKeyReleases.h"

#include <X11/keysym.h>

namespace parlivo {
namespace {

KeyModifiers modifierOfRow(const X11Keyboard& keyboard, X11Keyboard::Row row)
{
    switch (row) {
    case X11Keyboard::NoRow:
        return KeyModifier::Control;
    case X11Keyboard::ShiftRow:
        return KeyModifier::Shift;
    case X11Keyboard::ControlRow:
        return KeyModifier::Control;
    case X11Keyboard::LockRow:
        return {};
    default:
        if (keyboard.rowCarries(row, {XK_Num_Lock}))
            return {};
        if (keyboard.rowCarries(row, {XK_Super_L, XK_Super_R, XK_Hyper_L, XK_Hyper_R}))
            return KeyModifier::Super;
        // Alt, Meta, AltGr: the keys that play Alt's part.
        return KeyModifier::Alt;
    }
}

} // namespace

X11ModifierState::X11ModifierState()
    : connection_(qtX11Connection())
{
}

X11ModifierState::~X11ModifierState() = default;

void X11ModifierState::whenKeyReleased(std::function<void()> released)
{
    if (!connection_)
        return;
    if (!releases_ && released)
        releases_ = std::make_unique<XInputKeyReleases>();
    if (releases_)
        releases_->onRelease(std::move(released));
}

KeyModifiers X11ModifierState::heldModifiers()
{
    if (!connection_)
        return {};
    const X11Keyboard keyboard(connection_);
    KeyModifiers held;
    for (auto key : keyboard.heldKeys())
        held |= modifierOfRow(keyboard, keyboard.rowOf(key));
    return held;
}

} // namespace parlivo
