#include "platform/x11/SelectionOwner.h"

#include "platform/api/Log.h"
#include "platform/x11/TextTargets.h"
#include "platform/x11/XcbProperty.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <unordered_set>

namespace parlivo {

namespace {

// X time is 32-bit milliseconds and wraps.
bool earlier(xcb_timestamp_t a, xcb_timestamp_t b)
{
    return static_cast<std::int32_t>(a - b) < 0;
}

// How many units of `format` bits `bytes` bytes are.
std::uint32_t units(std::size_t bytes, std::uint8_t format)
{
    return static_cast<std::uint32_t>(bytes / (format / 8u));
}

} // namespace

SelectionOwner::SelectionOwner(XcbConnection& x, AtomCache& atoms, xcb_window_t window, Names names)
    : x_(x)
    , atoms_(atoms)
    , window_(window)
    , names_(names)
    , targets_(atoms.intern("TARGETS"))
    , timestamp_(atoms.intern("TIMESTAMP"))
    , multiple_(atoms.intern("MULTIPLE"))
    , incr_(atoms.intern("INCR"))
{
    // Chunks stay well inside one request, and values above one chunk go by INCR.
    const std::size_t maxRequestBytes = std::size_t{xcb_get_maximum_request_length(x.get())} * 4;
    maxChunk_ = std::min<std::size_t>(std::size_t{256} * 1024, maxRequestBytes - 64);
}

void SelectionOwner::clear(Clock::time_point deadline)
{
    const auto time = serverTime(x_, window_, names_.clockProperty, deadline);
    if (!time) {
        qCWarning(lcClipboard) << "the X server did not answer; the clipboard was not emptied";
        return;
    }
    owned_.reset();
    xcb_set_selection_owner(x_.get(), XCB_NONE, names_.selection, *time);
    // The round trip makes the change done by the time we return.
    x_.selectionOwner(names_.selection);
    x_.drain();
}

void SelectionOwner::own(const std::vector<PasteboardItem>& items, Clock::time_point deadline)
{
    if (items.empty()) {
        clear(deadline);
        return;
    }
    auto owned = std::make_shared<Owned>();
    std::unordered_set<std::string_view> seen;
    for (const auto& item : items) {
        for (const auto& [type, bytes] : item.entries) {
            if (!x11::isContent(type) || !seen.insert(type).second)
                continue;
            owned->item.entries.emplace_back(type, bytes);
            if (const auto label = item.labels.find(type); label != item.labels.end())
                owned->item.labels.insert(*label);
        }
    }
    // The targets, then the property types of the labelled ones.
    std::vector<std::string_view> names;
    for (const auto& entry : owned->item.entries)
        names.push_back(entry.first);
    for (const auto& [type, label] : owned->item.labels)
        names.push_back(label.type);
    const auto atoms = atoms_.intern(names);
    const auto time = serverTime(x_, window_, names_.clockProperty, deadline);
    if (atoms.size() != names.size() || !time) {
        qCWarning(lcClipboard) << "the X server did not answer; the clipboard was not taken";
        return;
    }
    const std::size_t targets = owned->item.entries.size();
    for (std::size_t i = 0; i < targets; ++i) {
        const auto& [type, bytes] = owned->item.entries[i];
        Offer offer{atoms[i], &bytes, atoms[i], 8};
        if (const auto label = owned->item.labels.find(type); label != owned->item.labels.end()) {
            const auto unit = label->second.unitBits;
            if ((unit == 8 || unit == 16 || unit == 32) && bytes.size() % static_cast<std::size_t>(unit / 8) == 0) {
                offer.type
                    = atoms[targets + static_cast<std::size_t>(std::distance(owned->item.labels.begin(), label))];
                offer.format = static_cast<std::uint8_t>(unit);
            }
        }
        owned->offers.push_back(offer);
    }
    owned->since = *time;
    owned_ = std::move(owned);
    xcb_set_selection_owner(x_.get(), window_, names_.selection, *time);
    if (x_.selectionOwner(names_.selection) != window_) {
        qCWarning(lcClipboard) << "the X server did not give us the clipboard";
        owned_.reset();
    }
    x_.drain();
}

bool SelectionOwner::handToManager(xcb_atom_t managerSelection, Clock::time_point deadline)
{
    if (!owned_)
        return false;
    const xcb_window_t manager = x_.selectionOwner(managerSelection);
    if (manager == XCB_NONE) {
        qCWarning(lcClipboard) << "no clipboard manager runs: the clipboard goes when we do";
        return false;
    }
    const auto time = serverTime(x_, window_, names_.clockProperty, deadline);
    if (!time)
        return false;
    // The targets to save, named in the request's property; without it the
    // manager would save TARGETS and TIMESTAMP too.
    const xcb_atom_t saveTargets = atoms_.intern("SAVE_TARGETS");
    const xcb_atom_t property = atoms_.intern("_PARLIVO_SAVE_TARGETS");
    std::vector<xcb_atom_t> targets;
    for (const Offer& offer : owned_->offers)
        targets.push_back(offer.target);
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, window_, property, XCB_ATOM_ATOM, 32,
        static_cast<std::uint32_t>(targets.size()), targets.data());
    xcb_convert_selection(x_.get(), window_, managerSelection, saveTargets, property, *time);
    // Waiting hands every event on: the manager's requests are answered meanwhile.
    const XcbEvent done = x_.waitFor(
        [&](const xcb_generic_event_t& e) {
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(e);
            return (e.response_type & 0x7f) == XCB_SELECTION_NOTIFY && notify.requestor == window_
                && notify.selection == managerSelection && notify.target == saveTargets;
        },
        deadline);
    xcb_delete_property(x_.get(), window_, property);
    xcb_flush(x_.get());
    if (!done) {
        qCWarning(lcClipboard) << "the clipboard manager did not save the clipboard in time";
        return false;
    }
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(done.get())->property == XCB_NONE) {
        qCWarning(lcClipboard) << "the clipboard manager refused to save the clipboard";
        return false;
    }
    return true;
}

