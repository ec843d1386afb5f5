#pragma once

#include "FakeMainQueue.h"
#include "FakePasteboard.h"
#include "platform/api/FocusedProgram.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>

namespace parlivo::test {

// The program with the keyboard focus, on the virtual clock. Every request is
// recorded with its time. The program can be scripted to copy: on the n-th
// copy it puts content on the fake clipboard after a delay, as a real program
// does some time after the keystroke, or, for a program read directly (a
// terminal), hands its selection to the caller after a delay unless the caller
// has abandoned the copy by then. A paste reaches only a window that is still
// there, which gets the keyboard for it.
class FakeFocusedProgram final : public FocusedProgram {
public:
    enum Action { SelectAll, Copy, Paste };
    struct Request {
        Action action;
        std::chrono::milliseconds at;

        bool operator==(const Request&) const = default;
    };
    struct Pasted {
        Window window;
        std::string text;

        bool operator==(const Pasted&) const = default;
    };

    static constexpr Window editor = 1;
    static constexpr Window otherWindow = 2;

    FakeFocusedProgram(FakeMainQueue& queue, FakePasteboard& pasteboard)
        : queue_(queue)
        , pasteboard_(pasteboard)
    {
    }

    Window focusedWindow() override { return focused; }

    void selectAll() override { requests.push_back({SelectAll, queue_.now()}); }

    CopyRoute copySelection(std::function<void(std::string)> deliver) override
    {
        requests.push_back({Copy, queue_.now()});
        const auto reaction = reactions_.find(++copies_);
        if (readDirectly) {
            // A newer copy replaces one not answered yet, as on the desktop.
            const auto request = ++directRequests_;
            if (reaction != reactions_.end()) {
                queue_.asyncAfter(reaction->second.delay,
                    [this, request, deliver = std::move(deliver), text = reaction->second.text] {
                        if (request == directRequests_ && !abandoned_)
                            deliver(text);
                        else
                            ++lateAnswersDropped;
                    });
            }
            abandoned_ = false;
            return CopyRoute::Direct;
        }
        if (reaction != reactions_.end())
            pasteboard_.otherProgramWrites(reaction->second.content, reaction->second.delay);
        return CopyRoute::Clipboard;
    }

    void abandonCopies() override
    {
        ++abandons;
        abandoned_ = true;
    }

    // Answers `highlightedText` after `highlightedDelay`, where it has some.
    bool readHighlighted(Window window, std::function<void(std::string)> deliver) override
    {
        ++highlightedReads;
        if (!highlightedText || window != focused)
            return false;
        abandoned_ = false;
        queue_.asyncAfter(highlightedDelay, [this, deliver = std::move(deliver), text = *highlightedText] {
            if (!abandoned_)
                deliver(text);
        });
        return true;
    }

    bool isTerminal(Window window) override { return terminals.count(window) != 0; }

    bool windowExists(Window window) override { return window != noWindow && !closedWindows.count(window); }

    bool paste(Window window, const std::string& text) override
    {
        if (window == noWindow || closedWindows.count(window))
            return false;
        if (takesTheKeyboardAtPaste) {
            focused = *takesTheKeyboardAtPaste;
            return false;
        }
        focused = window;
        requests.push_back({Paste, queue_.now()});
        pasted.push_back({window, text});
        return true;
    }

    // The `copyNumber`-th copy (counting from 1) makes the program copy
    // `content` onto the clipboard, `delay` after it was asked.
    void copiesOnPress(int copyNumber, std::chrono::milliseconds delay, std::vector<PasteboardItem> content)
    {
        reactions_[copyNumber] = {delay, std::move(content), {}};
    }

    // For a program read directly: the `copyNumber`-th copy is answered with
    // `text`, `delay` after it was asked.
    void answersCopy(int copyNumber, std::chrono::milliseconds delay, std::string text)
    {
        reactions_[copyNumber] = {delay, {}, std::move(text)};
    }

    int copies() const
    {
        return static_cast<int>(std::count_if(
            requests.begin(), requests.end(), [](const Request& request) { return request.action == Copy; }));
    }

    Window focused = editor; // noWindow: the keyboard is on no program's window
    bool readDirectly = false; // a terminal: no key, its selection read directly
    std::set<Window> closedWindows;
    std::set<Window> terminals;
    // The window that takes the keyboard just before the keys of a paste.
    std::optional<Window> takesTheKeyboardAtPaste;
    // What the window has highlighted, readable without the clipboard (PRIMARY).
    std::optional<std::string> highlightedText;
    std::chrono::milliseconds highlightedDelay{10};
    int highlightedReads = 0;
    std::vector<Request> requests;
    std::vector<Pasted> pasted;
    int abandons = 0;
    int lateAnswersDropped = 0;

private:
    struct Reaction {
        std::chrono::milliseconds delay;
        std::vector<PasteboardItem> content;
        std::string text;
    };
    FakeMainQueue& queue_;
    FakePasteboard& pasteboard_;
    std::map<int, Reaction> reactions_;
    int copies_ = 0;
    int directRequests_ = 0;
    bool abandoned_ = false;
};

} // namespace parlivo::test
