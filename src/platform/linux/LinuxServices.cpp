/*
 * Decides which desktop the program runs on and installs the platform services for it: the X11 set
 * built here, the Wayland set from a loadable module, or just the core on an event loop. The
 * environment is read into a Session, chooseDesktopLayer() picks a layer from it,
 * desktopUnavailable() tests that the layer can be reached, and selectQtPlatform() points Qt at
 * the same one. installDesktopServices() then fills the config and builds the set, which the
 * caller owns. For Wayland the test and the installation share one module, loaded once for the
 * process.
 */
#include "platform/linux/LinuxServices.h"

#include "platform/linux/InstalledService.h"
#include "platform/linux/Modules.h"
#include "platform/linux/WaylandModule.h"

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/linux/QProcessLauncher.h"
#include "platform/linux/QtAlerts.h"
#include "platform/linux/QtBeep.h"
#include "platform/linux/QtMainQueue.h"
#include "platform/linux/QtUrlOpener.h"
#include "platform/linux/X11DesktopPinning.h"
#include "platform/linux/X11FocusKeeper.h"
#include "platform/linux/X11FocusedProgram.h"
#include "platform/linux/X11GlobalHotkey.h"
#include "platform/linux/X11ModifierState.h"
#include "platform/linux/X11Pasteboard.h"
#include "platform/linux/X11RunningApplications.h"
#include "platform/linux/XInputMouseDownMonitor.h"
#include "platform/linux/XTestEventPermission.h"
#include "platform/linux/XcbKeyCodes.h"
#include "platform/linux/XdgAutostartLoginItem.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

namespace parlivo {

namespace {

constexpr const char* desktopId = "com.tavrinor.Parlivo";

// An unset variable and one set to nothing both come back empty, so callers need a single test; a
// null must not reach std::string.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Members are built in the order they are declared, each from the ones above
// it, and destroyed in the reverse order.
class X11Services final : public InstalledServices {
public:
    // The Qt application must exist by now: applicationFilePath() needs its instance, and the
    // login item and the launcher both get that path.
    explicit X11Services(Services& into)
        : mainQueue_(into.mainQueue)
        , core_(into)
        , pasteboard_(into.pasteboard)
        , focusedProgram_(into.focusedProgram)
        , modifierState_(into.modifierState)
        , eventPermission_(into.eventPermission)
        , focusKeeper_(into.focusKeeper)
        , desktopPinning_(into.desktopPinning)
        , mouseDownMonitor_(into.mouseDownMonitor)
        , keyCodes_(into.keyCodes)
        , beep_(into.beep)
        , globalHotkey_(into.globalHotkey, *mainQueue_)
        , urlOpener_(into.urlOpener)
        , loginItem_(into.loginItem, QString::fromUtf8(desktopId), QCoreApplication::applicationFilePath())
        , alerts_(into.alerts)
        , launcher_(into.launcher, QCoreApplication::applicationFilePath())
        , runningApplications_(into.runningApplications)
    {
    }

private:
    Installed<QtMainQueue, MainQueue> mainQueue_;
    CoreServices core_;
    Installed<X11Pasteboard, Pasteboard> pasteboard_;
    Installed<X11FocusedProgram, FocusedProgram> focusedProgram_;
    Installed<X11ModifierState, ModifierState> modifierState_;
    Installed<XTestEventPermission, EventPermission> eventPermission_;
    Installed<X11FocusKeeper, FocusKeeper> focusKeeper_;
    Installed<X11DesktopPinning, DesktopPinning> desktopPinning_;
    Installed<XInputMouseDownMonitor, MouseDownMonitor> mouseDownMonitor_;
    Installed<XcbKeyCodes, KeyCodes> keyCodes_;
    Installed<QtBeep, Beep> beep_;
    // Built with *mainQueue_, so the queue has to stay declared above it: built before, destroyed
    // after.
    Installed<X11GlobalHotkey, GlobalHotkey> globalHotkey_;
    Installed<QtUrlOpener, UrlOpener> urlOpener_;
    Installed<XdgAutostartLoginItem, LoginItem> loginItem_;
    Installed<QtAlerts, Alerts> alerts_;
    Installed<QProcessLauncher, Launcher> launcher_;
    Installed<X11RunningApplications, RunningApplications> runningApplications_;
};

// The core on an event loop of its own, for a program without a display.
class CommandLineServices final : public InstalledServices {
public:
    explicit CommandLineServices(Services& into)
        : mainQueue_(into.mainQueue)
        , core_(into)
    {
    }

private:
    Installed<QtMainQueue, MainQueue> mainQueue_;
    CoreServices core_;
};

// The Wayland module, loaded the first time it is asked for, on the thread
// that starts the program; nothing, with `error` saying why, when it cannot be.
const WaylandModule* waylandModule(std::string& error)
{
    // Static because the load below runs once, whether it succeeds or not: a later call has to
    // report the same reason. It stays empty when the load succeeds.
    static std::string failure;
    static const WaylandModule* const module = [] {
        const std::string path = modulePath(waylandModuleFileName);
        auto get = reinterpret_cast<GetWaylandModule>(moduleEntry(path, getWaylandModuleSymbol, failure));
        if (!get)
            return static_cast<const WaylandModule*>(nullptr);
        // The entry exists, but the module may still turn the version down with a null; that case
        // brings no reason of its own, so one is written here.
        const WaylandModule* loaded = get(moduleVersion());
        if (!loaded)
            failure = path + " is not of this program's version " + moduleVersion();
        return loaded;
    }();
    error = failure;
    return module;
}

std::optional<std::string> x11DisplayUnavailable(const Session& session)
{
    // A trial connection, closed again at once. xcb_connect() does not return null on failure: the
    // error has to be asked for, and a failed connection still has to be disconnected.
    xcb_connection_t* connection = xcb_connect(session.x11Display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QCoreApplication::translate("LinuxServices", "cannot open the X display \"%1\"")
            .arg(QString::fromStdString(session.x11Display))
            .toStdString();
    return std::nullopt;
}

} // namespace

Session Session::fromEnvironment()
{
    // Filled by position, so the order must match the fields of Session.
    return {environment("DISPLAY"), environment("WAYLAND_DISPLAY"), environment("XDG_SESSION_TYPE")};
}

// With WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 the answer is Wayland, with DISPLAY=:0 alone X11,
// with neither nothing. A variable set to an empty string counts as unset.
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
        "LinuxServices", "no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set")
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
    // Reached by a value outside the enumeration; without a default label the compiler can warn
    // when a new layer is not handled.
    return "unknown";
}

