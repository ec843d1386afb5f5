#pragma once

#include <memory>
#include <optional>
#include <string>

namespace parlivo {

class DesktopBackend;
class MainQueue;

// Why the X11 services cannot run, in one line for a person; nothing when
// the X display `display` names (DISPLAY) answers.
std::optional<std::string> x11DisplayUnavailable(const std::string& display);

// The desktop services on the X server Qt is connected to. Needs the
// QApplication, on Qt's xcb platform.
std::unique_ptr<DesktopBackend> makeX11Backend(MainQueue& mainQueue);

} // namespace parlivo
