#pragma once

#include "platform/wayland/KeyTyper.h"

struct org_kde_kwin_fake_input;

namespace parlivo {

class WaylandConnection;

namespace wayland {

class UsKeyboard;

// Keys typed through KWin's fake input. Unlike a virtual keyboard of our own,
// they go into the same keyboard state as the physical keys: a modifier the
// user still holds would mix into what we type, so every chord first releases
// them all. KWin offers fake input only to a program whose installed desktop
// file declares it (X-KDE-Wayland-Interfaces). Keys are sent at their place on
// a US keyboard; KWin reads them with the user's layout.
class FakeInputKeyboard final : public KeyTyper {
public:
    FakeInputKeyboard(WaylandConnection& connection, const UsKeyboard& keymap);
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

    WaylandConnection& connection_;
    const UsKeyboard& keymap_;
    org_kde_kwin_fake_input* input_ = nullptr;
};

} // namespace wayland
} // namespace parlivo
