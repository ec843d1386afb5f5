#pragma once

#include "platform/api/MainQueue.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace parlivo::test {

// A main queue on a virtual clock. Nothing runs until the test drives it:
// runUntilIdle() runs what is due now, advance() moves the clock and runs each
// task at its own time, in order of due time and then of posting.
class FakeMainQueue final : public MainQueue {
public:
    void async(Task task) override;
    void asyncAfter(std::chrono::milliseconds delay, Task task) override;

    std::chrono::milliseconds now() const;

    // Runs every task that is due at the current time, including tasks those
    // tasks post for now. Returns how many ran.
    int runUntilIdle();

    // Moves the clock forward by `by`, running every task that falls due on the
    // way at its due time.
    void advance(std::chrono::milliseconds by);

    // Advances to the next task's due time and runs what is due; false when
    // nothing is queued.
    bool runNext();

    std::size_t pendingCount() const;

private:
    struct Entry {
        std::chrono::milliseconds due;
        std::uint64_t sequence;
        Task task;
    };
    bool takeDue(std::chrono::milliseconds limit, Task& task);

    mutable std::mutex mutex_;
    std::chrono::milliseconds now_{0};
    std::uint64_t nextSequence_ = 0;
    std::vector<Entry> entries_;
};

} // namespace parlivo::test
