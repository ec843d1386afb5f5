#include "selection/GrabSelection.h"

#include "platform/Keystrokes.h"
#include "platform/MainQueue.h"
#include "platform/ModifierState.h"
#include "platform/Pasteboard.h"
#include "platform/Services.h"

#include <deque>
#include <memory>
#include <vector>

namespace parlivo {
namespace {

using Completion = std::function<void(std::optional<std::string>)>;

class Capture : public std::enable_shared_from_this<Capture> {
public:
    explicit Capture(Completion completion)
        : completion_(std::move(completion))
    {
    }

    // Snapshot first, before any postponement: the clipboard as it was when the
    // capture was asked for.
    void start()
    {
        snapshot_ = pasteboard().pasteboardItems();
        waited_ = std::chrono::milliseconds{0};
        go();
    }

    std::function<void()> onFinished;

private:
    static Pasteboard& pasteboard() { return *services().pasteboard; }

    void go()
    {
        const auto held = services().modifierState->currentModifierFlags() & capture::postponingModifiers;
        if (held != 0 && waited_ < capture::postponementLimit) {
            waited_ += capture::postponementStep;
            services().mainQueue->asyncAfter(capture::postponementStep, [self = shared_from_this()] { self->go(); });
            return;
        }
        startCount_ = pasteboard().changeCount();
        retried_ = false;
        polls_ = 0;
        sendCopy();
        poll();
    }

    void sendCopy() { services().keystrokes->pressWithCommand(VirtualKey::C); }

    void poll()
    {
        if (pasteboard().changeCount() != startCount_) {
            auto text = pasteboard().string();
            restore();
            finish(text && !text->empty() ? std::move(text) : std::nullopt);
            return;
        }
        if (++polls_ == capture::checksPerCopy) {
            if (retried_) {
                restore();
                finish(std::nullopt);
                return;
            }
            retried_ = true;
            polls_ = 0;
            sendCopy();
        }
        services().mainQueue->asyncAfter(capture::checkInterval, [self = shared_from_this()] { self->poll(); });
    }

    void restore()
    {
        // A snapshot that could not be read in full is not the user's clipboard:
        // writing it back would replace whatever the user had with a fragment or
        // with nothing. The copied selection stays on the clipboard instead.
        if (!snapshot_)
            return;
        pasteboard().clearContents();
        if (!snapshot_->empty())
            pasteboard().writeObjects(*snapshot_);
    }

    void finish(std::optional<std::string> text)
    {
        snapshot_.reset();
        auto completion = std::move(completion_);
        completion(std::move(text));
        if (onFinished)
            onFinished();
    }

    Completion completion_;
    std::optional<std::vector<PasteboardItem>> snapshot_;
    std::chrono::milliseconds waited_{0};
    std::int64_t startCount_ = 0;
    int polls_ = 0;
    bool retried_ = false;
};

// Captures run one at a time, in the order they were asked for. The one
// running stays at the front until its completion has returned, so a capture
// asked for from inside a completion queues behind those already waiting.
std::deque<std::shared_ptr<Capture>>& captures()
{
    static std::deque<std::shared_ptr<Capture>> queue;
    return queue;
}

void startFront()
{
    auto& queue = captures();
    auto front = queue.front();
    front->onFinished = [] {
        auto& waiting = captures();
        waiting.pop_front();
        if (!waiting.empty())
            startFront();
    };
    front->start();
}

} // namespace

void grabSelection(std::function<void(std::optional<std::string>)> completion)
{
    auto& queue = captures();
    queue.push_back(std::make_shared<Capture>(std::move(completion)));
    if (queue.size() == 1)
        startFront();
}

} // namespace parlivo
