#include "platform/wayland/common/SnapshotReadThread.h"

#include "platform/wayland/common/SnapshotPipes.h"

#include <poll.h>

#include <cerrno>

namespace parlivo::wayland {

using Clock = std::chrono::steady_clock;

SnapshotReadThread::SnapshotReadThread()
    : thread_([this] { run(); })
{
}

SnapshotReadThread::~SnapshotReadThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void SnapshotReadThread::read(std::unique_ptr<SnapshotPipes> pipes, Clock::time_point deadline, Done done)
{
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(Job{std::move(pipes), deadline, std::move(done)});
    }
    wake_.notify_one();
}

void SnapshotReadThread::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        for (auto waits = job.pipes->waits(); !waits.empty(); waits = job.pipes->waits()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(job.deadline - Clock::now()).count();
            if (left <= 0)
                break;
            const int ready = ::poll(waits.data(), waits.size(), static_cast<int>(left));
            if (ready < 0 && errno != EINTR)
                break;
            if (ready > 0)
                job.pipes->take(waits);
        }
        job.done(job.pipes->item());
    }
}

} // namespace parlivo::wayland