void SelectionOwner::handle(const xcb_generic_event_t& e)
{
    const std::uint8_t type = e.response_type & 0x7f;
    if (type == XCB_SELECTION_REQUEST) {
        serve(reinterpret_cast<const xcb_selection_request_event_t&>(e));
    } else if (type == XCB_SELECTION_CLEAR) {
        // Events come in order and every new ownership first waits for a
        // fresh timestamp, so a clear always concerns the current ownership.
        if (reinterpret_cast<const xcb_selection_clear_event_t&>(e).selection == names_.selection)
            owned_.reset();
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
        if (notify.window != window_ && notify.state == XCB_PROPERTY_DELETE)
            sendNextChunk(notify.window, notify.atom);
    }
}

void SelectionOwner::serve(const xcb_selection_request_event_t& request)
{
    // Forget requestors that stopped taking their chunks (gone, or given up).
    const auto now = Clock::now();
    std::erase_if(outgoing_, [now](const Outgoing& t) { return now - t.lastMove > std::chrono::seconds(10); });

    // Obsolete requestors name no property and mean the target's name.
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    const bool answered = request.selection == names_.selection && owned_
        && (request.time == XCB_CURRENT_TIME || !earlier(request.time, owned_->since))
        && answer(request.requestor, request.target, property);

    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = answered ? property : XCB_NONE;
    xcb_send_event(x_.get(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(x_.get());
}

bool SelectionOwner::answer(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property)
{
    xcb_connection_t* c = x_.get();
    if (target == targets_) {
        std::vector<xcb_atom_t> list{targets_, timestamp_, multiple_};
        for (const auto& offer : owned_->offers)
            list.push_back(offer.target);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
            static_cast<std::uint32_t>(list.size()), list.data());
        return true;
    }
    if (target == timestamp_) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1, &owned_->since);
        return true;
    }
    if (target == multiple_)
        return answerEach(requestor, property);
    const auto offer = std::find_if(
        owned_->offers.begin(), owned_->offers.end(), [target](const Offer& o) { return o.target == target; });
    if (offer == owned_->offers.end())
        return false;
    const std::string& bytes = *offer->bytes;
    if (bytes.size() <= maxChunk_) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, offer->type, offer->format,
            units(bytes.size(), offer->format), bytes.data());
        return true;
    }
    // The requestor deleting each property it has read is our cue for the next chunk.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, requestor, XCB_CW_EVENT_MASK, &mask);
    const auto size = static_cast<std::uint32_t>(bytes.size());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, incr_, 32, 1, &size);
    std::erase_if(outgoing_, [&](const Outgoing& t) { return t.requestor == requestor && t.property == property; });
    outgoing_.push_back({requestor, property, owned_, &*offer, 0, Clock::now()});
    return true;
}

// MULTIPLE names (target, property) pairs in the requestor's property: each is
// answered as a request of its own, and a pair we cannot answer gets None for
// its target. Clipboard managers ask this way.
bool SelectionOwner::answerEach(xcb_window_t requestor, xcb_atom_t property)
{
    const auto pairs = readProperty(x_.get(), requestor, property);
    if (!pairs || pairs->format != 32)
        return false;
    std::vector<xcb_atom_t> atoms(pairs->bytes.size() / sizeof(xcb_atom_t));
    std::memcpy(atoms.data(), pairs->bytes.data(), atoms.size() * sizeof(xcb_atom_t));
    for (std::size_t i = 0; i + 1 < atoms.size(); i += 2) {
        const xcb_atom_t target = atoms[i];
        const bool answered
            = target != multiple_ && atoms[i + 1] != XCB_NONE && answer(requestor, target, atoms[i + 1]);
        if (!answered)
            atoms[i] = XCB_NONE;
    }
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, requestor, property, pairs->type, 32,
        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    return true;
}

void SelectionOwner::sendNextChunk(xcb_window_t requestor, xcb_atom_t property)
{
    const auto transfer = std::find_if(outgoing_.begin(), outgoing_.end(),
        [&](const Outgoing& t) { return t.requestor == requestor && t.property == property; });
    if (transfer == outgoing_.end())
        return;
    const Offer& offer = *transfer->offer;
    const std::size_t size = std::min(maxChunk_, offer.bytes->size() - transfer->offset);
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, requestor, property, offer.type, offer.format,
        units(size, offer.format), offer.bytes->data() + transfer->offset);
    transfer->offset += size;
    transfer->lastMove = Clock::now();
    if (size == 0) {
        outgoing_.erase(transfer);
        const bool more = std::any_of(
            outgoing_.begin(), outgoing_.end(), [requestor](const Outgoing& t) { return t.requestor == requestor; });
        if (!more) {
            const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
            xcb_change_window_attributes(x_.get(), requestor, XCB_CW_EVENT_MASK, &none);
        }
    }
    xcb_flush(x_.get());
}

} // namespace parlivo
