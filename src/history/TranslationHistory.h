#pragma once

#include "history/HistoryEntry.h"
#include "history/HistoryFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace parlivo {

// The last translations, newest first, kept in their file while the setting
// "Keep a history of translations" is on and bounded by the history's size
// (HistorySettings). The file is read at the first use; every change is
// written at once and posted as "HistoryChanged". Main thread only.
class TranslationHistory {
public:
    explicit TranslationHistory(std::string path = defaultHistoryPath());

    const std::vector<HistoryEntry>& entries();
    // The newest entry; nothing when there is none.
    const HistoryEntry* last();
    const HistoryEntry* find(std::uint64_t id);

    // Keeps a finished translation as the newest entry, dropping the oldest
    // beyond the size. Nothing is kept, and nothing written, while the
    // setting is off or the size is 0.
    void add(HistoryEntry entry);
    // False when no entry has that id.
    bool remove(std::uint64_t id);
    // Forgets every entry and deletes the file.
    void clear();
    // Follows the settings once they changed: off clears everything, a
    // smaller size drops the oldest entries.
    void applySettings();

private:
    void load();
    void save();
    void changed();

    HistoryFile file_;
    std::optional<std::vector<HistoryEntry>> entries_;
    std::uint64_t nextId_ = 1;
};

} // namespace parlivo
