#pragma once

#include <chrono>
#include <functional>

namespace parlivo::test {

// Runs the Qt event loop until `done` holds or `timeout` has passed, so that
// what this process serves (a clipboard, a window, a Wayland connection)
// keeps being served while a test waits; true when `done` came true. It looks
// about every 5 ms and sleeps in between, leaving the processor to the
// programs it waits for. Without a QCoreApplication it only sleeps.
bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Runs the event loop for `time`: only before a check that something did not
// happen meanwhile, since what should happen is waited for with spinUntil.
void spinFor(std::chrono::milliseconds time);

} // namespace parlivo::test
