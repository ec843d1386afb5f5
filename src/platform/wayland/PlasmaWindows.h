#pragma once

#include "platform/wayland/WindowList.h"

#include <memory>
#include <vector>

struct org_kde_plasma_window;
struct org_kde_plasma_window_management;

namespace parlivo {

class WaylandConnection;

namespace wayland {

// The top-level windows of every program as KWin lists them to a task
// manager (plasma window management). KWin offers the list only to a program
// whose installed desktop file declares it (X-KDE-Wayland-Interfaces).
class PlasmaWindows final : public WindowList {
public:
    explicit PlasmaWindows(WaylandConnection& connection);
    ~PlasmaWindows() override;
    PlasmaWindows(const PlasmaWindows&) = delete;
    PlasmaWindows& operator=(const PlasmaWindows&) = delete;

    bool available() const override { return manager_ != nullptr; }
    std::optional<Window> activeWindow() override;
    std::optional<std::string> appIdOf(Window window) const override;
    bool activate(Window window, std::chrono::steady_clock::time_point deadline) override;

private:
    struct Plasma;

    static void onWindow(void* data, org_kde_plasma_window_management*, std::uint32_t id, const char* uuid);
    const Plasma* find(Window window) const;

    WaylandConnection& connection_;
    org_kde_plasma_window_management* manager_ = nullptr;
    std::vector<std::unique_ptr<Plasma>> windows_;
    Window nextWindow_ = 1;
};

} // namespace wayland
} // namespace parlivo
