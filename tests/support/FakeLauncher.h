#pragma once

#include "platform/api/Launcher.h"

#include <functional>
#include <thread>

namespace parlivo::test {

// Launching without starting anything: the request is counted and finishes on
// a thread of its own, as the desktop's answer may, with the outcome the test
// chose. Ending the program is counted too.
class FakeLauncher final : public Launcher {
public:
    void openNewInstance(Completion completion) override
    {
        ++launches;
        if (onLaunch)
            onLaunch();
        std::thread desktop([&] { completion(starts); });
        desktop.join();
    }

    void terminate() override { ++terminations; }

    bool starts = true; // false: the new instance could not be started
    std::function<void()> onLaunch; // runs as the launch is asked for
    int launches = 0;
    int terminations = 0;
};

} // namespace parlivo::test
