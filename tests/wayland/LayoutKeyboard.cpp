#include "LayoutKeyboard.h"

#include "platform/keys/KeymapKeys.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "virtual-keyboard-unstable-v1-client.h"

#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace parlivo::test {

namespace {

std::uint32_t maskOf(xkb_keymap* keymap, std::uint32_t keysym)
{
    const char* name = nullptr;
    switch (keysym) {
    case XKB_KEY_Control_L:
        name = XKB_MOD_NAME_CTRL;
        break;
    case XKB_KEY_Shift_L:
        name = XKB_MOD_NAME_SHIFT;
        break;
    case XKB_KEY_Alt_L:
        name = XKB_MOD_NAME_ALT;
        break;
    case XKB_KEY_Super_L:
        name = XKB_MOD_NAME_LOGO;
        break;
    default:
        return 0;
    }
    const auto index = xkb_keymap_mod_get_index(keymap, name);
    return index == XKB_MOD_INVALID ? 0 : 1u << index;
}

} // namespace

LayoutKeyboard::LayoutKeyboard(WaylandConnection& connection, const std::string& layouts, std::uint32_t activeLayout)
    : connection_(connection)
    , active_(activeLayout)
{
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{nullptr, "pc105", layouts.c_str(), nullptr, nullptr};
    keymap_ = context_ ? xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    manager_
        = static_cast<zwp_virtual_keyboard_manager_v1*>(connection_.bind(zwp_virtual_keyboard_manager_v1_interface, 1));
    if (!keymap_ || !manager_ || !connection_.seat())
        return;
    const std::unique_ptr<char, decltype(&std::free)> text(
        xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
    const std::size_t size = std::strlen(text.get()) + 1;
    const int fd = ::memfd_create("layout-keyboard", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, text.get(), size) != static_cast<ssize_t>(size)) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager_, connection_.seat());
    zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<std::uint32_t>(size));
    ::close(fd);
    modifiers(0);
}

LayoutKeyboard::~LayoutKeyboard()
{
    if (keyboard_)
        zwp_virtual_keyboard_v1_destroy(keyboard_);
    if (manager_)
        zwp_virtual_keyboard_manager_v1_destroy(manager_);
    connection_.flush();
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

void LayoutKeyboard::modifiers(std::uint32_t depressed)
{
    zwp_virtual_keyboard_v1_modifiers(keyboard_, depressed, 0, 0, active_);
}

void LayoutKeyboard::chord(std::initializer_list<std::uint32_t> keysyms)
{
    if (!keyboard_)
        return;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keys; // evdev code, modifier it holds
    for (const auto keysym : keysyms) {
        if (const auto keycode = wayland::keycodeTyping(keymap_, active_, keysym))
            keys.emplace_back(*keycode - 8, maskOf(keymap_, keysym));
    }
    std::uint32_t held = 0;
    std::uint32_t time = 1;
    for (const auto& [code, mask] : keys) {
        zwp_virtual_keyboard_v1_key(keyboard_, time++, code, WL_KEYBOARD_KEY_STATE_PRESSED);
        if (mask)
            modifiers(held |= mask);
    }
    for (auto at = keys.rbegin(); at != keys.rend(); ++at) {
        zwp_virtual_keyboard_v1_key(keyboard_, time++, at->first, WL_KEYBOARD_KEY_STATE_RELEASED);
        if (at->second)
            modifiers(held &= ~at->second);
    }
    connection_.flush();
}

} // namespace parlivo::test
