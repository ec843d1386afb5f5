#pragma once

#include "platform/wayland/common/ListedWindows.h"

struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

namespace parlivo {

class WaylandConnection;

namespace wayland {

// The top-level windows of every program, as wlroots' foreign-toplevel
// protocol lists them: which one is active (has the keyboard), each one's
// app_id, and a way to activate one.
class ForeignToplevels final : public ListedWindows {
public:
    explicit ForeignToplevels(WaylandConnection& connection);
    ~ForeignToplevels() override;
    ForeignToplevels(const ForeignToplevels&) = delete;
    ForeignToplevels& operator=(const ForeignToplevels&) = delete;

    bool available() const override { return manager_ != nullptr; }

private:
    struct Toplevel;

    static void onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle);
    static void onFinished(void* data, zwlr_foreign_toplevel_manager_v1*);
    bool requestActivation(const Listed& listed) override;

    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
};

} // namespace wayland
} // namespace parlivo
