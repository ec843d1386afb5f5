#pragma once

#include <string>
#include <string_view>

namespace parlivo {

// `text` without the white space and line breaks at either end: every Unicode
// separator (general category Z), U+0009 to U+000D and U+0085. `text` is UTF-8;
// a malformed sequence counts as a visible character.
std::string trimmedWhitespaceAndNewlines(std::string_view text);

} // namespace parlivo
