#pragma once

#include "platform/api/KeyCombination.h"

#include <functional>
#include <optional>

namespace parlivo {

// Why a combination could not be registered.
enum class HotkeyRefusal {
    HeldElsewhere, // another client or program holds it
    NoSuchKey, // no key of the current layout gives its key
    NoModifierKey, // one of its modifiers is on no key of the keyboard
    NoDisplay, // nothing answered to register it with: no display, or the desktop's shortcut service
    NotOffered, // the desktop gives programs no global shortcut at all
};

// How the desktop gives a program its global shortcut.
enum class HotkeyPath {
    XServerGrab, // the X server's grab of the keys
    SwayBinding, // a binding made in sway through its IPC socket
    KdeGlobalShortcuts, // registered with KDE's global shortcut service
    DesktopSettings, // not at all: the user binds the translate command in the desktop's own settings
};

// What a shortcut is for, by which the desktop tells two of them apart.
enum class HotkeyAction {
    TranslateSelection,
    TranslateArea, // read a screen area and translate its text
};

// What became of a registration: true when it is in place, else why not.
class HotkeyResult {
public:
    HotkeyResult() = default;
    HotkeyResult(HotkeyRefusal refusal)
        : refusal_(refusal)
    {
    }

    explicit operator bool() const { return !refusal_; }
    std::optional<HotkeyRefusal> refusal() const { return refusal_; }
    bool operator==(const HotkeyResult&) const = default;

private:
    std::optional<HotkeyRefusal> refusal_;
};

// The system-wide shortcut: one key combination that reaches this program
// whichever program has the keyboard focus. One registration at most exists
// at a time.
class GlobalHotkey {
public:
    using Handler = std::function<void()>;

    virtual ~GlobalHotkey() = default;

    // Removes the current registration, even for the same combination, then
    // registers `combination`. From then on every physical press
    // of the combination runs `onPress` once on the main thread, through the
    // main queue; holding the keys down does not run it again. Otherwise
    // nothing is registered and the result says why: another program owns the
    // combination, it cannot be pressed on this keyboard, or there is nothing
    // to register it with.
    virtual HotkeyResult registerShortcut(const KeyCombination& combination, Handler onPress) = 0;

    // Removes the current registration; nothing happens without one.
    virtual void unregisterShortcut() = 0;

    // The way this desktop takes the shortcut, whether or not the current
    // combination could be had.
    virtual HotkeyPath path() const = 0;
};

} // namespace parlivo
