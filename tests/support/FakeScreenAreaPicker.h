#pragma once

#include "platform/api/MainQueue.h"
#include "platform/api/ScreenAreaPicker.h"

#include <optional>
#include <utility>

namespace parlivo::test {

// The user's choice without a screen: pick() holds the completion until the
// test chooses an area or cancels, and answers a pick while one is open with
// Cancelled, as the real ones do, through the main queue it was given.
class FakeScreenAreaPicker final : public ScreenAreaPicker {
public:
    explicit FakeScreenAreaPicker(MainQueue& mainQueue)
        : mainQueue_(mainQueue)
    {
    }

    void pick(Completion completion) override
    {
        ++picks;
        if (open_) {
            mainQueue_.async([completion = std::move(completion)] { completion(Outcome::Cancelled, {}); });
            return;
        }
        open_ = std::move(completion);
    }

    bool open() const { return open_.has_value(); }

    // Ends the open choice with `outcome`; false when none is open.
    bool answer(Outcome outcome, Area area = {})
    {
        if (!open_)
            return false;
        mainQueue_.async([completion = std::move(*open_), outcome, area = std::move(area)]() mutable {
            completion(outcome, std::move(area));
        });
        open_.reset();
        return true;
    }

    int picks = 0;

private:
    MainQueue& mainQueue_;
    std::optional<Completion> open_;
};

} // namespace parlivo::test
