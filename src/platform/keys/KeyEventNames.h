#pragma once

#include "platform/api/KeyNames.h"
#include "platform/keys/ShortcutKeysyms.h"

#include <functional>

namespace parlivo {

// Key events of Qt's xcb and wayland platforms by key names. Qt hands over the
// X keycode (nativeScanCode: on Wayland the xkb keycode, the same number) and
// the keysym the key typed in the active group with the held modifiers
// (nativeVirtualKey); the name and the text come from what the key types in
// the first group unmodified, the same keymap the global grab reads, so a
// recorded shortcut is grabbed on the key it was recorded on.
class KeyEventNames final : public KeyNames {
public:
    using KeymapSource = std::function<x11::Keymap()>;

    // Reads the keymap from `source` on every key press, so a layout change is
    // seen at once (on X11: x11/ServerKeymap.h). Where a key is NoSymbol in it,
    // only the event's own keysym is known.
    explicit KeyEventNames(KeymapSource source);

    std::optional<KeyPress> keyPress(const QKeyEvent& event) override;
    // What the key the global grab would take types now; the named keysym
    // itself where no key of this layout stands for it.
    std::string keyLabel(const std::string& key) override;

private:
    KeymapSource keymap_;
};

} // namespace parlivo
