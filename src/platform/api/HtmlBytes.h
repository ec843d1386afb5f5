#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlivo {

// The text/html a program served, as UTF-8: UTF-16 after its byte-order mark
// (as some browsers serve it) converted, a UTF-8 mark left out. Nothing when
// the bytes are neither, since such HTML cannot travel as text.
std::optional<std::string> htmlAsUtf8(std::string_view bytes);

} // namespace parlivo
