#pragma once

#include "platform/api/KeyCombination.h"

#include <functional>

namespace parlivo {

// The modifier keys physically held right now, whichever program has focus.
class ModifierState {
public:
    virtual ~ModifierState() = default;

    virtual KeyModifiers heldModifiers() = 0;

    // Calls `released` soon after any key is released, whichever program has
    // the focus, until replaced or cleared with nullptr, so a caller waiting
    // for the keys to come up need not wait for its next look. It may be
    // called from inside the service's own event handling: queue the work.
    // Where the platform cannot tell, it is never called and the caller's own
    // looks see the keys come up.
    // By value: implementations keep the callback. NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void whenKeyReleased(std::function<void()> /*released*/) { }
};

} // namespace parlivo
