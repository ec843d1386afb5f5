#pragma once

#include "platform/api/Pasteboard.h"
#include "platform/wayland/common/ClipboardTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>

namespace parlivo::wayland {

// The pipes of one clipboard read, one a type, each read as its bytes come.
// Their descriptors are ours alone, so the reading may go on on any thread
// once the owner has been asked.
class SnapshotPipes {
public:
    explicit SnapshotPipes(std::vector<std::string> types);
    ~SnapshotPipes();
    SnapshotPipes(const SnapshotPipes&) = delete;
    SnapshotPipes& operator=(const SnapshotPipes&) = delete;

    // Makes a pipe for each type and hands its write end to `ask`, which
    // passes it on to the owner; our copy is closed afterwards. False, with
    // every pipe closed, when the system gives no more pipes.
    bool open(const std::function<void(const std::string& type, int writeEnd)>& ask);

    // One wait for each type still coming, in order; empty when all are done
    // or one failed.
    std::vector<pollfd> waits() const;

    // Reads what the first entries of `waits`, as waits() gave them, say is ready.
    void take(const std::vector<pollfd>& waits);

    // The item once every type has come to its end; nothing before or after a failure.
    std::optional<PasteboardItem> item() const;

private:
    void closeAll();

    SnapshotReads reads_;
    std::vector<int> fds_;
    bool failed_ = false;
};

} // namespace parlivo::wayland
