#pragma once

#include "platform/api/Pasteboard.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zwlr_data_control_device_v1;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;

class QObject;

namespace parlivo {

class WaylandConnection;

namespace wayland {
class OutgoingTransfer;
class SnapshotPipes;
class SnapshotReadThread;
} // namespace wayland

// The clipboard of the compositor's first seat through wlroots' data-control
// protocol, which reaches it without keyboard focus (Qt's clipboard cannot:
// it sees nothing while none of our windows has the keyboard). Every change
// of the selection, by anybody and by us, is one event and one step of the
// change count.
//
// Reading asks the owner for all types at once and waits for them together,
// under one bound for the whole read. readItems() reads the pipes on a thread
// of its own while this thread goes on (serving our own content among
// others); the other reads wait here, dispatching the connection meanwhile
// (our own content may be what is read, and we serve it from this very
// thread). A read that does not finish within the bound gives nothing, never
// a part. Writing makes a source of ours the selection and serves each
// request from the event loop without blocking it; like any owner's, the
// content is gone when this object is. Without the protocol (mutter, for one)
// nothing can be read and writes do nothing.
class DataControlPasteboard final : public Pasteboard {
public:
    explicit DataControlPasteboard(
        WaylandConnection& connection, std::chrono::milliseconds readLimit = std::chrono::milliseconds(500));
    ~DataControlPasteboard() override;
    DataControlPasteboard(const DataControlPasteboard&) = delete;
    DataControlPasteboard& operator=(const DataControlPasteboard&) = delete;

    // False when the compositor offers no data-control.
    bool available() const;

    std::int64_t changeCount() override;
    std::optional<std::vector<PasteboardItem>> pasteboardItems() override;
    void readItems(ItemsRead done) override;
    std::optional<std::string> string() override;
    std::optional<TextWithHtml> textWithHtml() override;
    void clearContents() override;
    void writeObjects(const std::vector<PasteboardItem>& items) override;
    void setString(const std::string& text) override;
    void setTextWithHtml(const std::string& text, const std::string& html) override;
    void whenChanged(std::function<void()> changed) override;
    // Wayland has no hand-over to a clipboard manager: content of ours goes
    // with this object (unless a manager on data-control, such as
    // wl-clip-persist, copied it when it appeared, which nothing here can
    // tell), so the answer is false and the log says so. Another program's
    // content stays: true.
    bool keepAfterExit() override;

    // The text highlighted last (the primary selection), read as the clipboard
    // is; nothing where there is none or the compositor does not pass it on.
    std::optional<std::string> primaryText();

    // The whole primary selection, read as pasteboardItems() reads the
    // clipboard; nothing where it cannot be read in full or the compositor
    // does not pass it on.
    std::optional<std::vector<PasteboardItem>> primaryItems();

    // Makes these items the primary selection, as writeObjects() does the
    // clipboard; `served` runs from the event loop once a program has asked
    // for a text type of them. Nothing happens where the compositor does not
    // pass the primary selection on: then false.
    bool writePrimary(const std::vector<PasteboardItem>& items, std::function<void()> served = nullptr);

private:
    struct Offer;
    struct Source;

    static void onDataOffer(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer);
    static void onSelection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer);
    static void onFinished(void* data, zwlr_data_control_device_v1*);
    static void onPrimarySelection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer);
    static void onOfferType(void* data, zwlr_data_control_offer_v1*, const char* type);
    static void onSend(void* data, zwlr_data_control_source_v1* source, const char* type, int fd);
    static void onCancelled(void* data, zwlr_data_control_source_v1* source);

    std::unique_ptr<Offer> takeIntroduced(zwlr_data_control_offer_v1* offer);
    void forgetFinishedTransfers();
    std::unique_ptr<wayland::SnapshotPipes> ask(
        zwlr_data_control_offer_v1* offer, const std::vector<std::string>& types);
    std::optional<PasteboardItem> read(zwlr_data_control_offer_v1* offer, const std::vector<std::string>& types,
        std::chrono::steady_clock::time_point deadline);
    std::optional<std::vector<PasteboardItem>> itemsOf(
        const std::unique_ptr<Offer>& offer, std::chrono::steady_clock::time_point deadline);
    void readSelectionElsewhere(std::chrono::steady_clock::time_point deadline, ItemsRead done);
    std::optional<std::string> textOf(const Offer* offer);
    std::unique_ptr<Source> sourceOf(const std::vector<PasteboardItem>& items);
    void own(std::unique_ptr<Source> source);

    WaylandConnection& connection_;
    const std::chrono::milliseconds readLimit_;
    zwlr_data_control_manager_v1* manager_ = nullptr;
    zwlr_data_control_device_v1* device_ = nullptr;
    std::int64_t changes_ = 0;
    std::function<void()> changed_;
    std::vector<std::unique_ptr<Offer>> introduced_; // announced, not yet the selection
    std::unique_ptr<Offer> selection_;
    std::unique_ptr<Offer> primary_;
    std::unique_ptr<Source> source_;
    std::unique_ptr<Source> primarySource_;
    // Whether the compositor has told us of a primary selection at all.
    bool primaryPassedOn_ = false;
    std::vector<std::unique_ptr<wayland::OutgoingTransfer>> transfers_;
    // What the reading thread's answers come back to; it goes after the
    // thread, which takes pending answers along.
    std::unique_ptr<QObject> answers_;
    std::unique_ptr<wayland::SnapshotReadThread> reader_;
};

} // namespace parlivo