// An empty result means the layer can be used; otherwise the text says why not.
std::optional<std::string> desktopUnavailable(DesktopLayer layer, const Session& session)
{
    switch (layer) {
    case DesktopLayer::X11:
        return x11DisplayUnavailable(session);
    case DesktopLayer::Wayland: {
        std::string error;
        const WaylandModule* module = waylandModule(error);
        if (!module)
            return QCoreApplication::translate("LinuxServices", "cannot load the Wayland services: %1")
                .arg(QString::fromStdString(error))
                .toStdString();
        return module->displayUnavailable(session.waylandDisplay);
    }
    }
    return "no services for this desktop";
}

// Has to run before the Qt application is constructed, which is when Qt reads QT_QPA_PLATFORM.
void selectQtPlatform(DesktopLayer layer)
{
    // A platform chosen from outside wins. Past this point the variable is unset or empty, and the
    // overwrite flag of setenv() is what replaces an empty one.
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

std::unique_ptr<InstalledServices> installCoreServices(Services& into)
{
    into.config = Config::fromEnvironment();
    return std::make_unique<CommandLineServices>(into);
}

std::unique_ptr<InstalledServices> installDesktopServices(DesktopLayer layer, Services& into)
{
    into.config = Config::fromEnvironment();
    qCInfo(lcApp) << "desktop services:" << desktopLayerName(layer);
    switch (layer) {
    case DesktopLayer::X11:
        return std::make_unique<X11Services>(into);
    case DesktopLayer::Wayland: {
        // Loaded by desktopUnavailable(), which the program asks first.
        std::string error;
        // The same pointer the check got, as the load is not repeated; when it failed, the caller
        // gets null instead of services.
        const WaylandModule* module = waylandModule(error);
        return module ? module->install(into, QString::fromUtf8(desktopId)) : nullptr;
    }
    }
    return nullptr;
}

} // namespace parlivo
