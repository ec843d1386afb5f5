#pragma once

#include "platform/api/TypingAccess.h"

namespace parlivo {

// On X11 any client may send keys once the server offers the XTEST
// extension; there is nobody to ask, so a request only looks again.
class XTestTypingAccess final : public TypingAccess {
public:
    bool canSendKeys() override;
    bool askToSendKeys() override;
};

} // namespace parlivo
