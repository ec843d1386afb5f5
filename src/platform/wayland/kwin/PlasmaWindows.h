#pragma once

#include "platform/wayland/common/ListedWindows.h"

struct org_kde_plasma_window;
struct org_kde_plasma_window_management;

namespace parlivo {

class WaylandConnection;

namespace wayland {

// The top-level windows of every program as KWin lists them to a task
// manager (plasma window management). KWin offers the list only to a program
// whose installed desktop file declares it (X-KDE-Wayland-Interfaces).
class PlasmaWindows final : public ListedWindows {
public:
    explicit PlasmaWindows(WaylandConnection& connection);
    ~PlasmaWindows() override;
    PlasmaWindows(const PlasmaWindows&) = delete;
    PlasmaWindows& operator=(const PlasmaWindows&) = delete;

    bool available() const override { return manager_ != nullptr; }

private:
    struct Plasma;

    static void onWindow(void* data, org_kde_plasma_window_management*, std::uint32_t id, const char* uuid);
    bool requestActivation(const Listed& listed) override;

    org_kde_plasma_window_management* manager_ = nullptr;
};

} // namespace wayland
} // namespace parlivo
