#include "platform/wayland/wlroots/VirtualKeyboard.h"

#include "platform/api/Log.h"
#include "platform/keys/UsKeyboard.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "virtual-keyboard-unstable-v1-client.h"

#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace parlivo::wayland {

namespace {

// What the key of a modifier keysym holds down while pressed.
std::uint32_t modifierOf(std::uint32_t keysym, const UsKeyboard& keymap)
{
    switch (keysym) {
    case XKB_KEY_Control_L:
        return keymap.modifierMask(XKB_MOD_NAME_CTRL);
    case XKB_KEY_Shift_L:
        return keymap.modifierMask(XKB_MOD_NAME_SHIFT);
    case XKB_KEY_Alt_L:
        return keymap.modifierMask(XKB_MOD_NAME_ALT);
    case XKB_KEY_Super_L:
        return keymap.modifierMask(XKB_MOD_NAME_LOGO);
    default:
        return 0;
    }
}

std::uint32_t nowMs()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() & 0xffffffff);
}

// The keymap travels as a file the compositor maps.
int keymapFile(const std::string& text)
{
    const int fd = ::memfd_create("parlivo-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    std::size_t written = 0;
    while (written <= text.size()) {
        // The terminating NUL goes too: xkbcommon reads the map as a C string.
        const ssize_t put = ::write(fd, text.c_str() + written, text.size() + 1 - written);
        if (put <= 0) {
            ::close(fd);
            return -1;
        }
        written += static_cast<std::size_t>(put);
    }
    return fd;
}

} // namespace

VirtualKeyboard::VirtualKeyboard(WaylandConnection& connection, const UsKeyboard& keymap)
    : connection_(connection)
    , keymap_(keymap)
{
    manager_
        = static_cast<zwp_virtual_keyboard_manager_v1*>(connection_.bind(zwp_virtual_keyboard_manager_v1_interface, 1));
    wl_seat* seat = connection_.seat();
    if (!manager_ || !seat || !keymap_.valid()) {
        qCWarning(lcFocus) << "No virtual keyboard on this compositor: no keys can be sent to other programs";
        return;
    }
    const std::string text = keymap_.keymapText();
    const int fd = keymapFile(text);
    if (fd < 0) {
        qCWarning(lcFocus) << "The virtual keyboard's keymap could not be written";
        return;
    }
    keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager_, seat);
    zwp_virtual_keyboard_v1_keymap(
        keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<std::uint32_t>(text.size() + 1));
    ::close(fd);
    connection_.flush();
}

VirtualKeyboard::~VirtualKeyboard()
{
    if (keyboard_)
        zwp_virtual_keyboard_v1_destroy(keyboard_);
    if (manager_)
        zwp_virtual_keyboard_manager_v1_destroy(manager_);
    connection_.flush();
}

void VirtualKeyboard::key(std::uint32_t keycode, bool down)
{
    // The protocol speaks evdev codes: xkb's less 8.
    zwp_virtual_keyboard_v1_key(
        keyboard_, nowMs(), keycode - 8, down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

void VirtualKeyboard::chord(std::initializer_list<std::uint32_t> keysyms)
{
    if (!keyboard_)
        return;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keys; // keycode, modifier it holds
    for (const auto keysym : keysyms) {
        if (const auto keycode = keymap_.keycodeOf(keysym))
            keys.emplace_back(*keycode, modifierOf(keysym, keymap_));
        else
            qCWarning(lcFocus) << "The US keymap has no key for keysym" << Qt::hex << keysym;
    }
    std::uint32_t held = 0;
    for (const auto& [keycode, modifier] : keys) {
        key(keycode, true);
        if (modifier) {
            held |= modifier;
            zwp_virtual_keyboard_v1_modifiers(keyboard_, held, 0, 0, 0);
        }
    }
    for (auto at = keys.rbegin(); at != keys.rend(); ++at) {
        key(at->first, false);
        if (at->second) {
            held &= ~at->second;
            zwp_virtual_keyboard_v1_modifiers(keyboard_, held, 0, 0, 0);
        }
    }
    connection_.flush();
}

} // namespace parlivo::wayland
