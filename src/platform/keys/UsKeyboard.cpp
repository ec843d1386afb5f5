#include "platform/keys/UsKeyboard.h"

#include "platform/api/Log.h"
#include "platform/keys/KeymapKeys.h"

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <memory>

namespace parlivo::wayland {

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

} // namespace parlivo::wayland
