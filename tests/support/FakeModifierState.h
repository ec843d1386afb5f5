#pragma once

#include "FakeMainQueue.h"
#include "platform/api/ModifierState.h"

#include <chrono>
#include <map>

namespace parlivo::test {

// Modifier keys held over the virtual clock: from each scripted moment on, the
// modifiers given for it, until the next one. Nothing is held before the first.
// As on a desktop, a key coming up is reported at the moment it happens.
class FakeModifierState final : public ModifierState {
public:
    explicit FakeModifierState(FakeMainQueue& queue)
        : queue_(queue)
    {
    }

    KeyModifiers heldModifiers() override
    {
        ++reads;
        return heldAt(queue_.now());
    }

    void whenKeyReleased(std::function<void()> released) override { released_ = std::move(released); }

    void holdFrom(std::chrono::milliseconds from, KeyModifiers held)
    {
        timeline_[from] = held;
        queue_.asyncAfter(from - queue_.now(), [this] { reportReleases(); });
    }

    int reads = 0;

private:
    KeyModifiers heldAt(std::chrono::milliseconds at) const
    {
        auto after = timeline_.upper_bound(at);
        return after == timeline_.begin() ? KeyModifiers() : std::prev(after)->second;
    }

    void reportReleases()
    {
        const auto now = heldAt(queue_.now());
        const bool released = (reported_ & ~now) != KeyModifiers();
        reported_ = now;
        if (released && released_)
            released_();
    }

    FakeMainQueue& queue_;
    std::map<std::chrono::milliseconds, KeyModifiers> timeline_;
    std::function<void()> released_;
    KeyModifiers reported_;
};

} // namespace parlivo::test
