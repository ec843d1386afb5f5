#pragma once

#include "platform/api/MainQueue.h"

namespace parlivo {

// The main queue over Qt's event loop: tasks run on the thread of the
// QCoreApplication instance, which must exist before anything is posted.
class QtMainQueue final : public MainQueue {
public:
    void async(Task task) override;
    void asyncAfter(std::chrono::milliseconds delay, Task task) override;
};

} // namespace parlivo
