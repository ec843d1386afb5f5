#pragma once

#include "FakeMainQueue.h"
#include "platform/ModifierState.h"

#include <chrono>
#include <map>

namespace parlivo::test {

// Modifier keys held over the virtual clock: from each scripted moment on, the
// flags given for it, until the next one. Nothing is held before the first.
class FakeModifierState final : public ModifierState {
public:
    explicit FakeModifierState(FakeMainQueue& queue)
        : queue_(queue)
    {
    }

    std::uint64_t currentModifierFlags() override
    {
        ++reads;
        auto after = timeline_.upper_bound(queue_.now());
        return after == timeline_.begin() ? 0 : std::prev(after)->second;
    }

    void holdFrom(std::chrono::milliseconds from, std::uint64_t flags) { timeline_[from] = flags; }

    int reads = 0;

private:
    FakeMainQueue& queue_;
    std::map<std::chrono::milliseconds, std::uint64_t> timeline_;
};

} // namespace parlivo::test
