#pragma once

#include <optional>
#include <string>

namespace parlivo {

// What the process was started in, read from its environment.
struct Session {
    std::string x11Display; // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string sessionType; // XDG_SESSION_TYPE

    static Session fromEnvironment();
};

// The desktop backends this program has. Adding a desktop means a value
// here, a case in each switch of DesktopChoice.cpp and CompositionRoot.cpp and
// an answer in chooseDesktopLayer().
enum class DesktopLayer { X11, Wayland };

// The layer that serves this session, or nothing when there is no display
// the program could show itself on.
std::optional<DesktopLayer> chooseDesktopLayer(const Session& session);

// Why no layer serves the session, in one line for a person.
std::string whyNoDesktopLayer(const Session& session);

// The layer's name, for the log.
const char* desktopLayerName(DesktopLayer layer);

// Why the layer cannot run in this session, in one line for a person; nothing
// when its display answers. Runs before the QApplication exists, so a missing
// display is told in our words rather than by Qt's abort.
std::optional<std::string> desktopUnavailable(DesktopLayer layer, const Session& session);

// Points Qt at the platform the layer's services speak to, unless the user
// chose one. Only before the QApplication exists.
void selectQtPlatform(DesktopLayer layer);

} // namespace parlivo
