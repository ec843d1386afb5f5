#pragma once

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <fstream>
#include <string>

namespace parlivo::bench {

// Runs the event loop until `done` answers true or `timeout` passes; false on
// time-out. The loop keeps running meanwhile, since other X clients may be
// waiting for us (a clipboard request, a window being mapped).
template <typename Done> bool spinUntil(Done done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// This process's resident memory in kB, or -1 when it cannot be read.
inline long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace parlivo::bench
