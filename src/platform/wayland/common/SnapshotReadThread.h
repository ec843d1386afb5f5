#pragma once

#include "platform/api/Pasteboard.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace parlivo::wayland {

class SnapshotPipes;

// Reads the pipes of clipboard snapshots on a thread of its own, so the
// interface keeps answering however slowly an owner writes (many types, large
// values, an owner that answers late or never). Reads run one at a time, in
// the order asked for, each until its deadline at most.
class SnapshotReadThread {
public:
    using Done = std::function<void(std::optional<PasteboardItem>)>;

    SnapshotReadThread();
    // Waits for the read in progress, which its deadline ends; reads not begun are dropped.
    ~SnapshotReadThread();
    SnapshotReadThread(const SnapshotReadThread&) = delete;
    SnapshotReadThread& operator=(const SnapshotReadThread&) = delete;

    // `done` runs on the reading thread with the item, or nothing when a type
    // had not ended by `deadline`.
    void read(std::unique_ptr<SnapshotPipes> pipes, std::chrono::steady_clock::time_point deadline, Done done);

private:
    struct Job {
        std::unique_ptr<SnapshotPipes> pipes;
        std::chrono::steady_clock::time_point deadline;
        Done done;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace parlivo::wayland
