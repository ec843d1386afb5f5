#pragma once

#include "FakeMainQueue.h"
#include "platform/ModifierState.h"

#include <chrono>
#include <map>

namespace parlivo::test {

// Modifier keys held over the virtual clock: from each scripted moment on, the
// flags given for it, until the next one. Nothing is held before the first.
// As on a desktop, a key coming up is reported at the moment it happens.
class FakeModifierState final : public ModifierState {
public:
    explicit FakeModifierState(FakeMainQueue& queue)
        : queue_(queue)
    {
    }

    std::uint64_t currentModifierFlags() override
    {
        ++reads;
        return flagsAt(queue_.now());
    }

    void whenKeyReleased(std::function<void()> released) override { released_ = std::move(released); }

    void holdFrom(std::chrono::milliseconds from, std::uint64_t flags)
    {
        timeline_[from] = flags;
        queue_.asyncAfter(from - queue_.now(), [this] { reportReleases(); });
    }

    int reads = 0;

private:
    std::uint64_t flagsAt(std::chrono::milliseconds at) const
    {
        auto after = timeline_.upper_bound(at);
        return after == timeline_.begin() ? 0 : std::prev(after)->second;
    }

    void reportReleases()
    {
        const auto now = flagsAt(queue_.now());
        const bool released = (reported_ & ~now) != 0;
        reported_ = now;
        if (released && released_)
            released_();
    }

    FakeMainQueue& queue_;
    std::map<std::chrono::milliseconds, std::uint64_t> timeline_;
    std::function<void()> released_;
    std::uint64_t reported_ = 0;
};

} // namespace parlivo::test
