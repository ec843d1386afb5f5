#pragma once

#include <memory>

namespace parlivo {

class GlobalHotkey;
class MainQueue;
class WaylandConnection;
class WindowPositioner;

namespace wayland {

class KeyTyper;
class PointerProbe;
class UsKeyboard;
class WindowList;

// The pieces that differ between Wayland compositors, chosen by what the
// compositor offers: on KWin (it alone offers the Plasma shell) its fake
// input, its window list, KDE's shortcut service and the Plasma shell, which
// puts the card at the pointer; elsewhere a virtual
// keyboard of our own, wlroots' window list and sway's IPC, which also puts
// the card at the pointer; elsewhere the compositor places it.
class CompositorParts {
public:
    CompositorParts(WaylandConnection& connection, const UsKeyboard& keymap, MainQueue& mainQueue);
    ~CompositorParts();
    CompositorParts(const CompositorParts&) = delete;
    CompositorParts& operator=(const CompositorParts&) = delete;

    bool isKwin() const { return kwin_; }
    KeyTyper& keyboard() { return *keyboard_; }
    WindowList& windows() { return *windows_; }
    GlobalHotkey& globalHotkey() { return *globalHotkey_; }
    // The screen area's shortcut, made the way the first one is.
    GlobalHotkey& areaHotkey() { return *areaHotkey_; }
    WindowPositioner& windowPositioner() { return *windowPositioner_; }

private:
    bool kwin_;
    std::unique_ptr<KeyTyper> keyboard_;
    std::unique_ptr<WindowList> windows_;
    std::unique_ptr<GlobalHotkey> globalHotkey_;
    std::unique_ptr<GlobalHotkey> areaHotkey_;
    std::unique_ptr<PointerProbe> pointerProbe_;
    std::unique_ptr<WindowPositioner> windowPositioner_;
};

} // namespace wayland
} // namespace parlivo
