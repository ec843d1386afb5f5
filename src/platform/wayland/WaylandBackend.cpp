#include "platform/wayland/WaylandBackend.h"

#include "platform/api/DesktopBackend.h"
#include "platform/api/Log.h"
#include "platform/api/WindowPositioner.h"
#include "platform/keys/KeyEventNames.h"
#include "platform/keys/UsKeyboard.h"
#include "platform/wayland/CompositorParts.h"
#include "platform/wayland/common/ActivationLossMonitor.h"
#include "platform/wayland/common/DataControlPasteboard.h"
#include "platform/wayland/common/KeyTyper.h"
#include "platform/wayland/common/OwnKeyboardModifierState.h"
#include "platform/wayland/common/VirtualKeyboardTypingAccess.h"
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/common/WaylandFocusKeeper.h"
#include "platform/wayland/common/WaylandFocusedProgram.h"
#include "platform/wayland/fallback/QtFocusedSelection.h"
#include "platform/wayland/wlroots/LayerShellAreaPicker.h"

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

} // namespace

std::optional<std::string> waylandDisplayUnavailable(const std::string& display)
{
    wl_display* connection = wl_display_connect(display.c_str());
    if (!connection)
        return QCoreApplication::translate("DesktopChoice", "cannot connect to the Wayland compositor \"%1\"")
            .arg(QString::fromStdString(display))
            .toStdString();
    wl_display_disconnect(connection);
    return std::nullopt;
}

std::unique_ptr<DesktopBackend> makeWaylandBackend(MainQueue& mainQueue)
{
    auto backend = std::make_unique<DesktopBackend>();
    // Made in this order, each from the ones before it.
    auto& connection = backend->make<WaylandConnection>();
    auto& keymap = backend->make<wayland::UsKeyboard>();
    auto& pasteboard = backend->make<DataControlPasteboard>(connection);
    auto& parts = backend->make<wayland::CompositorParts>(connection, keymap, mainQueue);
    // Without reading the clipboard in the background or typing into others,
    // the capture cannot work: the selection is read as the focused client
    // instead, through the card. On KWin that lasts until Parlivo's desktop
    // file is installed, and the permission says it is missing, so the user
    // hears how to get the rest.
    const bool captures = pasteboard.available() && parts.keyboard().available();
    if (!captures)
        qCInfo(lcApp) << "no capture service: the selection is read through the focused card";
    // On wlroots compositors (sway): their screen copy and layer shell.
    auto& areaPicker = backend->make<wayland::LayerShellAreaPicker>(connection);
    backend->supply({
        .pasteboard = pasteboard,
        .focusedProgram
        = backend->make<WaylandFocusedProgram>(mainQueue, parts.keyboard(), parts.windows(), pasteboard),
        // On KWin nothing tells a program in the background what is held; its
        // fake input releases every modifier before its keys instead.
        .modifierState = backend->make<OwnKeyboardModifierState>(),
        .typingAccess = backend->make<VirtualKeyboardTypingAccess>(
            parts.keyboard(), parts.isKwin() ? EventGate::KdeDesktopFile : EventGate::WaylandCompositor),
        .focusKeeper = backend->make<WaylandFocusKeeper>(parts.windows()),
        .mouseDownMonitor = backend->make<ActivationLossMonitor>(),
        .keyNames = backend->make<KeyEventNames>(eventKeysymsOnly),
        .globalHotkey = parts.globalHotkey(),
        .windowPositioner = &parts.windowPositioner(),
        .focusedSelection = captures ? nullptr : &backend->make<QtFocusedSelection>(),
        .screenAreaPicker = areaPicker.available() ? &areaPicker : nullptr,
        .areaHotkey = &parts.areaHotkey(),
    });
    return backend;
}

} // namespace parlivo
