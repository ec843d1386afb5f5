#pragma once

#include "platform/api/ModifierState.h"

namespace parlivo {

// The modifiers as our own virtual keyboard sees them: none. Its modifier
// state is its own, so keys the user still holds on another keyboard never
// mix into the keys we send, and nothing needs to wait for their release.
// (No Wayland protocol tells a program in the background what is held.)
class OwnKeyboardModifierState final : public ModifierState {
public:
    KeyModifiers heldModifiers() override { return {}; }
};

} // namespace parlivo
