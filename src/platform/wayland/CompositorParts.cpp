#include "platform/wayland/CompositorParts.h"

#include "platform/Log.h"
#include "platform/wayland/CompositorPlacedWindows.h"
#include "platform/wayland/FakeInputKeyboard.h"
#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/KGlobalAccelHotkey.h"
#include "platform/wayland/PlasmaShellPositioner.h"
#include "platform/wayland/PlasmaWindows.h"
#include "platform/wayland/PointerProbe.h"
#include "platform/wayland/SwayGlobalHotkey.h"
#include "platform/wayland/SwayWindowPositioner.h"
#include "platform/wayland/VirtualKeyboard.h"
#include "platform/wayland/WaylandConnection.h"

#include "plasma-shell-client.h"

namespace parlivo::wayland {

CompositorParts::CompositorParts(WaylandConnection& connection, const UsKeyboard& keymap, MainQueue& mainQueue)
    : kwin_(connection.offeredVersion(org_kde_plasma_shell_interface) > 0)
{
    if (kwin_) {
        qCInfo(lcApp) << "compositor: KWin";
        keyboard_ = std::make_unique<FakeInputKeyboard>(connection, keymap);
        windows_ = std::make_unique<PlasmaWindows>(connection);
        globalHotkey_ = std::make_unique<KGlobalAccelHotkey>(mainQueue, keymap);
        pointerProbe_ = std::make_unique<PointerProbe>(connection);
        windowPositioner_ = std::make_unique<PlasmaShellPositioner>(*pointerProbe_);
        return;
    }
    keyboard_ = std::make_unique<VirtualKeyboard>(connection, keymap);
    windows_ = std::make_unique<ForeignToplevels>(connection);
    const QString swaySocket = qEnvironmentVariable("SWAYSOCK");
    globalHotkey_ = std::make_unique<SwayGlobalHotkey>(mainQueue, keymap, swaySocket);
    if (swaySocket.isEmpty()) {
        qCInfo(lcApp) << "the compositor places the card";
        windowPositioner_ = std::make_unique<CompositorPlacedWindows>();
        return;
    }
    pointerProbe_ = std::make_unique<PointerProbe>(connection);
    windowPositioner_ = std::make_unique<SwayWindowPositioner>(*pointerProbe_, mainQueue, swaySocket);
}

CompositorParts::~CompositorParts() = default;

} // namespace parlivo::wayland
