#pragma once

#include "platform/wayland/WindowList.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct wl_array;
struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

namespace parlivo {

class WaylandConnection;

namespace wayland {

// The top-level windows of every program, as wlroots' foreign-toplevel
// protocol lists them: which one is active (has the keyboard), each one's
// app_id, and a way to activate one. Each window gets a number of its own,
// never reused, by which it is known here.
class ForeignToplevels final : public WindowList {
public:
    explicit ForeignToplevels(WaylandConnection& connection);
    ~ForeignToplevels() override;
    ForeignToplevels(const ForeignToplevels&) = delete;
    ForeignToplevels& operator=(const ForeignToplevels&) = delete;

    bool available() const override { return manager_ != nullptr; }
    std::optional<Window> activeWindow() override;
    std::optional<std::string> appIdOf(Window window) const override;
    bool activate(Window window, std::chrono::steady_clock::time_point deadline) override;

private:
    struct Toplevel;

    static void onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle);
    static void onFinished(void* data, zwlr_foreign_toplevel_manager_v1*);
    const Toplevel* find(Window window) const;

    WaylandConnection& connection_;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    std::vector<std::unique_ptr<Toplevel>> toplevels_;
    Window nextWindow_ = 1;
};

} // namespace wayland
} // namespace parlivo
