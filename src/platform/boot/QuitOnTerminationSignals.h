#pragma once

#include <memory>

class QSocketNotifier;

namespace parlivo {

// While it lives, SIGTERM and SIGINT end the Qt event loop the way Quit does,
// so that whatever runs after it (the clipboard handed to its manager, the
// services taken down) runs for a signal too. The handler only writes to a
// pipe; the event loop reads it.
class QuitOnTerminationSignals {
public:
    QuitOnTerminationSignals();
    ~QuitOnTerminationSignals();
    QuitOnTerminationSignals(const QuitOnTerminationSignals&) = delete;
    QuitOnTerminationSignals& operator=(const QuitOnTerminationSignals&) = delete;

private:
    int readEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace parlivo
