#pragma once

#include <cstdint>
#include <string>

namespace parlivo::x11 {

// A key as the desktop names it in a shortcut (the way GTK writes its
// accelerators): a key that types a character by that character upper-cased
// ("T", "&", "Ä"), the keypad's with "KP " before it, every other key by its
// name ("F5", "Return", "Page Up", "Left"). "?" for no keysym.
std::string keysymLabel(std::uint32_t keysym);

} // namespace parlivo::x11
