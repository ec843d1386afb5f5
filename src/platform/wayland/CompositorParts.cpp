#include "platform/wayland/CompositorParts.h"

#include "platform/api/Log.h"
#include "platform/wayland/common/PointerProbe.h"
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/fallback/CompositorPlacedWindows.h"
#include "platform/wayland/kwin/FakeInputKeyboard.h"
#include "platform/wayland/kwin/KGlobalAccelHotkey.h"
#include "platform/wayland/kwin/PlasmaShellPositioner.h"
#include "platform/wayland/kwin/PlasmaWindows.h"
#include "platform/wayland/sway/SwayGlobalHotkey.h"
#include "platform/wayland/sway/SwayWindowPositioner.h"
#include "platform/wayland/wlroots/ForeignToplevels.h"
#include "platform/wayland/wlroots/VirtualKeyboard.h"

#include "plasma-shell-client.h"

namespace parlivo::wayland {

CompositorParts::CompositorParts(WaylandConnection& connection, const UsKeyboard& keymap, MainQueue& mainQueue)
    : kwin_(connection.offeredVersion(org_kde_plasma_shell_interface) > 0)
{
    if (kwin_) {
        qCInfo(lcApp) << "compositor: KWin";
        keyboard_ = std::make_unique<FakeInputKeyboard>(connection, keymap);
        windows_ = std::make_unique<PlasmaWindows>(connection);
        globalHotkey_ = std::make_unique<KGlobalAccelHotkey>(mainQueue, HotkeyAction::TranslateSelection);
        areaHotkey_ = std::make_unique<KGlobalAccelHotkey>(mainQueue, HotkeyAction::TranslateArea);
        pointerProbe_ = std::make_unique<PointerProbe>(connection);
        windowPositioner_ = std::make_unique<PlasmaShellPositioner>(*pointerProbe_);
        return;
    }
    keyboard_ = std::make_unique<VirtualKeyboard>(connection, keymap);
    windows_ = std::make_unique<ForeignToplevels>(connection);
    const QString swaySocket = qEnvironmentVariable("SWAYSOCK");
    globalHotkey_ = std::make_unique<SwayGlobalHotkey>(mainQueue, swaySocket, HotkeyAction::TranslateSelection);
    areaHotkey_ = std::make_unique<SwayGlobalHotkey>(mainQueue, swaySocket, HotkeyAction::TranslateArea);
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
