#pragma once

#include "FakeMainQueue.h"
#include "FakePasteboard.h"
#include "platform/Keystrokes.h"

#include <chrono>
#include <map>

namespace parlivo::test {

// Records every key press with the time of the virtual clock. The focused
// program can be scripted to copy: on the n-th press of C it puts content on
// the fake clipboard after a delay, as a real program does some time after the
// keystroke (at once when the delay is zero).
class FakeKeystrokes final : public Keystrokes {
public:
    struct Press {
        std::uint16_t virtualKey;
        std::chrono::milliseconds at;

        bool operator==(const Press&) const = default;
    };

    FakeKeystrokes(FakeMainQueue& queue, FakePasteboard& pasteboard)
        : queue_(queue)
        , pasteboard_(pasteboard)
    {
    }

    void pressWithCommand(std::uint16_t virtualKey) override
    {
        presses.push_back({virtualKey, queue_.now()});
        if (virtualKey != VirtualKey::C)
            return;
        ++copies_;
        if (auto reaction = reactions_.find(copies_); reaction != reactions_.end())
            pasteboard_.otherProgramWrites(reaction->second.content, reaction->second.delay);
    }

    // The `pressNumber`-th copy keystroke (counting from 1) makes the focused
    // program copy `content`, `delay` after the press.
    void copiesOnPress(int pressNumber, std::chrono::milliseconds delay, std::vector<PasteboardItem> content)
    {
        reactions_[pressNumber] = {delay, std::move(content)};
    }

    std::vector<Press> presses;

private:
    struct Reaction {
        std::chrono::milliseconds delay;
        std::vector<PasteboardItem> content;
    };
    FakeMainQueue& queue_;
    FakePasteboard& pasteboard_;
    std::map<int, Reaction> reactions_;
    int copies_ = 0;
};

} // namespace parlivo::test
