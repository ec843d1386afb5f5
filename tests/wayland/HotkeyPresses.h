#pragma once

#include "SwaySession.h"

#include <chrono>
#include <functional>

namespace parlivo::test {

// Counts the presses a global shortcut delivers, for the fixtures of the
// compositors' shortcut services.
class HotkeyPresses {
protected:
    bool pressedWithin(int expected, std::chrono::milliseconds timeout)
    {
        return spinUntil([&] { return presses == expected; }, timeout);
    }

    std::function<void()> count()
    {
        return [this] { ++presses; };
    }

    int presses = 0;
};

} // namespace parlivo::test
