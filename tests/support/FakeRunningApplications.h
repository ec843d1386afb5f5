#pragma once

#include "platform/api/RunningApplications.h"

#include <functional>
#include <map>
#include <vector>

namespace parlivo::test {

// Running programs as the test lists them, by application identifier.
class FakeRunningApplications final : public RunningApplications {
public:
    std::vector<Application> runningApplicationsWithBundleIdentifier(const std::string& bundleIdentifier) override
    {
        asked.push_back(bundleIdentifier);
        const auto found = running.find(bundleIdentifier);
        return found == running.end() ? std::vector<Application>{} : found->second;
    }

    void activate(Application application) override
    {
        activated.push_back(application);
        if (onActivate)
            onActivate(application);
    }

    std::map<std::string, std::vector<Application>> running;
    std::vector<std::string> asked;
    std::vector<Application> activated;
    std::function<void(Application)> onActivate;
};

} // namespace parlivo::test
