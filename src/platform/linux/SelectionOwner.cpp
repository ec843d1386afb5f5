/*
 * Owns one X selection and hands its contents to the programs that ask for them. own() and clear()
 * change the ownership under a fresh server timestamp, and leave it as it was when none comes
 * before the deadline. handle() takes the X events: a request goes through serve() to answer(),
 * which writes the value into the requestor's property, and a deleted property goes to
 * sendNextChunk(), which continues a value too large for one write. Such transfers keep the
 * contents they started with, even after the ownership changes.
 */
#include "platform/linux/SelectionOwner.h"

#include "platform/linux/TextTargets.h"
#include "platform/linux/XcbProperty.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace parlivo {

namespace {

// X time is 32-bit milliseconds and wraps.
bool earlier(xcb_timestamp_t a, xcb_timestamp_t b)
{
    // The signed difference survives the wrap: for a = 0xFFFFFFFB and b = 5 it is -10, so a is
    // earlier. This holds for times less than 2^31 ms, about 24.8 days, apart.
    return static_cast<std::int32_t>(a - b) < 0;
}

} // namespace

SelectionOwner::SelectionOwner(XcbConnection& x, AtomCache& atoms, xcb_window_t window, Names names)
    : x_(x)
    , atoms_(atoms)
    , window_(window)
    , names_(names)
    , targets_(atoms.intern("TARGETS"))
    , timestamp_(atoms.intern("TIMESTAMP"))
    , incr_(atoms.intern("INCR"))
{
    // Chunks stay well inside one request, and values above one chunk go by INCR.
    const std::size_t maxRequestBytes = std::size_t{xcb_get_maximum_request_length(x.get())} * 4;
    // The server's limit counts units of 4 bytes, and the 64 bytes leave room for the request's
    // header. A limit of 65535 units is 262140 bytes, giving chunks of 262076; a larger limit is
    // capped at 262144.
    maxChunk_ = std::min<std::size_t>(256 * 1024, maxRequestBytes - 64);
}

void SelectionOwner::clear(Clock::time_point deadline)
{
    const auto time = serverTime(x_, window_, names_.clockProperty, deadline);
    if (!time)
        return;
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
    // An atom can stand for one value, so the first item offering a type wins. The views point
    // into `items`, which outlives the set.
    std::unordered_set<std::string_view> seen;
    for (const auto& item : items) {
        for (const auto& [type, bytes] : item.entries) {
            if (x11::isContent(type) && !type.empty() && seen.insert(type).second)
                owned->item.entries.emplace_back(type, bytes);
        }
    }
    // Taken once the entries are complete: these views, and the pointers in `offers`, point into
    // the vector, and adding to it could move the strings.
    std::vector<std::string_view> names;
    for (const auto& entry : owned->item.entries)
        names.push_back(entry.first);
    const auto atoms = atoms_.intern(names);
    const auto time = serverTime(x_, window_, names_.clockProperty, deadline);
    if (atoms.size() != names.size() || !time)
        return;
    for (std::size_t i = 0; i < atoms.size(); ++i)
        owned->offers.emplace_back(atoms[i], &owned->item.entries[i].second);
    owned->since = *time;
    // In place before the claim, with the same time as the claim, so that a request arriving right
    // after it can be answered.
    owned_ = std::move(owned);
    xcb_set_selection_owner(x_.get(), window_, names_.selection, *time);
    // The server ignores a claim with an outdated time without an error, so the owner has to be
    // asked for.
    if (x_.selectionOwner(names_.selection) != window_)
        owned_.reset();
    x_.drain();
}

void SelectionOwner::handle(const xcb_generic_event_t& e)
{
    // The top bit marks events sent by another client and is no part of the type.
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
        // Writing a chunk raises a notify too, with the state for a new value; only a deletion
        // says the requestor has read it.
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
    // A request older than our ownership was meant for the owner before us. The test of owned_ has
    // to come first, as the later ones and answer() dereference it.
    const bool answered = request.selection == names_.selection && owned_
        && (request.time == XCB_CURRENT_TIME || !earlier(request.time, owned_->since))
        && answer(request.requestor, request.target, property);

    // Sent for refusals too, with no property, so the requestor is not left waiting. The value is
    // written before this, because the requestor reads it on the notify.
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
        std::vector<xcb_atom_t> list{targets_, timestamp_};
        for (const auto& offer : owned_->offers)
            list.push_back(offer.first);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
            static_cast<std::uint32_t>(list.size()), list.data());
        return true;
    }
    if (target == timestamp_) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1, &owned_->since);
        return true;
    }
    const auto offer = std::find_if(
        owned_->offers.begin(), owned_->offers.end(), [target](const auto& o) { return o.first == target; });
    if (offer == owned_->offers.end())
        return false;
    const std::string& bytes = *offer->second;
    if (bytes.size() <= maxChunk_) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, target, 8,
            static_cast<std::uint32_t>(bytes.size()), bytes.data());
        return true;
    }
    // The requestor deleting each property it has read is our cue for the next chunk.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Asked for before the property is written; otherwise the requestor could delete it before we
    // listen, and the transfer would stall.
    xcb_change_window_attributes(c, requestor, XCB_CW_EVENT_MASK, &mask);
    const auto size = static_cast<std::uint32_t>(bytes.size());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, incr_, 32, 1, &size);
    // A repeated request for the same property starts over instead of having two transfers write
    // to it.
    std::erase_if(outgoing_, [&](const Outgoing& t) { return t.requestor == requestor && t.property == property; });
    // owned_ goes along because &bytes points into it, and a new own() may replace it midway.
    outgoing_.push_back({requestor, property, target, owned_, &bytes, 0, Clock::now()});
    return true;
}

void SelectionOwner::sendNextChunk(xcb_window_t requestor, xcb_atom_t property)
{
    const auto transfer = std::find_if(outgoing_.begin(), outgoing_.end(),
        [&](const Outgoing& t) { return t.requestor == requestor && t.property == property; });
    if (transfer == outgoing_.end())
        return;
    // For 600000 bytes in chunks of 262144 the sizes are 262144, 262144, 75712 and then 0; the
    // empty write tells the requestor that the value is complete.
    const std::size_t size = std::min(maxChunk_, transfer->bytes->size() - transfer->offset);
    xcb_change_property(x_.get(), XCB_PROP_MODE_REPLACE, requestor, property, transfer->type, 8,
        static_cast<std::uint32_t>(size), transfer->bytes->data() + transfer->offset);
    transfer->offset += size;
    transfer->lastMove = Clock::now();
    if (size == 0) {
        outgoing_.erase(transfer);
        // One window can have several transfers under different properties, so listening stops
        // with the last of them.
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
