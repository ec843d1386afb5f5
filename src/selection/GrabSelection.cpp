#include "selection/GrabSelection.h"

#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/api/ModifierState.h"
#include "platform/api/Pasteboard.h"
#include "platform/api/Services.h"

#include <deque>
#include <memory>
#include <vector>

namespace parlivo {
namespace {

using Completion = std::function<void(Captured)>;

// One capture's timed state machine. The steps and checks run from timers; a
// key released or a clipboard change reported by the platform brings the next
// look forward without counting as a step or a check, so every count and
// limit stays what the timers alone would give.
class Capture : public std::enable_shared_from_this<Capture> {
public:
    Capture(Completion completion, FocusedProgram::Window window)
        : completion_(std::move(completion))
        , window_(window)
    {
    }

    void start()
    {
        if (program().focusedWindow() != window_) {
            qCInfo(lcCapture) << "the window of a waiting capture lost the keyboard before its turn";
            finish(Captured{std::nullopt, std::nullopt, false, window_});
            return;
        }
        // Snapshot first, before any postponement: the clipboard as it was
        // when the capture was asked for. It may take seconds; the interface
        // goes on meanwhile.
        snapshotCount_ = pasteboard().changeCount();
        pasteboard().readItems([weak = weak_from_this()](std::optional<std::vector<PasteboardItem>> items) {
            if (auto self = weak.lock())
                self->snapshotTaken(std::move(items));
        });
    }

    std::function<void()> onFinished;

private:
    enum class Stage { Snapshot, Postponed, Highlighted, Copying, Finished };

    static Pasteboard& pasteboard() { return *services().pasteboard; }
    static FocusedProgram& program() { return *services().focusedProgram; }
    static ModifierState& modifiers() { return *services().modifierState; }

    // Runs `look` on the main queue, where the platform's report is no longer
    // inside the platform's own event handling.
    std::function<void()> queued(void (Capture::*look)())
    {
        return [weak = weak_from_this(), look] {
            services().mainQueue->async([weak, look] {
                if (auto self = weak.lock())
                    (self.get()->*look)();
            });
        };
    }

    void snapshotTaken(std::optional<std::vector<PasteboardItem>> items)
    {
        if (stage_ != Stage::Snapshot)
            return;
        if (!items) {
            qCWarning(lcCapture) << "the clipboard could not be read in full: nothing is copied";
            readHighlightedInstead();
            return;
        }
        snapshot_ = std::move(items);
        stage_ = Stage::Postponed;
        waited_ = std::chrono::milliseconds{0};
        postponementStep();
    }

    // No copy may replace what could not be saved; the window's highlighted
    // text needs no clipboard, where it can be read.
    void readHighlightedInstead()
    {
        stage_ = Stage::Highlighted;
        const bool asked = program().readHighlighted(window_, [weak = weak_from_this()](std::string text) {
            if (auto self = weak.lock(); self && self->stage_ == Stage::Highlighted) {
                qCInfo(lcCapture) << "read the highlighted text instead:" << text.size() << "bytes";
                self->program().abandonCopies();
                self->finish(Captured{
                    text.empty() ? std::nullopt : std::optional(std::move(text)), std::nullopt, false, self->window_});
            }
        });
        if (!asked) {
            finish(Captured{std::nullopt, std::nullopt, true, window_});
            return;
        }
        services().mainQueue->asyncAfter(capture::checkInterval * capture::checksPerCopy, [self = shared_from_this()] {
            if (self->stage_ != Stage::Highlighted)
                return;
            qCWarning(lcCapture) << "the highlighted text did not come either";
            self->program().abandonCopies();
            self->finish(Captured{std::nullopt, std::nullopt, true, self->window_});
        });
    }

    bool keysHeld() const { return modifiers().heldModifiers() != KeyModifiers(); }

    void postponementStep()
    {
        if (stage_ != Stage::Postponed)
            return;
        if (keysHeld() && waited_ < capture::postponementLimit) {
            if (waited_ == std::chrono::milliseconds{0})
                modifiers().whenKeyReleased(queued(&Capture::keyReleased));
            waited_ += capture::postponementStep;
            services().mainQueue->asyncAfter(
                capture::postponementStep, [self = shared_from_this()] { self->postponementStep(); });
            return;
        }
        if (waited_ >= capture::postponementLimit)
            qCInfo(lcCapture) << "keys still held after the postponement limit: copying anyway";
        copy();
    }

