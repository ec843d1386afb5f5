#include "FakeMainQueue.h"

#include <algorithm>

namespace parlivo::test {

void FakeMainQueue::async(Task task)
{
    asyncAfter(std::chrono::milliseconds{0}, std::move(task));
}

void FakeMainQueue::asyncAfter(std::chrono::milliseconds delay, Task task)
{
    std::lock_guard lock(mutex_);
    entries_.push_back({now_ + std::max(delay, std::chrono::milliseconds{0}), nextSequence_++, std::move(task)});
}

std::chrono::milliseconds FakeMainQueue::now() const
{
    std::lock_guard lock(mutex_);
    return now_;
}

std::size_t FakeMainQueue::pendingCount() const
{
    std::lock_guard lock(mutex_);
    return entries_.size();
}

bool FakeMainQueue::takeDue(std::chrono::milliseconds limit, Task& task)
{
    std::lock_guard lock(mutex_);
    auto earliest = std::min_element(entries_.begin(), entries_.end(),
        [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
    if (earliest == entries_.end() || earliest->due > limit)
        return false;
    now_ = std::max(now_, earliest->due);
    task = std::move(earliest->task);
    entries_.erase(earliest);
    return true;
}

int FakeMainQueue::runUntilIdle()
{
    int ran = 0;
    Task task;
    while (takeDue(now(), task)) {
        task();
        ++ran;
    }
    return ran;
}

void FakeMainQueue::advance(std::chrono::milliseconds by)
{
    const auto target = now() + by;
    Task task;
    while (takeDue(target, task))
        task();
    std::lock_guard lock(mutex_);
    now_ = target;
}

bool FakeMainQueue::runNext()
{
    Task task;
    if (!takeDue(std::chrono::milliseconds::max(), task))
        return false;
    task();
    runUntilIdle();
    return true;
}

} // namespace parlivo::test
