#pragma once

#include "plasma-window-management-client.h"

#include <cstdint>

namespace parlivo::wayland {

// Listeners that ignore every event: set the members for the events you read.
// KWin sends them all, and a listener must have a function for each.
org_kde_plasma_window_listener ignoringPlasmaWindowEvents();
// Windows come twice, by number and by uuid: the uuid is what to ask by.
org_kde_plasma_window_management_listener ignoringPlasmaWindowManagementEvents();

} // namespace parlivo::wayland
