#include "platform/wayland/wlroots/ForeignToplevels.h"

#include "platform/api/Log.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

#include <algorithm>

namespace parlivo::wayland {

struct ForeignToplevels::Toplevel final : Listed {
    ForeignToplevels* owner;
    zwlr_foreign_toplevel_handle_v1* handle;
    bool activeAfterDone = false; // state events take effect on done

    Toplevel(ForeignToplevels* list, zwlr_foreign_toplevel_handle_v1* proxy)
        : owner(list)
        , handle(proxy)
    {
    }
    ~Toplevel() override { zwlr_foreign_toplevel_handle_v1_destroy(handle); }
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
    : ListedWindows(connection)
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
    forgetAll();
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
                window->owner->forget(window);
            },
        .parent = [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
    };
    auto toplevel = std::make_unique<Toplevel>(self, handle);
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, toplevel.get());
    self->add(std::move(toplevel));
}

void ForeignToplevels::onFinished(void* data, zwlr_foreign_toplevel_manager_v1*)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    qCWarning(lcFocus) << "The compositor stopped listing its windows";
    self->forgetAll();
    zwlr_foreign_toplevel_manager_v1_destroy(self->manager_);
    self->manager_ = nullptr;
}

bool ForeignToplevels::requestActivation(const Listed& listed)
{
    wl_seat* seat = connection_.seat();
    if (!seat)
        return false;
    zwlr_foreign_toplevel_handle_v1_activate(static_cast<const Toplevel&>(listed).handle, seat);
    return true;
}

} // namespace parlivo::wayland
