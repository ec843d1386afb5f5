#pragma once

#include "platform/wayland/common/KeyTyper.h"
#include "platform/wayland/kwin/KdeKeyboardLayout.h"
#include "platform/wayland/kwin/SeatKeymap.h"

#include <optional>
#include <vector>

struct org_kde_kwin_fake_input;

namespace parlivo {

class WaylandConnection;

namespace wayland {

class UsKeyboard;

// Keys typed through KWin's fake input. Unlike a virtual keyboard of our own,
// they go into the same keyboard state as the physical keys: a modifier the
// user still holds would mix into what we type, so every chord first releases
// them all. KWin offers fake input only to a program whose installed desktop
// file declares it (X-KDE-Wayland-Interfaces). KWin reads the keys it is
// sent with the user's keymap and layout, so each key is looked up there by
// what it types: Ctrl+C is the key that types c on Dvorak or AZERTY too. Only
// without the user's keymap do keys go by their place on a US keyboard.
class FakeInputKeyboard final : public KeyTyper {
public:
    // `usKeymap` places the keys when KWin gives no keymap.
    FakeInputKeyboard(WaylandConnection& connection, const UsKeyboard& usKeymap);
    ~FakeInputKeyboard() override;
    FakeInputKeyboard(const FakeInputKeyboard&) = delete;
    FakeInputKeyboard& operator=(const FakeInputKeyboard&) = delete;

    // False when KWin does not offer fake keys to this program.
    bool available() const override { return input_ != nullptr; }

    // Releases every Shift, Control, Alt, Super and AltGr key first, held or
    // not: KWin tells no program in the background what is held, and the
    // release of a key that is up changes nothing. They are not pressed again
    // afterwards: a synthetic press followed by the user's real release reads
    // as a lone Alt or Super tap, which opens menus and launchers.
    void chord(std::initializer_list<std::uint32_t> keysyms) override;

private:
    void key(std::uint32_t keycode, bool down);
    void releaseModifiers();
    // The key that types `keysym` now: on the user's keymap in the current
    // layout, or where a US keyboard has it.
    std::optional<std::uint32_t> keycodeOf(std::uint32_t keysym);

    WaylandConnection& connection_;
    const UsKeyboard& usKeymap_;
    SeatKeymap userKeymap_;
    KdeKeyboardLayout layout_;
    org_kde_kwin_fake_input* input_ = nullptr;
    bool toldUsPlaces_ = false;
};

} // namespace wayland
} // namespace parlivo
