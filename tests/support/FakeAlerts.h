#pragma once

#include "platform/api/Alerts.h"

#include <deque>
#include <functional>
#include <vector>

namespace parlivo::test {

// Alerts answered without a person: each one is recorded and gets the next
// pre-set answer, the first button once none is left. Like a modal alert,
// runModal returns only after the answer, and `whileShown` runs in between, as
// the rest of the program would go on under a real modal loop.
class FakeAlerts final : public Alerts {
public:
    int runModal(const Alert& alert) override
    {
        shown.push_back(alert);
        if (whileShown)
            whileShown(alert);
        if (answers.empty())
            return AlertResponse::firstButton;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<int> answers;
    std::vector<Alert> shown;
    std::function<void(const Alert&)> whileShown;
};

} // namespace parlivo::test
