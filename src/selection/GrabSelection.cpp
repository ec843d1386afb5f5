#include "selection/GrabSelection.h"

#include "platform/FocusedProgram.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/ModifierState.h"
#include "platform/Pasteboard.h"
#include "platform/Services.h"

#include <deque>
#include <memory>
#include <vector>

namespace parlivo {
namespace {

using Completion = std::function<void(Captured)>;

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
        snapshotCount_ = pasteboard().changeCount();
        if (!snapshot_) {
            qCWarning(lcCapture) << "the clipboard could not be read in full: nothing is copied";
            finish(Captured{std::nullopt, true});
            return;
        }
        waited_ = std::chrono::milliseconds{0};
        go();
    }

    std::function<void()> onFinished;

private:
    static Pasteboard& pasteboard() { return *services().pasteboard; }
    static FocusedProgram& program() { return *services().focusedProgram; }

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

    void sendCopy()
    {
        // A program read directly answers here instead of on the clipboard.
        std::weak_ptr<Capture> weak = weak_from_this();
        program().copySelection([weak](std::string text) {
            if (auto self = weak.lock())
                self->delivered_ = std::move(text);
        });
    }

    void poll()
    {
        if (delivered_) {
            auto text = std::move(delivered_);
            restore();
            finish(Captured{text->empty() ? std::nullopt : std::move(text)});
            return;
        }
        if (pasteboard().changeCount() != startCount_) {
            auto text = pasteboard().string();
            restore();
            finish(Captured{text && !text->empty() ? std::move(text) : std::nullopt});
            return;
        }
        if (++polls_ == capture::checksPerCopy) {
            if (retried_) {
                qCDebug(lcCapture) << "the focused program copied nothing";
                restore();
                finish(Captured{});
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
        // Untouched since the snapshot: the owner still serves the user's
        // content in full, better than any copy of it could.
        if (pasteboard().changeCount() == snapshotCount_)
            return;
        pasteboard().clearContents();
        if (!snapshot_->empty())
            pasteboard().writeObjects(*snapshot_);
    }

    void finish(Captured captured)
    {
        // Nothing this capture asked for may land anywhere once it is over.
        program().abandonCopies();
        snapshot_.reset();
        auto completion = std::move(completion_);
        completion(std::move(captured));
        if (onFinished)
            onFinished();
    }

    Completion completion_;
    std::optional<std::vector<PasteboardItem>> snapshot_;
    std::int64_t snapshotCount_ = 0;
    std::optional<std::string> delivered_; // the selection of a program read directly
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

void grabSelection(std::function<void(Captured)> completion)
{
    auto& queue = captures();
    queue.push_back(std::make_shared<Capture>(std::move(completion)));
    if (queue.size() == 1)
        startFront();
}

} // namespace parlivo
