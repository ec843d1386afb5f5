#include "platform/boot/QuitOnTerminationSignals.h"

#include "platform/api/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace parlivo {

namespace {

constexpr int quittingSignals[] = {SIGTERM, SIGINT};

// The one place a signal handler may reach: a write is async-signal-safe.
volatile sig_atomic_t writeEnd = -1;

extern "C" void noteSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

QuitOnTerminationSignals::QuitOnTerminationSignals()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcApp) << "no pipe for the termination signals: they end the program at once";
        return;
    }
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        char bytes[16];
        while (::read(readEnd_, bytes, sizeof bytes) > 0) { }
        // Not quit(): that asks every window to close first, and an alert
        // without a Cancel button refuses; exit() ends its loop too.
        QCoreApplication::exit(0);
    });
    struct sigaction action { };
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : quittingSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitOnTerminationSignals::~QuitOnTerminationSignals()
{
    if (readEnd_ < 0)
        return;
    for (const int signal : quittingSignals)
        std::signal(signal, SIG_DFL);
    notifier_.reset();
    ::close(writeEnd);
    writeEnd = -1;
    ::close(readEnd_);
}

} // namespace parlivo
