#include "platform/wayland/kwin/PlasmaWindows.h"

#include "platform/api/Log.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "platform/wayland/kwin/PlasmaWindowEvents.h"

#include <algorithm>

namespace parlivo::wayland {

namespace {

// Windows announced with a uuid, and asked for by it, since version 13.
constexpr std::uint32_t uuidVersion = 13;
constexpr std::uint32_t newestKnownVersion = 16;

} // namespace

struct PlasmaWindows::Plasma final : Listed {
    PlasmaWindows* owner;
    org_kde_plasma_window* handle;

    Plasma(PlasmaWindows* list, org_kde_plasma_window* proxy)
        : owner(list)
        , handle(proxy)
    {
    }
    ~Plasma() override { org_kde_plasma_window_destroy(handle); }
    Plasma(const Plasma&) = delete;
    Plasma& operator=(const Plasma&) = delete;
};

PlasmaWindows::PlasmaWindows(WaylandConnection& connection)
    : ListedWindows(connection)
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
    static const org_kde_plasma_window_management_listener listener = [] {
        auto events = ignoringPlasmaWindowManagementEvents();
        events.window_with_uuid = &PlasmaWindows::onWindow;
        return events;
    }();
    org_kde_plasma_window_management_add_listener(manager_, &listener, this);
    // The windows there are, then the state of each.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    connection_.roundtrip(deadline);
    connection_.roundtrip(deadline);
}

PlasmaWindows::~PlasmaWindows()
{
    forgetAll();
    if (manager_)
        org_kde_plasma_window_management_destroy(manager_);
    connection_.flush();
}

void PlasmaWindows::onWindow(void* data, org_kde_plasma_window_management* manager, std::uint32_t, const char* uuid)
{
    auto* self = static_cast<PlasmaWindows*>(data);
    static const org_kde_plasma_window_listener listener = [] {
        auto events = ignoringPlasmaWindowEvents();
        events.app_id_changed = [](void* window, org_kde_plasma_window*, const char* appId) {
            static_cast<Plasma*>(window)->appId = appId;
        };
        events.state_changed = [](void* window, org_kde_plasma_window*, std::uint32_t flags) {
            static_cast<Plasma*>(window)->active = (flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE) != 0;
        };
        events.unmapped = [](void* window, org_kde_plasma_window*) {
            auto* gone = static_cast<Plasma*>(window);
            gone->owner->forget(gone);
        };
        return events;
    }();
    auto* handle = org_kde_plasma_window_management_get_window_by_uuid(manager, uuid);
    auto window = std::make_unique<Plasma>(self, handle);
    org_kde_plasma_window_add_listener(handle, &listener, window.get());
    self->add(std::move(window));
}

bool PlasmaWindows::requestActivation(const Listed& listed)
{
    org_kde_plasma_window_set_state(static_cast<const Plasma&>(listed).handle,
        ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE, ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE);
    return true;
}

} // namespace parlivo::wayland
