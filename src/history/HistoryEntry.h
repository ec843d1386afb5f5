#pragma once

#include "platform/api/FocusedProgram.h"

#include <cstdint>
#include <string>

namespace parlivo {

// One translation kept in the history.
struct HistoryEntry {
    // When the translation arrived, in seconds since 1970 (UTC).
    std::int64_t time = 0;
    // The text's language as its card named it ("German", "Auto").
    std::string sourceName{};
    // That language's code ("DE"), by which it is named in the user's
    // language of the day; empty when it had none (Auto).
    std::string sourceCode{};
    // The code it was translated into ("EN-US").
    std::string targetCode{};
    std::string original{};
    std::string translation{};

    // This run only, never stored: tells entries apart while the list changes.
    std::uint64_t id = 0;
    // This run only, never stored: where its Replace would paste.
    FocusedProgram::Window pasteWindow = FocusedProgram::noWindow;

    // The stored part only.
    bool sameStored(const HistoryEntry& other) const
    {
        return time == other.time && sourceName == other.sourceName && sourceCode == other.sourceCode
            && targetCode == other.targetCode && original == other.original && translation == other.translation;
    }
};

} // namespace parlivo
