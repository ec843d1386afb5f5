#pragma once

#include <cstdint>

struct org_kde_kwin_fake_input;

namespace parlivo {
class WaylandConnection;
}

namespace parlivo::test {

// The user's hands on a headless KWin: key presses and releases, each on its
// own, and the pointer moved, through KWin's fake input, which KWin handles
// as it does a physical keyboard and mouse (global shortcuts included). Keys
// are evdev codes.
class KwinKeys {
public:
    explicit KwinKeys(WaylandConnection& connection);
    ~KwinKeys();
    KwinKeys(const KwinKeys&) = delete;
    KwinKeys& operator=(const KwinKeys&) = delete;

    bool available() const { return input_ != nullptr; }

    void down(std::uint32_t evdevCode);
    void up(std::uint32_t evdevCode);
    // To a point of the screen, in KWin's global coordinates.
    void pointerTo(int x, int y);

private:
    WaylandConnection& connection_;
    org_kde_kwin_fake_input* input_ = nullptr;
};

namespace evdev {
inline constexpr std::uint32_t leftCtrl = 29, leftShift = 42, leftAlt = 56, leftMeta = 125;
inline constexpr std::uint32_t escape = 1, a = 30, c = 46, s = 31, t = 20, u = 22, v = 47, y = 21;
inline constexpr std::uint32_t tab = 15, space = 57;
} // namespace evdev

} // namespace parlivo::test
