#pragma once

#include "platform/keys/ShortcutKeysyms.h"

namespace parlivo {

// What the keys of Qt's X connection type now in the first group unmodified
// (one round trip); all NoSymbol without an X connection. The recorder and
// the global grab both read keys through it.
x11::Keymap serverKeymap();

} // namespace parlivo
