#pragma once

#include "platform/api/Pasteboard.h"
#include "platform/x11/XcbConnection.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace parlivo {

// Asks the server to report every change of `selection`'s owner to `window`
// as an XFixes event; the event's code, or nothing without XFixes.
std::optional<std::uint8_t> watchSelectionOwner(XcbConnection& x, xcb_window_t window, xcb_atom_t selection);

// Reads the whole CLIPBOARD of another X client on a thread and a connection
// of its own, so the interface keeps answering however slowly the owner does
// (thousands of targets, large values, slow INCR). The content is what
// SelectionReader gives, read again when the owner changed during the read;
// nothing when it could not be read in full within the bound. Reads run one at
// a time, in the order asked for.
class ClipboardSnapshotThread {
public:
    using Items = std::optional<std::vector<PasteboardItem>>;
    using Done = std::function<void(Items)>;

    explicit ClipboardSnapshotThread(std::chrono::milliseconds bound);
    // Waits for the read in progress, which its bound ends; reads not begun are dropped.
    ~ClipboardSnapshotThread();
    ClipboardSnapshotThread(const ClipboardSnapshotThread&) = delete;
    ClipboardSnapshotThread& operator=(const ClipboardSnapshotThread&) = delete;

    // `done` runs on the reading thread.
    void read(Done done);

private:
    class Reader;
    void run();

    const std::chrono::milliseconds bound_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Done> reads_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace parlivo
