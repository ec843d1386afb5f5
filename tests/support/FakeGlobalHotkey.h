#pragma once

#include "platform/GlobalHotkey.h"
#include "platform/MainQueue.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace parlivo::test {

// The global shortcut without a keyboard. It records every registration, can
// be told that a combination is refused and why, and a test presses keys
// with press(). Like the real one it keeps one registration at most, drops
// the current one before every new attempt, and runs the handler through the
// main queue it was given.
class FakeGlobalHotkey final : public GlobalHotkey {
public:
    explicit FakeGlobalHotkey(MainQueue& mainQueue)
        : mainQueue_(mainQueue)
    {
    }

    struct Combination {
        std::uint32_t keyCode = 0;
        std::uint32_t modifiers = 0;
        bool operator==(const Combination&) const = default;
        auto operator<=>(const Combination&) const = default;
    };
    struct Attempt {
        Combination combination;
        bool registered = false;
        bool operator==(const Attempt&) const = default;
    };

    HotkeyResult registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers, Handler onPress) override
    {
        unregisterEventHotKey();
        const Combination combination{keyCode, modifiers};
        const auto refusal = refusals.find(combination);
        const bool registered = refusal == refusals.end();
        attempts.push_back({combination, registered});
        if (!registered)
            return refusal->second;
        current_ = Registration{combination, std::move(onPress)};
        return {};
    }

    void unregisterEventHotKey() override
    {
        if (current_) {
            current_.reset();
            ++unregistrations;
        }
    }

    HotkeyPath path() const override { return desktopPath; }

    // One physical press of a combination: queues the handler when that
    // combination is registered. False when the press went to nobody here.
    bool press(std::uint32_t keyCode, std::uint32_t modifiers)
    {
        if (!current_ || !(current_->combination == Combination{keyCode, modifiers}))
            return false;
        mainQueue_.async(current_->onPress);
        return true;
    }

    std::optional<Combination> registered() const
    {
        return current_ ? std::optional(current_->combination) : std::nullopt;
    }

    // The way the desktop stood for here takes the shortcut.
    HotkeyPath desktopPath = HotkeyPath::XServerGrab;
    // Combinations that cannot be registered, and why.
    std::map<Combination, HotkeyRefusal> refusals;
    std::vector<Attempt> attempts;
    // Registrations removed, by unregisterEventHotKey() or by a new attempt.
    int unregistrations = 0;

private:
    struct Registration {
        Combination combination;
        Handler onPress;
    };
    MainQueue& mainQueue_;
    std::optional<Registration> current_;
};

} // namespace parlivo::test
