#pragma once

#include <cstddef>
#include <string>

namespace parlivo {

// Overwrites `size` bytes at `data` with zeros in a way the compiler may not
// leave out, so that a secret does not outlive its use in freed memory (where
// a core image or a debugger would still find it).
void wipeSecret(void* data, std::size_t size);

// The same for the whole capacity of a string, which is then empty.
void wipeSecret(std::string& secret);

} // namespace parlivo
