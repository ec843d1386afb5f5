#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>

// What the Wayland module (parlivo-wayland.so) gives the program: the desktop
// services on a Wayland compositor (platform/wayland/WaylandServices.h). Kept
// out of the programs' own links, libwayland-client and Qt's network library
// with its Kerberos stack load only in a Wayland session, before the
// QApplication; an X11 session never maps them.

namespace parlivo {

class InstalledServices;
struct Services;

struct WaylandModule {
    // Why the Wayland services cannot run on `display`; nothing when it answers.
    std::optional<std::string> (*displayUnavailable)(const std::string& display);
    // The core and every desktop service on the compositor.
    std::unique_ptr<InstalledServices> (*install)(Services& into, const QString& desktopId);
};

// The module's one entry, looked up by this name: its services, or nothing
// when `version` is not the module's own.
using GetWaylandModule = const WaylandModule* (*)(const char* version);
inline constexpr const char* getWaylandModuleSymbol = "parlivoWaylandModule";

// The module's file name, in the program's library folder.
inline constexpr const char* waylandModuleFileName = "parlivo-wayland.so";

} // namespace parlivo
