#include "platform/wayland/ForeignToplevels.h"

#include "platform/Log.h"
#include "platform/wayland/WaylandConnection.h"

#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

#include <algorithm>

namespace parlivo::wayland {

struct ForeignToplevels::Toplevel {
    ForeignToplevels* owner;
    zwlr_foreign_toplevel_handle_v1* handle;
    Window window;
    std::string appId;
    bool active = false;
    bool activeAfterDone = false; // state events take effect on done

    Toplevel(ForeignToplevels* list, zwlr_foreign_toplevel_handle_v1* proxy, Window number)
        : owner(list)
        , handle(proxy)
        , window(number)
    {
    }
    ~Toplevel() { zwlr_foreign_toplevel_handle_v1_destroy(handle); }
    Toplevel(const Toplevel&) = delete;
    Toplevel& operator=(const Toplevel&) = delete;
};

namespace {

bool carriesActivated(wl_array* states)
{
    const auto* state = static_cast<const std::uint32_t*>(states->data);
    const std::size_t count = states->size / sizeof(std::uint32_t);
    return std::find(state, state + count, ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) != state + count;
}

} // namespace

ForeignToplevels::ForeignToplevels(WaylandConnection& connection)
    : connection_(connection)
{
    manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        connection_.bind(zwlr_foreign_toplevel_manager_v1_interface, 3));
    if (!manager_) {
        qCWarning(lcFocus) << "The compositor does not list its windows: terminals cannot be told apart, "
                              "and no window can be given the keyboard back";
        return;
    }
    static const zwlr_foreign_toplevel_manager_v1_listener listener{
        .toplevel = &ForeignToplevels::onToplevel,
        .finished = &ForeignToplevels::onFinished,
    };
    zwlr_foreign_toplevel_manager_v1_add_listener(manager_, &listener, this);
    // Every window there is comes at once.
    connection_.roundtrip(std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
}

ForeignToplevels::~ForeignToplevels()
{
    toplevels_.clear();
    if (manager_)
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    connection_.flush();
}

void ForeignToplevels::onToplevel(
    void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    static const zwlr_foreign_toplevel_handle_v1_listener listener{
        .title = [](void*, zwlr_foreign_toplevel_handle_v1*, const char*) {},
        .app_id = [](void* toplevel, zwlr_foreign_toplevel_handle_v1*,
                      const char* appId) { static_cast<Toplevel*>(toplevel)->appId = appId; },
        .output_enter = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
        .output_leave = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
        .state
        = [](void* toplevel, zwlr_foreign_toplevel_handle_v1*,
              wl_array* states) { static_cast<Toplevel*>(toplevel)->activeAfterDone = carriesActivated(states); },
        .done =
            [](void* toplevel, zwlr_foreign_toplevel_handle_v1*) {
                auto* window = static_cast<Toplevel*>(toplevel);
                window->active = window->activeAfterDone;
            },
        .closed =
            [](void* toplevel, zwlr_foreign_toplevel_handle_v1*) {
                auto* window = static_cast<Toplevel*>(toplevel);
                std::erase_if(window->owner->toplevels_, [window](const auto& kept) { return kept.get() == window; });
            },
        .parent = [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
    };
    auto toplevel = std::make_unique<Toplevel>(self, handle, self->nextWindow_++);
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, toplevel.get());
    self->toplevels_.push_back(std::move(toplevel));
}

void ForeignToplevels::onFinished(void* data, zwlr_foreign_toplevel_manager_v1*)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    qCWarning(lcFocus) << "The compositor stopped listing its windows";
    self->toplevels_.clear();
    zwlr_foreign_toplevel_manager_v1_destroy(self->manager_);
    self->manager_ = nullptr;
}

const ForeignToplevels::Toplevel* ForeignToplevels::find(Window window) const
{
    const auto found = std::find_if(
        toplevels_.begin(), toplevels_.end(), [window](const auto& toplevel) { return toplevel->window == window; });
    return found == toplevels_.end() ? nullptr : found->get();
}

std::optional<ForeignToplevels::Window> ForeignToplevels::activeWindow()
{
    connection_.dispatchPending();
    for (const auto& toplevel : toplevels_) {
        if (toplevel->active)
            return toplevel->window;
    }
    return std::nullopt;
}

std::optional<std::string> ForeignToplevels::appIdOf(Window window) const
{
    const Toplevel* toplevel = find(window);
    if (!toplevel)
        return std::nullopt;
    return toplevel->appId;
}

bool ForeignToplevels::activate(Window window, std::chrono::steady_clock::time_point deadline)
{
    if (activeWindow() == window)
        return true;
    const Toplevel* toplevel = find(window);
    wl_seat* seat = connection_.seat();
    if (!toplevel || !seat)
        return false;
    zwlr_foreign_toplevel_handle_v1_activate(toplevel->handle, seat);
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
