#include "platform/linux/SelectionReader.h"

#include "platform/linux/TextTargets.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace parlivo {

SelectionReader::SelectionReader(XcbConnection& x, AtomCache& atoms, xcb_window_t window, Names names)
    : x_(x)
    , atoms_(atoms)
    , window_(window)
    , names_(names)
    , targets_(atoms.intern("TARGETS"))
    , incr_(atoms.intern("INCR"))
{
}

SelectionReader::Read SelectionReader::convert(
    xcb_atom_t target, xcb_timestamp_t time, Clock::time_point deadline, PropertyValue& out)
{
    xcb_connection_t* c = x_.get();
    xcb_delete_property(c, window_, names_.transferProperty);
    xcb_convert_selection(c, window_, names_.selection, target, names_.transferProperty, time);
    // The time tells our answer from a late one to an earlier, abandoned request.
    const XcbEvent note = x_.waitFor(
        [&](const xcb_generic_event_t& e) {
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(e);
            return (e.response_type & 0x7f) == XCB_SELECTION_NOTIFY && notify.requestor == window_
                && notify.selection == names_.selection && notify.target == target && notify.time == time;
        },
        deadline);
    if (!note)
        return Read::Timeout;
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(note.get())->property == XCB_NONE)
        return Read::Refused;

    auto value = readProperty(c, window_, names_.transferProperty, true);
    // An owner that names a property it never set has given an empty value.
    if (!value) {
        out = {};
        return Read::Data;
    }
    if (value->type != incr_) {
        out = std::move(*value);
        return Read::Data;
    }
    // Taking the INCR property told the owner to send the first chunk; each
    // chunk taken asks for the next, and an empty one ends the value.
    out.bytes.clear();
    for (;;) {
        const XcbEvent more = x_.waitFor(
            [this](const xcb_generic_event_t& e) {
                const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
                return (e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify.window == window_
                    && notify.atom == names_.transferProperty && notify.state == XCB_PROPERTY_NEW_VALUE;
            },
            deadline);
        if (!more)
            return Read::Timeout;
        const auto chunk = readProperty(c, window_, names_.transferProperty, true);
        if (!chunk || chunk->bytes.empty())
            return Read::Data;
        out.type = chunk->type;
        out.format = chunk->format;
        out.bytes.append(chunk->bytes);
    }
}

// The owner's targets with their names, under a fresh timestamp for the
// requests that follow. Nothing on a time-out; an owner that refuses to list
// its targets has none.
std::optional<SelectionReader::Offer> SelectionReader::offered(Clock::time_point deadline)
{
    const auto time = serverTime(x_, window_, names_.clockProperty, deadline);
    if (!time)
        return std::nullopt;
    PropertyValue raw;
    const Read read = convert(targets_, *time, deadline, raw);
    if (read == Read::Timeout)
        return std::nullopt;
    Offer offer{*time, std::vector<xcb_atom_t>(read == Read::Data ? raw.bytes.size() / sizeof(xcb_atom_t) : 0), {}};
    std::memcpy(offer.targets.data(), raw.bytes.data(), offer.targets.size() * sizeof(xcb_atom_t));
    offer.names = atoms_.names(offer.targets);
    return offer;
}

std::optional<PasteboardItem> SelectionReader::readItem(Clock::time_point deadline)
{
    const auto offer = offered(deadline);
    if (!offer)
        return std::nullopt;
    const auto& names = offer->names;
    const bool png = std::find(names.begin(), names.end(), "image/png") != names.end();
    PasteboardItem item;
    std::unordered_set<xcb_atom_t> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const xcb_atom_t target = offer->targets[i];
        if (target == XCB_NONE || !names[i] || names[i]->empty() || !x11::isContent(*names[i])
            || (png && x11::isOtherRendering(*names[i])) || !seen.insert(target).second)
            continue;
        PropertyValue value;
        switch (convert(target, offer->time, deadline, value)) {
        case Read::Timeout:
            return std::nullopt;
        case Read::Refused:
            break;
        case Read::Data:
            item.entries.emplace_back(*names[i], std::move(value.bytes));
            break;
        }
    }
    return item;
}

std::optional<std::string> SelectionReader::readText(Clock::time_point deadline)
{
    // Only targets the owner lists are asked for: some owners answer any
    // target with whatever they hold, an image as "text" included.
    const auto offer = offered(deadline);
    if (!offer)
        return std::nullopt;
    for (const auto target : x11::textTargets) {
        const auto at = std::find(offer->names.begin(), offer->names.end(), target);
        if (at == offer->names.end())
            continue;
        PropertyValue value;
        switch (convert(
            offer->targets[static_cast<std::size_t>(at - offer->names.begin())], offer->time, deadline, value)) {
        case Read::Timeout:
            return std::nullopt;
        case Read::Refused:
            break;
        case Read::Data:
            return target == x11::latin1String ? x11::latin1ToUtf8(value.bytes) : value.bytes;
        }
    }
    return std::nullopt;
}

} // namespace parlivo
