#include "platform/wayland/common/DataControlPasteboard.h"

#include "platform/api/HtmlBytes.h"
#include "platform/api/Log.h"
#include "platform/wayland/common/ClipboardTypes.h"
#include "platform/wayland/common/PipeTransfers.h"
#include "platform/wayland/common/SnapshotPipes.h"
#include "platform/wayland/common/SnapshotReadThread.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "wlr-data-control-unstable-v1-client.h"

#include <QObject>
#include <QTimer>

#include <algorithm>

namespace parlivo {

using wayland::OutgoingTransfer;
using Clock = std::chrono::steady_clock;

struct DataControlPasteboard::Offer {
    zwlr_data_control_offer_v1* proxy;
    std::vector<std::string> types;

    explicit Offer(zwlr_data_control_offer_v1* offer)
        : proxy(offer)
    {
    }
    ~Offer() { zwlr_data_control_offer_v1_destroy(proxy); }
    Offer(const Offer&) = delete;
    Offer& operator=(const Offer&) = delete;
};

struct DataControlPasteboard::Source {
    zwlr_data_control_source_v1* proxy;
    std::vector<std::pair<std::string, std::shared_ptr<const std::string>>> entries;
    // Told, once, of the first request for a text type.
    std::function<void()> served;

    explicit Source(zwlr_data_control_source_v1* source)
        : proxy(source)
    {
    }
    ~Source() { zwlr_data_control_source_v1_destroy(proxy); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
};

DataControlPasteboard::DataControlPasteboard(WaylandConnection& connection, std::chrono::milliseconds readLimit)
    : connection_(connection)
    , readLimit_(readLimit)
{
    wayland::ignoreBrokenPipes();
    manager_ = static_cast<zwlr_data_control_manager_v1*>(connection_.bind(zwlr_data_control_manager_v1_interface, 2));
    wl_seat* seat = connection_.seat();
    if (!manager_ || !seat) {
        qCWarning(lcClipboard) << "No clipboard access on this compositor: it offers no data-control";
        return;
    }
    if (zwlr_data_control_manager_v1_get_version(manager_) < 2)
        qCWarning(lcClipboard) << "The compositor's data-control is version 1: no primary selection";
    static const zwlr_data_control_device_v1_listener listener{
        .data_offer = &DataControlPasteboard::onDataOffer,
        .selection = &DataControlPasteboard::onSelection,
        .finished = &DataControlPasteboard::onFinished,
        .primary_selection = &DataControlPasteboard::onPrimarySelection,
    };
    device_ = zwlr_data_control_manager_v1_get_data_device(manager_, seat);
    zwlr_data_control_device_v1_add_listener(device_, &listener, this);
    answers_ = std::make_unique<QObject>();
    reader_ = std::make_unique<wayland::SnapshotReadThread>();
    // The current selection comes at once.
    connection_.roundtrip(Clock::now() + readLimit_);
}

DataControlPasteboard::~DataControlPasteboard()
{
    // The thread first: an answer it posts then is dropped with its receiver.
    reader_.reset();
    answers_.reset();
    transfers_.clear();
    source_.reset();
    primarySource_.reset();
    selection_.reset();
    primary_.reset();
    introduced_.clear();
    if (device_)
        zwlr_data_control_device_v1_destroy(device_);
    if (manager_)
        zwlr_data_control_manager_v1_destroy(manager_);
    connection_.flush();
}

bool DataControlPasteboard::available() const
{
    return device_ != nullptr && connection_.connected();
}

void DataControlPasteboard::onDataOffer(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
{
    auto* self = static_cast<DataControlPasteboard*>(data);
    static const zwlr_data_control_offer_v1_listener listener{.offer = &DataControlPasteboard::onOfferType};
    auto introduced = std::make_unique<Offer>(offer);
    zwlr_data_control_offer_v1_add_listener(offer, &listener, introduced.get());
    self->introduced_.push_back(std::move(introduced));
}

void DataControlPasteboard::onOfferType(void* data, zwlr_data_control_offer_v1*, const char* type)
{
    static_cast<Offer*>(data)->types.emplace_back(type);
}

std::unique_ptr<DataControlPasteboard::Offer> DataControlPasteboard::takeIntroduced(zwlr_data_control_offer_v1* offer)
{
    const auto found = std::find_if(
        introduced_.begin(), introduced_.end(), [offer](const auto& introduced) { return introduced->proxy == offer; });
    if (found == introduced_.end())
        return nullptr;
    auto taken = std::move(*found);
    introduced_.erase(found);
    return taken;
}

void DataControlPasteboard::onSelection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
{
    auto* self = static_cast<DataControlPasteboard*>(data);
    self->selection_ = offer ? self->takeIntroduced(offer) : nullptr;
    ++self->changes_;
    if (self->changed_)
        self->changed_();
}

void DataControlPasteboard::onPrimarySelection(
    void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
{
    auto* self = static_cast<DataControlPasteboard*>(data);
    self->primaryPassedOn_ = true;
    self->primary_ = offer ? self->takeIntroduced(offer) : nullptr;
}

void DataControlPasteboard::onFinished(void* data, zwlr_data_control_device_v1*)
{
    auto* self = static_cast<DataControlPasteboard*>(data);
    qCWarning(lcClipboard) << "The compositor ended our clipboard access";
    self->selection_.reset();
    self->primary_.reset();
    zwlr_data_control_device_v1_destroy(self->device_);
    self->device_ = nullptr;
}

void DataControlPasteboard::onSend(void* data, zwlr_data_control_source_v1* source, const char* type, int fd)
{
    auto* self = static_cast<DataControlPasteboard*>(data);
    Source* owned = nullptr;
    for (const auto* ours : {&self->source_, &self->primarySource_}) {
        if (*ours && (*ours)->proxy == source)
            owned = ours->get();
    }
    if (!owned) {
        wayland::closeDescriptor(fd);
        return;
    }
    const auto entry = std::find_if(
        owned->entries.begin(), owned->entries.end(), [type](const auto& offered) { return offered.first == type; });
    if (entry == owned->entries.end()) {
        wayland::closeDescriptor(fd);
        return;
    }
    auto transfer = std::make_unique<OutgoingTransfer>(fd, entry->second);
    transfer->writeSome();
    self->transfers_.push_back(std::move(transfer));
    if (owned->served && wayland::plainTextType({type})) {
        // Not inside the connection's dispatch: the listener may write a selection.
        QTimer::singleShot(0, self->answers_.get(), std::move(owned->served));
        owned->served = nullptr;
    }
}

void DataControlPasteboard::onCancelled(void* data, zwlr_data_control_source_v1* source)
{
    auto* self = static_cast<DataControlPasteboard*>(data);
    // Someone else's selection now; transfers already begun go on.
    if (self->source_ && self->source_->proxy == source)
        self->source_.reset();
    if (self->primarySource_ && self->primarySource_->proxy == source)
        self->primarySource_.reset();
}

void DataControlPasteboard::forgetFinishedTransfers()
{
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->done() || transfer->stalled(); });
}

void DataControlPasteboard::whenChanged(std::function<void()> changed)
{
    changed_ = std::move(changed);
}

bool DataControlPasteboard::keepAfterExit()
{
    connection_.dispatchPending();
    if (!source_)
        return true;
    qCWarning(lcClipboard) << "The clipboard holds Parlivo's content and Wayland has no clipboard manager to take it:"
                              " it is gone with Parlivo";
    return false;
}

std::int64_t DataControlPasteboard::changeCount()
{
    connection_.dispatchPending();
    return changes_;
}

std::unique_ptr<wayland::SnapshotPipes> DataControlPasteboard::ask(
    zwlr_data_control_offer_v1* offer, const std::vector<std::string>& types)
{
    auto pipes = std::make_unique<wayland::SnapshotPipes>(types);
    // The request takes its own copy of the write end.
    if (!pipes->open([offer](const std::string& type, int writeEnd) {
            zwlr_data_control_offer_v1_receive(offer, type.c_str(), writeEnd);
        }))
        return nullptr;
    connection_.flush();
    return pipes;
}

std::optional<PasteboardItem> DataControlPasteboard::read(
    zwlr_data_control_offer_v1* offer, const std::vector<std::string>& types, Clock::time_point deadline)
{
    const auto pipes = ask(offer, types);
    if (!pipes)
        return std::nullopt;
    for (auto waits = pipes->waits(); !waits.empty() && Clock::now() < deadline; waits = pipes->waits()) {
        const std::size_t reading = waits.size();
        // What we read may be our own: keep serving it meanwhile.
        std::vector<OutgoingTransfer*> serving;
        for (const auto& transfer : transfers_) {
            if (!transfer->done()) {
                waits.push_back({transfer->fd(), POLLOUT, 0});
                serving.push_back(transfer.get());
            }
        }
        connection_.waitOnce(waits, deadline);
        pipes->take(waits);
        for (std::size_t k = 0; k < serving.size(); ++k) {
            if (waits[reading + k].revents)
                serving[k]->writeSome();
        }
    }
    auto item = pipes->item();
    if (!item)
        qCWarning(lcClipboard) << "The clipboard's owner did not hand over all of its content in time";
    return item;
}

std::optional<std::vector<PasteboardItem>> DataControlPasteboard::itemsOf(
    const std::unique_ptr<Offer>& offer, Clock::time_point deadline)
{
    do {
        if (!offer)
            return std::vector<PasteboardItem>{};
        const auto changesBefore = changes_;
        auto item = read(offer->proxy, wayland::typesToSnapshot(offer->types), deadline);
        if (!item)
            return std::nullopt;
        // Types read from two different owners are nobody's clipboard: read again.
        connection_.dispatchPending();
        if (changes_ == changesBefore)
            return std::vector<PasteboardItem>{std::move(*item)};
    } while (Clock::now() < deadline);
    return std::nullopt;
}

std::optional<std::vector<PasteboardItem>> DataControlPasteboard::pasteboardItems()
{
    if (!available())
        return std::nullopt;
    forgetFinishedTransfers();
    connection_.dispatchPending();
    return itemsOf(selection_, Clock::now() + readLimit_);
}

void DataControlPasteboard::readItems(ItemsRead done)
{
    if (!available()) {
        done(std::nullopt);
        return;
    }
    forgetFinishedTransfers();
    connection_.dispatchPending();
    readSelectionElsewhere(Clock::now() + readLimit_, std::move(done));
}

void DataControlPasteboard::readSelectionElsewhere(Clock::time_point deadline, ItemsRead done)
{
    if (!selection_) {
        done(std::vector<PasteboardItem>{});
        return;
    }
    auto pipes = ask(selection_->proxy, wayland::typesToSnapshot(selection_->types));
    if (!pipes) {
        done(std::nullopt);
        return;
    }
    const auto changesBefore = changes_;
    reader_->read(std::move(pipes), deadline,
        [this, answers = answers_.get(), deadline, changesBefore, done = std::move(done)](
            std::optional<PasteboardItem> item) {
            QMetaObject::invokeMethod(
                answers,
                [this, deadline, changesBefore, done, item = std::move(item)]() mutable {
                    if (!item) {
                        qCWarning(lcClipboard) << "The clipboard's owner did not hand over all of its content in time";
                        done(std::nullopt);
                        return;
                    }
                    // Types read from two different owners are nobody's clipboard: read again.
                    connection_.dispatchPending();
                    if (changes_ == changesBefore)
                        done(std::vector<PasteboardItem>{std::move(*item)});
                    else if (Clock::now() < deadline && available())
                        readSelectionElsewhere(deadline, std::move(done));
                    else
                        done(std::nullopt);
                },
                Qt::QueuedConnection);
        });
}

std::optional<std::string> DataControlPasteboard::textOf(const Offer* offer)
{
    if (!offer)
        return std::nullopt;
    const auto type = wayland::plainTextType(offer->types);
    if (!type)
        return std::nullopt;
    auto item = read(offer->proxy, {*type}, Clock::now() + readLimit_);
    if (!item)
        return std::nullopt;
    return std::move(item->entries.front().second);
}

std::optional<std::string> DataControlPasteboard::string()
{
    if (!available())
        return std::nullopt;
    forgetFinishedTransfers();
    connection_.dispatchPending();
    return textOf(selection_.get());
}

namespace {

std::optional<Pasteboard::TextWithHtml> textAlone(std::optional<std::string> text)
{
    if (!text)
        return std::nullopt;
    return Pasteboard::TextWithHtml{std::move(*text), std::nullopt};
}

} // namespace

std::optional<Pasteboard::TextWithHtml> DataControlPasteboard::textWithHtml()
{
    if (!available())
        return std::nullopt;
    forgetFinishedTransfers();
    connection_.dispatchPending();
    if (!selection_)
        return std::nullopt;
    const auto textType = wayland::plainTextType(selection_->types);
    if (!textType)
        return std::nullopt;
    if (!wayland::offersHtml(selection_->types))
        return textAlone(textOf(selection_.get()));
    // Both at once, under the one bound of a read.
    auto item = read(selection_->proxy, {*textType, wayland::htmlType}, Clock::now() + readLimit_);
    if (!item) {
        // The text alone is still what was copied.
        qCWarning(lcClipboard) << "the clipboard's owner did not give its HTML: only its text is read";
        return textAlone(textOf(selection_.get()));
    }
    TextWithHtml read{std::move(item->entries[0].second), htmlAsUtf8(item->entries[1].second)};
    if (!read.html)
        qCWarning(lcClipboard) << "the clipboard's HTML is neither UTF-8 nor UTF-16: only its text is read";
    return read;
}

std::optional<std::string> DataControlPasteboard::primaryText()
{
    if (!available())
        return std::nullopt;
    forgetFinishedTransfers();
    connection_.dispatchPending();
    return textOf(primary_.get());
}

std::optional<std::vector<PasteboardItem>> DataControlPasteboard::primaryItems()
{
    if (!available() || !primaryPassedOn_)
        return std::nullopt;
    forgetFinishedTransfers();
    connection_.dispatchPending();
    if (!primary_)
        return std::vector<PasteboardItem>{};
    auto item = read(primary_->proxy, wayland::typesToSnapshot(primary_->types), Clock::now() + readLimit_);
    if (!item)
        return std::nullopt;
    return std::vector<PasteboardItem>{std::move(*item)};
}

bool DataControlPasteboard::writePrimary(const std::vector<PasteboardItem>& items, std::function<void()> served)
{
    if (!available() || !primaryPassedOn_)
        return false;
    forgetFinishedTransfers();
    auto source = items.empty() ? nullptr : sourceOf(items);
    zwlr_data_control_device_v1_set_primary_selection(device_, source ? source->proxy : nullptr);
    if (source)
        source->served = std::move(served);
    primarySource_ = std::move(source);
    connection_.roundtrip(Clock::now() + readLimit_);
    return true;
}

void DataControlPasteboard::clearContents()
{
    if (!available())
        return;
    zwlr_data_control_device_v1_set_selection(device_, nullptr);
    source_.reset();
    // The round trip makes the change done by the time we return.
    connection_.roundtrip(Clock::now() + readLimit_);
}

std::unique_ptr<DataControlPasteboard::Source> DataControlPasteboard::sourceOf(const std::vector<PasteboardItem>& items)
{
    static const zwlr_data_control_source_v1_listener listener{
        .send = &DataControlPasteboard::onSend,
        .cancelled = &DataControlPasteboard::onCancelled,
    };
    auto source = std::make_unique<Source>(zwlr_data_control_manager_v1_create_data_source(manager_));
    for (auto& [type, bytes] : wayland::mergedItem(items).entries)
        source->entries.emplace_back(type, std::make_shared<const std::string>(std::move(bytes)));
    for (const auto& entry : source->entries)
        zwlr_data_control_source_v1_offer(source->proxy, entry.first.c_str());
    zwlr_data_control_source_v1_add_listener(source->proxy, &listener, this);
    return source;
}

void DataControlPasteboard::own(std::unique_ptr<Source> source)
{
    zwlr_data_control_device_v1_set_selection(device_, source->proxy);
    // The source it replaces is no longer the selection; its transfers go on.
    source_ = std::move(source);
    connection_.roundtrip(Clock::now() + readLimit_);
}

void DataControlPasteboard::writeObjects(const std::vector<PasteboardItem>& items)
{
    if (!available())
        return;
    if (items.empty()) {
        clearContents();
        return;
    }
    forgetFinishedTransfers();
    own(sourceOf(items));
}

void DataControlPasteboard::setString(const std::string& text)
{
    writeObjects({PasteboardItem{wayland::plainTextEntries(text)}});
}

void DataControlPasteboard::setTextWithHtml(const std::string& text, const std::string& html)
{
    PasteboardItem item{wayland::plainTextEntries(text)};
    item.entries.emplace(item.entries.begin(), wayland::htmlType, html);
    writeObjects({std::move(item)});
}

} // namespace parlivo
