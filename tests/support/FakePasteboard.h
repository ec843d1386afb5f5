#pragma once

#include "FakeMainQueue.h"
#include "platform/api/Pasteboard.h"

#include <chrono>
#include <set>

namespace parlivo::test {

// The clipboard of a desktop in memory. Like the real one its change count
// moves on every write, ours or another program's, and a program that copies
// does so some time after it was asked, on the virtual clock. Each change is
// reported at once to whoever asked to hear of it.
class FakePasteboard final : public Pasteboard {
public:
    static constexpr const char* plainText = "text/plain";
    static constexpr const char* html = "text/html";

    explicit FakePasteboard(FakeMainQueue& queue)
        : queue_(queue)
    {
    }

    std::int64_t changeCount() override
    {
        ++changeCountReads;
        return changeCount_;
    }

    void whenChanged(std::function<void()> changed) override { changed_ = std::move(changed); }

    std::optional<std::vector<PasteboardItem>> pasteboardItems() override
    {
        ++snapshotReads;
        if (incompleteSnapshot)
            return std::nullopt;
        std::vector<PasteboardItem> readable;
        for (const auto& item : items_) {
            PasteboardItem copy;
            for (const auto& entry : item.entries) {
                if (!unreadableTypes.count(entry.first))
                    copy.entries.push_back(entry);
            }
            readable.push_back(std::move(copy));
        }
        return readable;
    }

    // At once, or after `snapshotTakes` on the virtual clock as a read on another thread.
    void readItems(ItemsRead done) override
    {
        if (snapshotTakes == std::chrono::milliseconds{0}) {
            done(pasteboardItems());
            return;
        }
        queue_.asyncAfter(snapshotTakes, [this, done = std::move(done)] { done(pasteboardItems()); });
    }

    std::optional<std::string> string() override
    {
        for (const auto& item : items_) {
            for (const auto& [type, bytes] : item.entries) {
                if (type == plainText)
                    return bytes;
            }
        }
        return std::nullopt;
    }

    std::optional<TextWithHtml> textWithHtml() override
    {
        auto text = string();
        if (!text)
            return std::nullopt;
        TextWithHtml read{std::move(*text), std::nullopt};
        for (const auto& item : items_) {
            for (const auto& [type, bytes] : item.entries) {
                if (type == html && !read.html)
                    read.html = bytes;
            }
        }
        return read;
    }

    void clearContents() override
    {
        ++clears;
        items_.clear();
        changed();
    }

    void writeObjects(const std::vector<PasteboardItem>& items) override
    {
        ++writes;
        items_ = items;
        changed();
    }

    void setString(const std::string& text) override
    {
        ++writes;
        items_ = {textItem(text)};
        changed();
    }

    void setTextWithHtml(const std::string& text, const std::string& rich) override
    {
        ++writes;
        items_ = {PasteboardItem{{{html, rich}, {plainText, text}}}};
        changed();
    }

    bool keepAfterExit() override
    {
        ++keepRequests;
        return keeperTakesIt;
    }

    // Another program takes the clipboard with `items`, now or after `delay`.
    void otherProgramWrites(std::vector<PasteboardItem> items, std::chrono::milliseconds delay = {})
    {
        if (delay <= std::chrono::milliseconds{0}) {
            items_ = std::move(items);
            changed();
            return;
        }
        queue_.asyncAfter(delay, [this, items = std::move(items)]() mutable { otherProgramWrites(std::move(items)); });
    }

    const std::vector<PasteboardItem>& items() const { return items_; }

    static PasteboardItem textItem(const std::string& text) { return {{{plainText, text}}}; }

    // Types whose data the owner does not hand out; a snapshot leaves them out.
    std::set<std::string> unreadableTypes;
    // The content cannot be read in full (an owner that does not answer).
    bool incompleteSnapshot = false;
    std::chrono::milliseconds snapshotTakes{0};

    int changeCountReads = 0;
    int snapshotReads = 0;
    int clears = 0;
    int writes = 0; // writeObjects and setString calls by this program
    int keepRequests = 0;
    // Whether something keeps the clipboard once the program is gone.
    bool keeperTakesIt = true;

private:
    // Every write moves the count and is reported, ours as well as others'.
    void changed()
    {
        ++changeCount_;
        if (changed_)
            changed_();
    }

    FakeMainQueue& queue_;
    std::function<void()> changed_;
    std::vector<PasteboardItem> items_;
    std::int64_t changeCount_ = 1;
};

} // namespace parlivo::test
