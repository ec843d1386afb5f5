#pragma once

#include "platform/api/GlobalHotkey.h"
#include "platform/api/MainQueue.h"

#include <algorithm>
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

    struct Attempt {
        KeyCombination combination;
        bool registered = false;
        bool operator==(const Attempt&) const = default;
    };

    HotkeyResult registerShortcut(const KeyCombination& combination, Handler onPress) override
    {
        unregisterShortcut();
        const auto refusal = std::find_if(
            refusals.begin(), refusals.end(), [&](const auto& refused) { return refused.first == combination; });
        const bool registered = refusal == refusals.end();
        attempts.push_back({combination, registered});
        if (!registered)
            return refusal->second;
        current_ = Registration{combination, std::move(onPress)};
        return {};
    }

    void unregisterShortcut() override
    {
        if (current_) {
            current_.reset();
            ++unregistrations;
        }
    }

    HotkeyPath path() const override { return desktopPath; }

    // One physical press of a combination: queues the handler when that
    // combination is registered. False when the press went to nobody here.
    bool press(const KeyCombination& combination)
    {
        if (!current_ || current_->combination != combination)
            return false;
        mainQueue_.async(current_->onPress);
        return true;
    }

    std::optional<KeyCombination> registered() const
    {
        return current_ ? std::optional(current_->combination) : std::nullopt;
    }

    // The way the desktop stood for here takes the shortcut.
    HotkeyPath desktopPath = HotkeyPath::XServerGrab;
    // Combinations that cannot be registered, and why.
    std::vector<std::pair<KeyCombination, HotkeyRefusal>> refusals;
    std::vector<Attempt> attempts;
    // Registrations removed, by unregisterShortcut() or by a new attempt.
    int unregistrations = 0;

private:
    struct Registration {
        KeyCombination combination;
        Handler onPress;
    };
    MainQueue& mainQueue_;
    std::optional<Registration> current_;
};

} // namespace parlivo::test
