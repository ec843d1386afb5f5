#pragma once

#include <memory>
#include <optional>
#include <string>

// What the Wayland module (parlivo-wayland.so) gives the program: the desktop
// services on a Wayland compositor (platform/wayland/WaylandBackend.h). Kept
// out of the programs' own links, libwayland-client and Qt's network library
// with its Kerberos stack load only in a Wayland session, before the
// QApplication; an X11 session never maps them.

namespace parlivo {

class DesktopBackend;
class MainQueue;

struct WaylandModule {
    // Why the Wayland services cannot run on `display`; nothing when it answers.
    std::optional<std::string> (*displayUnavailable)(const std::string& display);
    // The desktop services on the compositor.
    std::unique_ptr<DesktopBackend> (*makeBackend)(MainQueue& mainQueue);
};

// The module's one entry, looked up by this name: its services, or nothing
// when `buildId` is not the id of the module's own build.
using GetWaylandModule = const WaylandModule* (*)(const char* buildId);
inline constexpr const char* getWaylandModuleSymbol = "parlivoWaylandModule";

// The module's file name, in the program's library folder.
inline constexpr const char* waylandModuleFileName = "parlivo-wayland.so";

} // namespace parlivo
