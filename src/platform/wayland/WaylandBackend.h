#pragma once

#include <memory>
#include <optional>
#include <string>

namespace parlivo {

class DesktopBackend;
class MainQueue;

// Why the Wayland services cannot run, in one line for a person; nothing when
// the compositor `display` names (WAYLAND_DISPLAY) answers.
std::optional<std::string> waylandDisplayUnavailable(const std::string& display);

// The desktop services on a Wayland compositor: wlroots' protocols where the
// compositor has them, sway's IPC for the shortcut; on KWin its own protocols
// and KDE's shortcut service instead. A service whose protocol is missing
// stays supplied and does nothing, saying so in the log once. Needs the
// QApplication, on Qt's wayland platform.
std::unique_ptr<DesktopBackend> makeWaylandBackend(MainQueue& mainQueue);

} // namespace parlivo
