#include "Polling.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <thread>

namespace parlivo::test {

namespace {

void runEventsFor(std::chrono::milliseconds time)
{
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(time);
        return;
    }
    // A loop of its own blocks until an event or the timer, where
    // processEvents would return at once and spin the processor.
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    constexpr std::chrono::milliseconds step(5);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds(0))
            return false;
        runEventsFor(std::min(step, left));
    }
    return true;
}

void spinFor(std::chrono::milliseconds time)
{
    spinUntil([] { return false; }, time);
}

} // namespace parlivo::test
