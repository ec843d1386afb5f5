#pragma once

#include "history/HistoryEntry.h"

#include <string>

namespace parlivo {

// The header of a kept translation as its card had it ("German → English"),
// both languages named in the user's language of today where their codes
// are known.
std::string historyHeader(const HistoryEntry& entry);

} // namespace parlivo
