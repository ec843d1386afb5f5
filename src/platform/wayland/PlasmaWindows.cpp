#include "platform/wayland/PlasmaWindows.h"

#include "platform/Log.h"
#include "platform/wayland/WaylandConnection.h"

#include "plasma-window-management-client.h"

#include <algorithm>

namespace parlivo::wayland {

namespace {

// Windows announced with a uuid, and asked for by it, since version 13.
constexpr std::uint32_t uuidVersion = 13;
constexpr std::uint32_t newestKnownVersion = 16;

} // namespace

struct PlasmaWindows::Plasma {
    PlasmaWindows* owner;
    org_kde_plasma_window* handle;
    Window window;
    std::string appId;
    bool active = false;

    Plasma(PlasmaWindows* list, org_kde_plasma_window* proxy, Window number)
        : owner(list)
        , handle(proxy)
        , window(number)
    {
    }
    ~Plasma() { org_kde_plasma_window_destroy(handle); }
    Plasma(const Plasma&) = delete;
    Plasma& operator=(const Plasma&) = delete;
};

PlasmaWindows::PlasmaWindows(WaylandConnection& connection)
    : connection_(connection)
{
    const auto offered = connection_.offeredVersion(org_kde_plasma_window_management_interface);
    if (offered < uuidVersion) {
        qCWarning(lcFocus) << "KWin does not list its windows to this program (is Parlivo's desktop file "
                              "installed?): terminals cannot be told apart, and no window can be given the "
                              "keyboard back";
        return;
    }
    manager_ = static_cast<org_kde_plasma_window_management*>(
        connection_.bind(org_kde_plasma_window_management_interface, std::min(offered, newestKnownVersion)));
    if (!manager_)
        return;
    static const org_kde_plasma_window_management_listener listener{
        .show_desktop_changed = [](void*, org_kde_plasma_window_management*, std::uint32_t) {},
        // The same windows come again with their uuid.
        .window = [](void*, org_kde_plasma_window_management*, std::uint32_t) {},
        .stacking_order_changed = [](void*, org_kde_plasma_window_management*, wl_array*) {},
        .stacking_order_uuid_changed = [](void*, org_kde_plasma_window_management*, const char*) {},
        .window_with_uuid = &PlasmaWindows::onWindow,
    };
    org_kde_plasma_window_management_add_listener(manager_, &listener, this);
    // The windows there are, then the state of each.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    connection_.roundtrip(deadline);
    connection_.roundtrip(deadline);
}

PlasmaWindows::~PlasmaWindows()
{
    windows_.clear();
    if (manager_)
        org_kde_plasma_window_management_destroy(manager_);
    connection_.flush();
}

void PlasmaWindows::onWindow(void* data, org_kde_plasma_window_management* manager, std::uint32_t, const char* uuid)
{
    auto* self = static_cast<PlasmaWindows*>(data);
    static const org_kde_plasma_window_listener listener{
        .title_changed = [](void*, org_kde_plasma_window*, const char*) {},
        .app_id_changed
        = [](void* window, org_kde_plasma_window*, const char* appId) { static_cast<Plasma*>(window)->appId = appId; },
        .state_changed =
            [](void* window, org_kde_plasma_window*, std::uint32_t flags) {
                static_cast<Plasma*>(window)->active = (flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE) != 0;
            },
        .virtual_desktop_changed = [](void*, org_kde_plasma_window*, std::int32_t) {},
        .themed_icon_name_changed = [](void*, org_kde_plasma_window*, const char*) {},
        .unmapped =
            [](void* window, org_kde_plasma_window*) {
                auto* gone = static_cast<Plasma*>(window);
                std::erase_if(gone->owner->windows_, [gone](const auto& kept) { return kept.get() == gone; });
            },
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
    auto* handle = org_kde_plasma_window_management_get_window_by_uuid(manager, uuid);
    auto window = std::make_unique<Plasma>(self, handle, self->nextWindow_++);
    org_kde_plasma_window_add_listener(handle, &listener, window.get());
    self->windows_.push_back(std::move(window));
}

const PlasmaWindows::Plasma* PlasmaWindows::find(Window window) const
{
    const auto found = std::find_if(
        windows_.begin(), windows_.end(), [window](const auto& plasma) { return plasma->window == window; });
    return found == windows_.end() ? nullptr : found->get();
}

std::optional<PlasmaWindows::Window> PlasmaWindows::activeWindow()
{
    connection_.dispatchPending();
    for (const auto& plasma : windows_) {
        if (plasma->active)
            return plasma->window;
    }
    return std::nullopt;
}

std::optional<std::string> PlasmaWindows::appIdOf(Window window) const
{
    const Plasma* plasma = find(window);
    if (!plasma)
        return std::nullopt;
    return plasma->appId;
}

bool PlasmaWindows::activate(Window window, std::chrono::steady_clock::time_point deadline)
{
    if (activeWindow() == window)
        return true;
    const Plasma* plasma = find(window);
    if (!plasma)
        return false;
    org_kde_plasma_window_set_state(
        plasma->handle, ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE, ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE);
    std::vector<pollfd> none;
    while (std::chrono::steady_clock::now() < deadline && connection_.connected()) {
        connection_.waitOnce(none, deadline);
        if (activeWindow() == window)
            return true;
        if (!find(window))
            return false;
    }
    return activeWindow() == window;
}

} // namespace parlivo::wayland
