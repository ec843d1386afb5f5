#pragma once

#include "history/HistoryEntry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace parlivo {

// Where the history lives: "history.json" in "parlivo" under the user's data
// folder ($XDG_DATA_HOME, or ~/.local/share).
std::string defaultHistoryPath();

// The history's file on disk, readable by the user alone (0600, in a folder
// 0700). It is replaced whole at each write, so a reader or a crash finds the
// old file or the new one, never a part; a failed write (a full disk) leaves
// the old one as it was. Never logs what the entries say.
class HistoryFile {
public:
    // The file's largest size: a larger one is not read, and a write keeps
    // the newest entries that fit.
    static constexpr std::size_t maxBytes = 16 * 1024 * 1024;

    explicit HistoryFile(std::string path);

    // The entries the file holds, newest first; none when there is no file.
    // A file that is not a sound history (damaged, cut short, too large, not
    // a plain file of this user, a link) is renamed to "<path>.damaged" with a
    // warning, and what could be read of it is returned.
    std::vector<HistoryEntry> read();

    // Replaces the file with `newestFirst`, bounded by maxBytes. False, with
    // the old file untouched and a warning, when it could not be written.
    bool write(const std::vector<HistoryEntry>& newestFirst);

    // Deletes the file; true when none is left.
    bool remove();

    const std::string& path() const { return path_; }

private:
    // The folder exists, belongs to the user and only they can enter it.
    bool makePrivateFolder();
    void setAside(const std::string& why);

    std::string path_;
};

} // namespace parlivo
