#include "platform/wayland/WaylandServices.h"

#include "platform/linux/InstalledService.h"
#include "platform/linux/QProcessLauncher.h"
#include "platform/linux/QtAlerts.h"
#include "platform/linux/QtBeep.h"
#include "platform/linux/QtMainQueue.h"
#include "platform/linux/QtUrlOpener.h"
#include "platform/linux/X11RunningApplications.h"
#include "platform/linux/XcbKeyCodes.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "platform/wayland/ActivationLossMonitor.h"
#include "platform/wayland/DataControlPasteboard.h"
#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/OwnKeyboardModifierState.h"
#include "platform/wayland/SwayGlobalHotKey.h"
#include "platform/wayland/UsKeyboard.h"
#include "platform/wayland/VirtualKeyboard.h"
#include "platform/wayland/VirtualKeyboardPermission.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandFocusKeeper.h"
#include "platform/wayland/WaylandFocusedProgram.h"

#include <QCoreApplication>

#include <wayland-client.h>

namespace parlivo {

namespace {

// Qt's wayland platform hands key events over with the xkb keycode and the
// keysym the key typed, as its xcb platform does; the keymap the recorder
// reads through is the event's own keysym.
x11::Keymap eventKeysymsOnly()
{
    return {};
}

// Members are built in the order they are declared, each from the ones above
// it, and destroyed in the reverse order.
class WaylandServices final : public InstalledServices {
public:
    WaylandServices(Services& into, const QString& desktopId)
        : mainQueue_(into.mainQueue)
        , core_(into)
        , pasteboard_(into.pasteboard, connection_)
        , keyboard_(connection_, keymap_)
        , windows_(connection_)
        , focusedProgram_(into.focusedProgram, *mainQueue_, keyboard_, windows_, *pasteboard_)
        , modifierState_(into.modifierState)
        , eventPermission_(into.eventPermission, keyboard_)
        , focusKeeper_(into.focusKeeper, windows_)
        , mouseDownMonitor_(into.mouseDownMonitor)
        , keyCodes_(into.keyCodes, eventKeysymsOnly)
        , beep_(into.beep)
        , globalHotKey_(into.globalHotKey, *mainQueue_, keymap_, qEnvironmentVariable("SWAYSOCK"))
        , urlOpener_(into.urlOpener)
        , loginItem_(into.loginItem, desktopId, QCoreApplication::applicationFilePath())
        , alerts_(into.alerts)
        , launcher_(into.launcher, QCoreApplication::applicationFilePath())
        , runningApplications_(into.runningApplications)
    {
    }

private:
    WaylandConnection connection_;
    wayland::UsKeyboard keymap_;
    Installed<QtMainQueue, MainQueue> mainQueue_;
    CoreServices core_;
    Installed<DataControlPasteboard, Pasteboard> pasteboard_;
    wayland::VirtualKeyboard keyboard_;
    wayland::ForeignToplevels windows_;
    Installed<WaylandFocusedProgram, FocusedProgram> focusedProgram_;
    Installed<OwnKeyboardModifierState, ModifierState> modifierState_;
    Installed<VirtualKeyboardPermission, EventPermission> eventPermission_;
    Installed<WaylandFocusKeeper, FocusKeeper> focusKeeper_;
    Installed<ActivationLossMonitor, MouseDownMonitor> mouseDownMonitor_;
    Installed<XcbKeyCodes, KeyCodes> keyCodes_;
    Installed<QtBeep, Beep> beep_;
    Installed<SwayGlobalHotKey, GlobalHotKey> globalHotKey_;
    Installed<QtUrlOpener, UrlOpener> urlOpener_;
    Installed<XdgAutostartLoginItem, LoginItem> loginItem_;
    Installed<QtAlerts, Alerts> alerts_;
    Installed<QProcessLauncher, Launcher> launcher_;
    // Programs of XWayland only; native Wayland windows are not listed by it.
    Installed<X11RunningApplications, RunningApplications> runningApplications_;
};

} // namespace

std::optional<std::string> waylandDisplayUnavailable(const std::string& display)
{
    wl_display* connection = wl_display_connect(display.c_str());
    if (!connection)
        return "cannot connect to the Wayland compositor \"" + display + "\"";
    wl_display_disconnect(connection);
    return std::nullopt;
}

std::unique_ptr<InstalledServices> installWaylandServices(Services& into, const QString& desktopId)
{
    return std::make_unique<WaylandServices>(into, desktopId);
}

} // namespace parlivo
