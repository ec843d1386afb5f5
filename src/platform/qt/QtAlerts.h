#pragma once

#include "platform/api/Alerts.h"

namespace parlivo {

// Alerts as QMessageBox: the buttons from left to right in the given order,
// the first one pressed by Return, and the alert raised and given the keyboard
// as it opens, since the program has no window that could be in front.
class QtAlerts final : public Alerts {
public:
    int runModal(const Alert& alert) override;
};

} // namespace parlivo
