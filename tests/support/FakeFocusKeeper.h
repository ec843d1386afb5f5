#pragma once

#include "platform/api/FocusKeeper.h"

#include <string>

namespace parlivo::test {

// The keyboard focus of a desktop, by window name. Remembering reads which
// window has it; restoring gives it back to that window unless it cannot take
// it (closed, or the desktop refuses), as the real one reports; restoring a
// dropped focus does so only while no window has it.
class FakeFocusKeeper final : public FocusKeeper {
public:
    void remember() override
    {
        ++remembers;
        remembered = focused;
    }

    bool restore() override
    {
        ++restores;
        if (remembered.empty() || !rememberedCanTakeFocus)
            return false;
        focused = remembered;
        return true;
    }

    bool restoreIfDropped() override
    {
        ++restoresIfDropped;
        if (!focused.empty())
            return focused == remembered;
        return restore();
    }

    // The window with the keyboard; empty for none.
    std::string focused = "editor";
    std::string remembered;
    bool rememberedCanTakeFocus = true;
    int remembers = 0;
    int restores = 0;
    int restoresIfDropped = 0;
};

} // namespace parlivo::test
