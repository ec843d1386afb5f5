#pragma once

#include "platform/api/KeyCombination.h"

#include <optional>

namespace parlivo {

// The translate shortcut as versions before the key-sequence setting stored
// it: "hotKeyCode", a key number of their own table (T = 17), or 0x10000 plus
// the keysym for a key that table does not list; "hotKeyMods", a modifier
// mask (Control 4096, Alt 2048, Shift 512, Super 256); and "hotKeyLabel",
// which only repeated them in glyphs. Nothing when neither number is stored,
// or when the code names no key. Values those versions read as the default
// (no number, outside 32 unsigned bits, a mask of 0) read so here too.
std::optional<KeyCombination> legacyTranslateShortcut();

} // namespace parlivo
