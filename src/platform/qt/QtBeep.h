#pragma once

#include "platform/api/Beep.h"

namespace parlivo {

// The alert sound through Qt, which rings the X server's bell.
class QtBeep final : public Beep {
public:
    void beep() override;
};

} // namespace parlivo
