#include "platform/x11/X11Backend.h"

#include "platform/api/DesktopBackend.h"
#include "platform/keys/KeyEventNames.h"
#include "platform/x11/ServerKeymap.h"
#include "platform/x11/X11DesktopPinning.h"
#include "platform/x11/X11FocusKeeper.h"
#include "platform/x11/X11FocusedProgram.h"
#include "platform/x11/X11GlobalHotkey.h"
#include "platform/x11/X11ModifierState.h"
#include "platform/x11/X11Pasteboard.h"
#include "platform/x11/X11RunningApplications.h"
#include "platform/x11/X11ScreenAreaPicker.h"
#include "platform/x11/XInputMouseDownMonitor.h"
#include "platform/x11/XTestTypingAccess.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

namespace parlivo {

std::optional<std::string> x11DisplayUnavailable(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QCoreApplication::translate("DesktopChoice", "cannot open the X display \"%1\"")
            .arg(QString::fromStdString(display))
            .toStdString();
    return std::nullopt;
}

std::unique_ptr<DesktopBackend> makeX11Backend(MainQueue& mainQueue)
{
    auto backend = std::make_unique<DesktopBackend>();
    // Made in this order, each from the ones before it.
    backend->supply({
        .pasteboard = backend->make<X11Pasteboard>(),
        .focusedProgram = backend->make<X11FocusedProgram>(),
        .modifierState = backend->make<X11ModifierState>(),
        .typingAccess = backend->make<XTestTypingAccess>(),
        .focusKeeper = backend->make<X11FocusKeeper>(),
        .mouseDownMonitor = backend->make<XInputMouseDownMonitor>(),
        .keyNames = backend->make<KeyEventNames>(serverKeymap),
        .globalHotkey = backend->make<X11GlobalHotkey>(mainQueue),
        .desktopPinning = &backend->make<X11DesktopPinning>(),
        .runningApplications = &backend->make<X11RunningApplications>(),
        .screenAreaPicker = &backend->make<X11ScreenAreaPicker>(mainQueue),
        .areaHotkey = &backend->make<X11GlobalHotkey>(mainQueue),
    });
    return backend;
}

} // namespace parlivo
