#include "platform/wayland/kwin/PlasmaWindowEvents.h"

namespace parlivo::wayland {

org_kde_plasma_window_listener ignoringPlasmaWindowEvents()
{
    return {
        .title_changed = [](void*, org_kde_plasma_window*, const char*) {},
        .app_id_changed = [](void*, org_kde_plasma_window*, const char*) {},
        .state_changed = [](void*, org_kde_plasma_window*, std::uint32_t) {},
        .virtual_desktop_changed = [](void*, org_kde_plasma_window*, std::int32_t) {},
        .themed_icon_name_changed = [](void*, org_kde_plasma_window*, const char*) {},
        .unmapped = [](void*, org_kde_plasma_window*) {},
        .initial_state = [](void*, org_kde_plasma_window*) {},
        .parent_window = [](void*, org_kde_plasma_window*, org_kde_plasma_window*) {},
        .geometry = [](void*, org_kde_plasma_window*, std::int32_t, std::int32_t, std::uint32_t, std::uint32_t) {},
        .icon_changed = [](void*, org_kde_plasma_window*) {},
        .pid_changed = [](void*, org_kde_plasma_window*, std::uint32_t) {},
        .virtual_desktop_entered = [](void*, org_kde_plasma_window*, const char*) {},
        .virtual_desktop_left = [](void*, org_kde_plasma_window*, const char*) {},
        .application_menu = [](void*, org_kde_plasma_window*, const char*, const char*) {},
        .activity_entered = [](void*, org_kde_plasma_window*, const char*) {},
        .activity_left = [](void*, org_kde_plasma_window*, const char*) {},
        .resource_name_changed = [](void*, org_kde_plasma_window*, const char*) {},
    };
}

org_kde_plasma_window_management_listener ignoringPlasmaWindowManagementEvents()
{
    return {
        .show_desktop_changed = [](void*, org_kde_plasma_window_management*, std::uint32_t) {},
        .window = [](void*, org_kde_plasma_window_management*, std::uint32_t) {},
        .stacking_order_changed = [](void*, org_kde_plasma_window_management*, wl_array*) {},
        .stacking_order_uuid_changed = [](void*, org_kde_plasma_window_management*, const char*) {},
        .window_with_uuid = [](void*, org_kde_plasma_window_management*, std::uint32_t, const char*) {},
    };
}

} // namespace parlivo::wayland
