#include "platform/wayland/UsKeyboard.h"

#include "platform/Log.h"
#include "platform/linux/X11KeyCodes.h"
#include "platform/wayland/KeymapKeys.h"

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <memory>

namespace parlivo::wayland {

namespace {

std::uint32_t firstLevelKeysym(xkb_keymap* keymap, xkb_keycode_t keycode)
{
    const xkb_keysym_t* syms = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap, keycode, 0, 0, &syms);
    return count > 0 ? syms[0] : 0;
}

} // namespace

UsKeyboard::UsKeyboard()
{
    // XKB_DEFAULT_* in the environment would change the plain US keymap.
    context_ = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!context_)
        return;
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    keymap_ = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap_)
        qCWarning(lcApp) << "No US keymap from xkbcommon: is xkb-data installed?";
}

UsKeyboard::~UsKeyboard()
{
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

std::string UsKeyboard::keymapText() const
{
    if (!keymap_)
        return {};
    std::unique_ptr<char, decltype(&std::free)> text(
        xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
    return text ? std::string(text.get()) : std::string();
}

std::optional<std::uint32_t> UsKeyboard::keycodeOf(std::uint32_t keysym) const
{
    return keycodeTyping(keymap_, 0, keysym);
}

std::uint32_t UsKeyboard::modifierMask(const char* name) const
{
    if (!keymap_)
        return 0;
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap_, name);
    return index == XKB_MOD_INVALID ? 0 : 1u << index;
}

std::optional<std::uint32_t> UsKeyboard::keysymOfVirtualKey(std::uint32_t virtualKey) const
{
    if (virtualKey > x11::unlistedKeyBase)
        return virtualKey - x11::unlistedKeyBase;
    if (!keymap_)
        return std::nullopt;
    // X keycodes are xkb keycodes: the key table speaks them already.
    x11::Keymap us{};
    for (std::size_t keycode = 8; keycode < us.size(); ++keycode)
        us[keycode] = firstLevelKeysym(keymap_, static_cast<xkb_keycode_t>(keycode));
    const auto keycode = x11::keycodeForVirtualKey(us, virtualKey);
    if (!keycode || us[*keycode] == 0)
        return std::nullopt;
    return us[*keycode];
}

} // namespace parlivo::wayland
