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
#include "platform/wayland/CompositorParts.h"
#include "platform/wayland/DataControlPasteboard.h"
#include "platform/wayland/KeyTyper.h"
#include "platform/wayland/OwnKeyboardModifierState.h"
#include "platform/wayland/QtFocusedSelection.h"
#include "platform/wayland/UsKeyboard.h"
#include "platform/wayland/VirtualKeyboardPermission.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandFocusKeeper.h"
#include "platform/wayland/WaylandFocusedProgram.h"

#include "platform/Log.h"
#include "platform/WindowPositioner.h"

#include <QCoreApplication>

#include <optional>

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
        , parts_(connection_, keymap_, *mainQueue_)
        , focusedProgram_(into.focusedProgram, *mainQueue_, parts_.keyboard(), parts_.windows(), *pasteboard_)
        , modifierState_(into.modifierState)
        , eventPermission_(into.eventPermission, parts_.keyboard(),
              parts_.isKwin() ? EventGate::KdeDesktopFile : EventGate::WaylandCompositor)
        , focusKeeper_(into.focusKeeper, parts_.windows())
        , windowPositioner_(into.windowPositioner, parts_.windowPositioner())
        , mouseDownMonitor_(into.mouseDownMonitor)
        , keyCodes_(into.keyCodes, eventKeysymsOnly)
        , beep_(into.beep)
        , globalHotkey_(into.globalHotkey, parts_.globalHotkey())
        , urlOpener_(into.urlOpener)
        , loginItem_(into.loginItem, desktopId, QCoreApplication::applicationFilePath())
        , alerts_(into.alerts)
        , launcher_(into.launcher, QCoreApplication::applicationFilePath())
        , runningApplications_(into.runningApplications)
    {
        // Without reading the clipboard in the background or typing into
        // others, the capture cannot work: the selection is read as the
        // focused client instead, through the card. On KWin that lasts until
        // Parlivo's desktop file is installed, and the permission says it is
        // missing, so the user hears how to get the rest.
        if (!(*pasteboard_).available() || !parts_.keyboard().available()) {
            qCInfo(lcApp) << "no capture service: the selection is read through the focused card";
            focusedSelection_.emplace(into.focusedSelection);
        }
    }

private:
    WaylandConnection connection_;
    wayland::UsKeyboard keymap_;
    Installed<QtMainQueue, MainQueue> mainQueue_;
    CoreServices core_;
    Installed<DataControlPasteboard, Pasteboard> pasteboard_;
    wayland::CompositorParts parts_;
    Installed<WaylandFocusedProgram, FocusedProgram> focusedProgram_;
    // On KWin nothing tells a program in the background what is held; its
    // fake input releases every modifier before its keys instead.
    Installed<OwnKeyboardModifierState, ModifierState> modifierState_;
    Installed<VirtualKeyboardPermission, EventPermission> eventPermission_;
    Installed<WaylandFocusKeeper, FocusKeeper> focusKeeper_;
    Lent<WindowPositioner> windowPositioner_;
    Installed<ActivationLossMonitor, MouseDownMonitor> mouseDownMonitor_;
    Installed<XcbKeyCodes, KeyCodes> keyCodes_;
    Installed<QtBeep, Beep> beep_;
    Lent<GlobalHotkey> globalHotkey_;
    Installed<QtUrlOpener, UrlOpener> urlOpener_;
    Installed<XdgAutostartLoginItem, LoginItem> loginItem_;
    Installed<QtAlerts, Alerts> alerts_;
    Installed<QProcessLauncher, Launcher> launcher_;
    // Programs of XWayland only; native Wayland windows are not listed by it.
    Installed<X11RunningApplications, RunningApplications> runningApplications_;
    std::optional<Installed<QtFocusedSelection, FocusedSelection>> focusedSelection_;
};

} // namespace

std::optional<std::string> waylandDisplayUnavailable(const std::string& display)
{
    wl_display* connection = wl_display_connect(display.c_str());
    if (!connection)
        return QCoreApplication::translate("LinuxServices", "cannot connect to the Wayland compositor \"%1\"")
            .arg(QString::fromStdString(display))
            .toStdString();
    wl_display_disconnect(connection);
    return std::nullopt;
}

std::unique_ptr<InstalledServices> installWaylandServices(Services& into, const QString& desktopId)
{
    return std::make_unique<WaylandServices>(into, desktopId);
}

} // namespace parlivo
