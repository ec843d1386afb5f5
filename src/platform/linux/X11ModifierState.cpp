/*
 * Turns the keys held at the moment of the call into one set of modifier flags, going by the
 * modifier row of each key, and hands release callbacks to a watcher made on first need. Without a
 * connection both do nothing.
 */
#include "platform/linux/X11ModifierState.h"

#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Keyboard.h"
#include "platform/linux/XInputKeyReleases.h"

#include <X11/keysym.h>

namespace parlivo {
namespace {

std::uint64_t flagOfRow(const X11Keyboard& keyboard, X11Keyboard::Row row)
{
    switch (row) {
    case X11Keyboard::NoRow:
        return ModifierFlag::Control;
    case X11Keyboard::ShiftRow:
        return ModifierFlag::Shift;
    case X11Keyboard::ControlRow:
        return ModifierFlag::Control;
    case X11Keyboard::LockRow:
        return 0;
    default:
        // Num Lock is tested first, so a row it shares with Super or Alt adds no flag.
        if (keyboard.rowCarries(row, {XK_Num_Lock}))
            return 0;
        if (keyboard.rowCarries(row, {XK_Super_L, XK_Super_R, XK_Hyper_L, XK_Hyper_R}))
            return ModifierFlag::Command;
        // Alt, Meta, AltGr: the keys that play Option's part.
        return ModifierFlag::Option;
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
    // An empty callback creates no watcher, but still reaches one that exists.
    if (!releases_ && released)
        releases_ = std::make_unique<XInputKeyReleases>();
    if (releases_)
        releases_->onRelease(std::move(released));
}

std::uint64_t X11ModifierState::currentModifierFlags()
{
    if (!connection_)
        return 0;
    const X11Keyboard keyboard(connection_);
    std::uint64_t flags = 0;
    // Shift and a key in no row give Shift | Control.
    for (auto key : keyboard.heldKeys())
        flags |= flagOfRow(keyboard, keyboard.rowOf(key));
    return flags;
}

} // namespace parlivo
