#include "platform/boot/DesktopChoice.h"

#include "platform/boot/Modules.h"
#include "platform/wayland/WaylandModule.h"
#include "platform/x11/X11Backend.h"

#include <QCoreApplication>

#include <cstdlib>

namespace parlivo {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Session Session::fromEnvironment()
{
    return {environment("DISPLAY"), environment("WAYLAND_DISPLAY"), environment("XDG_SESSION_TYPE")};
}

std::optional<DesktopLayer> chooseDesktopLayer(const Session& session)
{
    // A Wayland session with XWayland offers DISPLAY too, but the X11 set
    // would reach only the programs running under XWayland.
    if (!session.waylandDisplay.empty())
        return DesktopLayer::Wayland;
    if (!session.x11Display.empty())
        return DesktopLayer::X11;
    return std::nullopt;
}

std::string whyNoDesktopLayer(const Session&)
{
    return QCoreApplication::translate(
        "DesktopChoice", "no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set")
        .toStdString();
}

const char* desktopLayerName(DesktopLayer layer)
{
    switch (layer) {
    case DesktopLayer::X11:
        return "X11";
    case DesktopLayer::Wayland:
        return "Wayland";
    }
    return "unknown";
}

std::optional<std::string> desktopUnavailable(DesktopLayer layer, const Session& session)
{
    switch (layer) {
    case DesktopLayer::X11:
        return x11DisplayUnavailable(session.x11Display);
    case DesktopLayer::Wayland: {
        std::string error;
        const WaylandModule* module = waylandModule(error);
        if (!module)
            return QCoreApplication::translate("DesktopChoice", "cannot load the Wayland services: %1")
                .arg(QString::fromStdString(error))
                .toStdString();
        return module->displayUnavailable(session.waylandDisplay);
    }
    }
    return "no services for this desktop";
}

void selectQtPlatform(DesktopLayer layer)
{
    if (!environment("QT_QPA_PLATFORM").empty())
        return;
    switch (layer) {
    case DesktopLayer::X11:
        // Qt would pick Wayland where both are offered; the X11 services need
        // Qt's own X connection.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return;
    case DesktopLayer::Wayland:
        // The card and the windows must be Wayland windows for the
        // compositor to place them and to move the keyboard between them.
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return;
    }
}

} // namespace parlivo
