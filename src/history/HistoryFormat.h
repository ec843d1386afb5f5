#pragma once

#include "history/HistoryEntry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace parlivo {

// The history file's text: one JSON object, {"version": 1, "entries": [...]},
// newest entry first, each with its time, languages and both texts.

// `newestFirst` as the file's text of at most `maxBytes` bytes: the newest
// entries that fit, in their order; an entry alone larger than that is left out.
std::string encodeHistory(const std::vector<HistoryEntry>& newestFirst, std::size_t maxBytes);

struct DecodedHistory {
    // The entries that could be read, newest first.
    std::vector<HistoryEntry> entries;
    // Empty when the whole text was sound; otherwise what was wrong with it,
    // in English for the log (never a part of the text itself).
    std::string damage;
};

// Reads the file's text. Anything that is not a history of this version
// gives no entries and says why; single unusable entries are left out and
// named as damage too.
DecodedHistory decodeHistory(const std::string& text);

} // namespace parlivo
