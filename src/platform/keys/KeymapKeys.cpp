#include "platform/keys/KeymapKeys.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>

namespace parlivo::wayland {

namespace {

// A key with fewer layouts than the keymap reads the others as one of its
// own, as xkb's default (wrapping) does.
xkb_layout_index_t layoutOfKey(xkb_keymap* keymap, xkb_keycode_t keycode, xkb_layout_index_t layout)
{
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, keycode);
    return layouts == 0 ? 0 : layout % layouts;
}

bool typesAtFirstLevel(xkb_keymap* keymap, xkb_keycode_t keycode, xkb_layout_index_t layout, xkb_keysym_t keysym)
{
    const xkb_keysym_t* syms = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap, keycode, layoutOfKey(keymap, keycode, layout), 0, &syms);
    return std::find(syms, syms + std::max(count, 0), keysym) != syms + std::max(count, 0);
}

std::optional<std::uint32_t> keycodeInLayout(xkb_keymap* keymap, xkb_layout_index_t layout, xkb_keysym_t keysym)
{
    for (xkb_keycode_t keycode = xkb_keymap_min_keycode(keymap); keycode <= xkb_keymap_max_keycode(keymap); ++keycode) {
        if (typesAtFirstLevel(keymap, keycode, layout, keysym))
            return keycode;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::uint32_t> keycodeTyping(xkb_keymap* keymap, std::uint32_t layout, std::uint32_t keysym)
{
    if (!keymap)
        return std::nullopt;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts(keymap);
    if (layout < layouts) {
        if (const auto keycode = keycodeInLayout(keymap, layout, keysym))
            return keycode;
    }
    for (xkb_layout_index_t other = 0; other < layouts; ++other) {
        if (other == layout)
            continue;
        if (const auto keycode = keycodeInLayout(keymap, other, keysym))
            return keycode;
    }
    return std::nullopt;
}

std::vector<std::uint32_t> keycodesTypingAnyOf(xkb_keymap* keymap, std::initializer_list<std::uint32_t> keysyms)
{
    std::vector<std::uint32_t> keycodes;
    if (!keymap)
        return keycodes;
    for (xkb_keycode_t keycode = xkb_keymap_min_keycode(keymap); keycode <= xkb_keymap_max_keycode(keymap); ++keycode) {
        bool types = false;
        const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, keycode);
        for (xkb_layout_index_t layout = 0; layout < layouts && !types; ++layout) {
            const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keycode, layout);
            for (xkb_level_index_t level = 0; level < levels && !types; ++level) {
                const xkb_keysym_t* syms = nullptr;
                const int count = xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, level, &syms);
                for (int i = 0; i < count && !types; ++i)
                    types = std::find(keysyms.begin(), keysyms.end(), syms[i]) != keysyms.end();
            }
        }
        if (types)
            keycodes.push_back(keycode);
    }
    return keycodes;
}

} // namespace parlivo::wayland
