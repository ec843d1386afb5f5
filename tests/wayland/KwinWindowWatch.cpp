#include "KwinWindowWatch.h"

#include "platform/wayland/common/WaylandConnection.h"

#include "platform/wayland/kwin/PlasmaWindowEvents.h"

#include <algorithm>

namespace parlivo::test {

struct KwinWindowWatch::Entry {
    KwinWindowWatch* owner;
    org_kde_plasma_window* handle;
    Window window;
};

KwinWindowWatch::KwinWindowWatch(WaylandConnection& connection)
    : connection_(connection)
{
    manager_ = static_cast<org_kde_plasma_window_management*>(
        connection_.bind(org_kde_plasma_window_management_interface, 16));
    if (!manager_)
        return;
    static const org_kde_plasma_window_listener windowListener = [] {
        auto events = wayland::ignoringPlasmaWindowEvents();
        events.title_changed = [](void* entry, org_kde_plasma_window*, const char* title) { of(entry).title = title; };
        events.app_id_changed = [](void* entry, org_kde_plasma_window*, const char* appId) { of(entry).appId = appId; };
        events.state_changed = [](void* entry, org_kde_plasma_window*, std::uint32_t flags) {
            of(entry).active = (flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE) != 0;
        };
        events.unmapped = [](void* data, org_kde_plasma_window*) {
            auto* gone = static_cast<Entry*>(data);
            org_kde_plasma_window_destroy(gone->handle);
            std::erase_if(gone->owner->entries_, [gone](const auto& kept) { return kept.get() == gone; });
        };
        events.geometry = [](void* entry, org_kde_plasma_window*, std::int32_t x, std::int32_t y, std::uint32_t width,
                              std::uint32_t height) {
            of(entry).rect = QRect(x, y, static_cast<int>(width), static_cast<int>(height));
        };
        events.pid_changed = [](void* entry, org_kde_plasma_window*, std::uint32_t pid) { of(entry).pid = pid; };
        return events;
    }();
    static const org_kde_plasma_window_management_listener listener = [] {
        auto events = wayland::ignoringPlasmaWindowManagementEvents();
        events.window_with_uuid
            = [](void* data, org_kde_plasma_window_management* manager, std::uint32_t, const char* uuid) {
                  auto* self = static_cast<KwinWindowWatch*>(data);
                  auto entry = std::make_unique<Entry>(
                      Entry{self, org_kde_plasma_window_management_get_window_by_uuid(manager, uuid), {}});
                  org_kde_plasma_window_add_listener(entry->handle, &windowListener, entry.get());
                  self->entries_.push_back(std::move(entry));
              };
        return events;
    }();
    org_kde_plasma_window_management_add_listener(manager_, &listener, this);
    connection_.roundtrip(std::chrono::steady_clock::now() + std::chrono::seconds(1));
}

KwinWindowWatch::Window& KwinWindowWatch::of(void* entry)
{
    return static_cast<Entry*>(entry)->window;
}

KwinWindowWatch::~KwinWindowWatch()
{
    for (const auto& entry : entries_)
        org_kde_plasma_window_destroy(entry->handle);
    if (manager_)
        org_kde_plasma_window_management_destroy(manager_);
}

std::vector<KwinWindowWatch::Window> KwinWindowWatch::windows()
{
    connection_.dispatchPending();
    std::vector<Window> all;
    for (const auto& entry : entries_)
        all.push_back(entry->window);
    return all;
}

} // namespace parlivo::test
