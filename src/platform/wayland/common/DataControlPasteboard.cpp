#include "platform/wayland/common/DataControlPasteboard.h"

#include "platform/api/HtmlBytes.h"
#include "platform/api/Log.h"
#include "platform/wayland/common/ClipboardTypes.h"
#include "platform/wayland/common/PipeTransfers.h"
#include "platform/wayland/common/WaylandConnection.h"

#include "wlr-data-control-unstable-v1-client.h"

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
    // The current selection comes at once.
    connection_.roundtrip(Clock::now() + readLimit_);
}

DataControlPasteboard::~DataControlPasteboard()
{
    transfers_.clear();
    source_.reset();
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
    const Source* owned = self->source_.get();
    if (!owned || owned->proxy != source) {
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
}

void DataControlPasteboard::onCancelled(void* data, zwlr_data_control_source_v1* source)
{
    auto* self = static_cast<DataControlPasteboard*>(data);
    // Someone else's selection now; transfers already begun go on.
    if (self->source_ && self->source_->proxy == source)
        self->source_.reset();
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

std::optional<PasteboardItem> DataControlPasteboard::read(
    zwlr_data_control_offer_v1* offer, const std::vector<std::string>& types, Clock::time_point deadline)
{
    wayland::SnapshotReads reads(types);
    std::vector<int> fds(types.size(), -1);
    const auto closeAll = [&fds] {
        for (int& fd : fds) {
            wayland::closeDescriptor(fd);
            fd = -1;
        }
    };
    for (std::size_t i = 0; i < types.size(); ++i) {
        const auto pipe = wayland::openPipe();
        if (pipe.read < 0) {
            closeAll();
            return std::nullopt;
        }
        zwlr_data_control_offer_v1_receive(offer, types[i].c_str(), pipe.write);
        wayland::closeDescriptor(pipe.write);
        fds[i] = pipe.read;
    }

    bool failed = false;
    while (!failed && Clock::now() < deadline) {
        std::vector<pollfd> waits;
        std::vector<std::size_t> reading;
        for (std::size_t i = 0; i < types.size(); ++i) {
            if (!reads.finished(i)) {
                waits.push_back({fds[i], POLLIN, 0});
                reading.push_back(i);
            }
        }
        if (reading.empty())
            break;
        // What we read may be our own: keep serving it meanwhile.
        std::vector<OutgoingTransfer*> serving;
        for (const auto& transfer : transfers_) {
            if (!transfer->done()) {
                waits.push_back({transfer->fd(), POLLOUT, 0});
                serving.push_back(transfer.get());
            }
        }
        connection_.waitOnce(waits, deadline);
        for (std::size_t k = 0; k < reading.size(); ++k) {
            if (!waits[k].revents)
                continue;
            const std::size_t i = reading[k];
            const auto outcome = wayland::readAvailable(
                fds[i], [&reads, i](const char* bytes, std::size_t length) { reads.append(i, bytes, length); });
            if (outcome == wayland::PipeRead::Ended) {
                reads.finish(i);
                wayland::closeDescriptor(fds[i]);
                fds[i] = -1;
            } else if (outcome == wayland::PipeRead::Failed) {
                failed = true;
            }
        }
        for (std::size_t k = 0; k < serving.size(); ++k) {
            if (waits[reading.size() + k].revents)
                serving[k]->writeSome();
        }
    }
    closeAll();
    auto item = reads.item();
    if (!item)
        qCWarning(lcClipboard) << "The clipboard's owner did not hand over all of its content in time";
    return item;
}

std::optional<std::vector<PasteboardItem>> DataControlPasteboard::pasteboardItems()
{
    if (!available())
        return std::nullopt;
    forgetFinishedTransfers();
    const auto deadline = Clock::now() + readLimit_;
    connection_.dispatchPending();
    do {
        if (!selection_)
            return std::vector<PasteboardItem>{};
        const auto changesBefore = changes_;
        auto item = read(selection_->proxy, wayland::typesToSnapshot(selection_->types), deadline);
        if (!item)
            return std::nullopt;
        // Types read from two different owners are nobody's clipboard: read again.
        connection_.dispatchPending();
        if (changes_ == changesBefore)
            return std::vector<PasteboardItem>{std::move(*item)};
    } while (Clock::now() < deadline);
    return std::nullopt;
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

void DataControlPasteboard::clearContents()
{
    if (!available())
        return;
    zwlr_data_control_device_v1_set_selection(device_, nullptr);
    source_.reset();
    // The round trip makes the change done by the time we return.
    connection_.roundtrip(Clock::now() + readLimit_);
}

void DataControlPasteboard::own(std::unique_ptr<Source> source)
{
    static const zwlr_data_control_source_v1_listener listener{
        .send = &DataControlPasteboard::onSend,
        .cancelled = &DataControlPasteboard::onCancelled,
    };
    for (const auto& entry : source->entries)
        zwlr_data_control_source_v1_offer(source->proxy, entry.first.c_str());
    zwlr_data_control_source_v1_add_listener(source->proxy, &listener, this);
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
    auto source = std::make_unique<Source>(zwlr_data_control_manager_v1_create_data_source(manager_));
    for (auto& [type, bytes] : wayland::mergedItem(items).entries)
        source->entries.emplace_back(type, std::make_shared<const std::string>(std::move(bytes)));
    own(std::move(source));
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
