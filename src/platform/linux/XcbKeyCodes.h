#pragma once

#include "platform/KeyCodes.h"
#include "platform/linux/X11KeyCodes.h"

#include <functional>

namespace parlivo {

// What the keys of Qt's X connection type now in the first group unmodified;
// all NoSymbol without an X connection. The recorder and the global grab both
// read keys through it.
x11::Keymap serverKeymap();

// Key events of Qt's xcb platform in the program's encoding. Qt hands over the X
// keycode (nativeScanCode) and the keysym the key typed in the active group with
// the held modifiers (nativeVirtualKey); the code and the characters come from
// what the key types in the first group unmodified, the same keymap the global
// grab reads, so a recorded shortcut is grabbed on the key it was recorded on.
class XcbKeyCodes final : public KeyCodes {
public:
    using KeymapSource = std::function<x11::Keymap()>;

    // Reads the X server's keymap on every key press (one round trip), so a
    // layout change is seen at once; without an X connection only the event's
    // own keysym is known.
    XcbKeyCodes();
    // Reads the keymap from `source` instead.
    explicit XcbKeyCodes(KeymapSource source);

    std::optional<KeyPress> keyPress(const QKeyEvent& event) override;
    // What the key the global grab would take types now; the US key where no
    // key of this layout stands for the code.
    std::string keyLabel(std::uint32_t keyCode) override;

private:
    KeymapSource keymap_;
};

} // namespace parlivo
