#pragma once

#include <chrono>
#include <functional>

namespace parlivo {

// The GUI thread's task queue. Every wait in the program is a run-after task
// here, never a sleep, so tests can drive time with a virtual clock.
class MainQueue {
public:
    using Task = std::function<void()>;

    virtual ~MainQueue() = default;

    // Runs `task` on the main thread after the current work. Safe from any thread.
    virtual void async(Task task) = 0;

    // Runs `task` on the main thread once `delay` has passed. Safe from any thread.
    virtual void asyncAfter(std::chrono::milliseconds delay, Task task) = 0;
};

} // namespace parlivo
