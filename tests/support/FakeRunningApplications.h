#pragma once

#include "platform/api/RunningApplications.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace parlivo::test {

// Running programs as the test lists them, by window class.
class FakeRunningApplications final : public RunningApplications {
public:
    std::vector<Application> withWindowClass(const std::vector<std::string>& windowClasses) override
    {
        asked.push_back(windowClasses);
        std::vector<Application> found;
        for (const std::string& windowClass : windowClasses) {
            const auto listed = running.find(windowClass);
            if (listed != running.end())
                found.insert(found.end(), listed->second.begin(), listed->second.end());
        }
        return found;
    }

    void activate(Application application) override
    {
        activated.push_back(application);
        if (onActivate)
            onActivate(application);
    }

    std::map<std::string, std::vector<Application>> running;
    std::vector<std::vector<std::string>> asked;
    std::vector<Application> activated;
    std::function<void(Application)> onActivate;
};

} // namespace parlivo::test