    void keyReleased()
    {
        if (stage_ == Stage::Postponed && !keysHeld())
            copy();
    }

    void copy()
    {
        modifiers().whenKeyReleased(nullptr);
        stage_ = Stage::Copying;
        startCount_ = pasteboard().changeCount();
        retried_ = false;
        polls_ = 0;
        pasteboard().whenChanged(queued(&Capture::changeReported));
        sendCopy();
        check();
    }

    void sendCopy()
    {
        // A program read directly answers here instead of on the clipboard.
        program().copySelection(
            [weak = weak_from_this(), reported = queued(&Capture::changeReported)](std::string text) {
                if (auto self = weak.lock()) {
                    self->delivered_ = std::move(text);
                    reported();
                }
            });
    }

    // The timed check, one of forty at most.
    void check()
    {
        if (stage_ != Stage::Copying || finishIfCopied())
            return;
        if (++polls_ == capture::checksPerCopy) {
            if (retried_) {
                qCDebug(lcCapture) << "the focused program copied nothing";
                restore();
                finish(Captured{std::nullopt, std::nullopt, false, window_});
                return;
            }
            retried_ = true;
            polls_ = 0;
            sendCopy();
        }
        services().mainQueue->asyncAfter(capture::checkInterval, [self = shared_from_this()] { self->check(); });
    }

    void changeReported()
    {
        if (stage_ == Stage::Copying)
            finishIfCopied();
    }

    bool finishIfCopied()
    {
        Captured captured{std::nullopt, std::nullopt, false, window_};
        if (delivered_) {
            captured.text = std::move(delivered_);
        } else if (pasteboard().changeCount() != startCount_) {
            if (auto copied = pasteboard().textWithHtml()) {
                captured.text = std::move(copied->text);
                captured.html = std::move(copied->html);
            }
        } else {
            return false;
        }
        restore();
        if (captured.text && captured.text->empty()) {
            captured.text.reset();
            captured.html.reset();
        }
        qCInfo(lcCapture) << "copied:" << (captured.text ? "text/plain" : "no text")
                          << (captured.html ? "and text/html" : "");
        finish(std::move(captured));
        return true;
    }

    void restore()
    {
        // Nothing this capture asked for may land anywhere once it is over,
        // and its own restore is no change to look at.
        program().abandonCopies();
        pasteboard().whenChanged(nullptr);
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
        stage_ = Stage::Finished;
        snapshot_.reset();
        auto completion = std::move(completion_);
        completion(std::move(captured));
        if (onFinished)
            onFinished();
    }

    Completion completion_;
    const FocusedProgram::Window window_;
    Stage stage_ = Stage::Snapshot;
    std::optional<std::vector<PasteboardItem>> snapshot_;
    std::int64_t snapshotCount_ = 0;
    std::optional<std::string> delivered_; // the selection of a program read directly
    std::chrono::milliseconds waited_{0};
    std::int64_t startCount_ = 0;
    int polls_ = 0;
    bool retried_ = false;
};

// The capture running, at the front, and at most one waiting behind it. The
// one running stays at the front until its completion has returned, so a
// capture asked for from inside a completion waits for its turn like any other.
std::deque<std::shared_ptr<Capture>>& captures()
{
    static std::deque<std::shared_ptr<Capture>> queue;
    return queue;
}

constexpr std::size_t mostCaptures = 2;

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

bool grabSelection(std::function<void(Captured)> completion)
{
    auto& queue = captures();
    if (queue.size() >= mostCaptures) {
        qCInfo(lcCapture) << "a capture runs and another waits: this one is dropped";
        return false;
    }
    queue.push_back(std::make_shared<Capture>(std::move(completion), services().focusedProgram->focusedWindow()));
    if (queue.size() == 1)
        startFront();
    return true;
}

} // namespace parlivo
