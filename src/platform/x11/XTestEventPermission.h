#pragma once

#include "platform/api/EventPermission.h"

namespace parlivo {

// On X11 any client may post events once the server offers the XTEST
// extension; there is nobody to ask, so a request only looks again.
class XTestEventPermission final : public EventPermission {
public:
    bool preflightPostEventAccess() override;
    bool requestPostEventAccess() override;
};

} // namespace parlivo
