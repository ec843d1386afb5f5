#pragma once

namespace parlivo {

// Whether this process may post synthetic keyboard events to other programs.
class EventPermission {
public:
    virtual ~EventPermission() = default;

    // True when posting is allowed; asks the user nothing.
    virtual bool preflightPostEventAccess() = 0;

    // Asks the system to allow posting; callers ignore the answer.
    virtual bool requestPostEventAccess() = 0;
};

} // namespace parlivo
