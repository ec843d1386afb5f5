#pragma once

#include <string>
#include <string_view>

namespace parlivo {

// The language part of a code or tag, lower-cased: "EN-US" and "en" give "en",
// "zh-Hant" gives "zh". A code without any part ("", "--") comes back
// lower-cased as it is.
std::string languageBase(std::string_view code);

// The short English name of the code's language ("EN-GB" gives "English"), or
// the code exactly as passed when there is no such name. Safe on any thread.
std::string languageName(std::string_view code);

} // namespace parlivo
