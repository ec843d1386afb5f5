#pragma once

#include "platform/api/TypingAccess.h"

namespace parlivo::test {

// Permission to send keys as the test sets it. Asking changes nothing by
// itself, as on a system where the user still has to grant it.
class FakeTypingAccess final : public TypingAccess {
public:
    EventGate gate() const override { return gateKind; }
    bool canSendKeys() override { return granted; }

    bool askToSendKeys() override
    {
        ++requests;
        return granted;
    }

    bool granted = true;
    EventGate gateKind = EventGate::XServer;
    int requests = 0;
};

} // namespace parlivo::test
