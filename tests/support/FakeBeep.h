#pragma once

#include "platform/api/Beep.h"

namespace parlivo::test {

// Counts the alert sounds instead of making them.
class FakeBeep final : public Beep {
public:
    void beep() override { ++count; }

    int count = 0;
};

} // namespace parlivo::test
