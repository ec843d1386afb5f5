#pragma once

#include "platform/api/EventPermission.h"

namespace parlivo::test {

// Permission to post events as the test sets it. Asking changes nothing by
// itself, as on a system where the user still has to grant it.
class FakeEventPermission final : public EventPermission {
public:
    EventGate gate() const override { return gateKind; }
    bool preflightPostEventAccess() override { return granted; }

    bool requestPostEventAccess() override
    {
        ++requests;
        return granted;
    }

    bool granted = true;
    EventGate gateKind = EventGate::XServer;
    int requests = 0;
};

} // namespace parlivo::test
