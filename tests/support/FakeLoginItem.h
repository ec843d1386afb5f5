#pragma once

#include "platform/api/LoginItem.h"

namespace parlivo::test {

// A login item held in memory, whose changes can be made to fail the way a
// desktop refusing them would: the state then stays as it was.
class FakeLoginItem final : public LoginItem {
public:
    bool isEnabled() override { return enabled; }
    bool registerItem() override
    {
        ++registerCalls;
        if (failChanges)
            return false;
        enabled = true;
        return true;
    }
    bool unregisterItem() override
    {
        ++unregisterCalls;
        if (failChanges)
            return false;
        enabled = false;
        return true;
    }

    bool enabled = false;
    bool failChanges = false;
    int registerCalls = 0;
    int unregisterCalls = 0;
};

} // namespace parlivo::test
