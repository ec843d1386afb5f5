#pragma once

#include "platform/api/GlobalHotkey.h"

#include <QAbstractNativeEventFilter>
#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <vector>

namespace parlivo {

class MainQueue;

// The global shortcut as passive grabs of the key on the root window, on Qt's
// own X connection: the capture's keystrokes end the active grab of a held
// shortcut, and only the grabbing client can do that. Each key that stands for
// the combination's key in the current keymap is grabbed with the modifiers, once more
// with Caps Lock, with Num Lock and with both, so the locks never hide the
// shortcut. Another client's grab of any of these makes the registration fail
// and releases the ones already taken.
//
// Presses are read in Qt's native event filter, which only queues the handler.
// The X server repeats a held key as release and press pairs with one time
// stamp; such a press is no new one. A changed keymap or modifier map grabs
// the combination again on the keys that stand for it now.
class X11GlobalHotkey final : public GlobalHotkey, private QAbstractNativeEventFilter {
public:
    // Needs the QGuiApplication on X11; without it nothing registers. Presses
    // and new grabs after a keymap change run from `mainQueue`.
    explicit X11GlobalHotkey(MainQueue& mainQueue);
    ~X11GlobalHotkey() override;
    X11GlobalHotkey(const X11GlobalHotkey&) = delete;
    X11GlobalHotkey& operator=(const X11GlobalHotkey&) = delete;

    HotkeyResult registerShortcut(const KeyCombination& combination, Handler onPress) override;
    void unregisterShortcut() override;
    HotkeyPath path() const override { return HotkeyPath::XServerGrab; }

private:
    struct Registration {
        KeyCombination combination;
        Handler onPress;
    };
    struct Grab {
        xcb_keycode_t keycode;
        std::uint16_t modifiers;
    };
    struct Release {
        xcb_keycode_t keycode;
        xcb_timestamp_t time;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void onKey(const xcb_key_press_event_t& event, bool press);
    void onKeymapChanged();
    HotkeyResult grab(const KeyCombination& combination);
    void ungrab();

    MainQueue& mainQueue_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::uint8_t xkbEvent_ = 0; // the XKB extension's event code, 0 without it
    std::optional<Registration> registration_;
    std::vector<Grab> grabs_;
    std::optional<Release> lastRelease_;
    bool regrabQueued_ = false;
    std::shared_ptr<X11GlobalHotkey*> self_; // queued tasks find the object through it, or that it is gone
};

} // namespace parlivo
