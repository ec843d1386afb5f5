#pragma once

#include <string>

namespace parlivo {

// The captured text as the card shows it under the translation: whole up to
// 400 user-perceived characters (grapheme clusters, so a flag or a family
// emoji counts once and is never split), otherwise its first 400 followed by
// "…". UTF-8 in and out.
std::string shortenedOriginal(const std::string& original);

} // namespace parlivo
