#include "platform/x11/SelectionReader.h"

#include "platform/api/HtmlBytes.h"
#include "platform/api/Log.h"
#include "platform/x11/TextTargets.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace parlivo {

namespace {

using std::chrono::milliseconds;

SelectionReader::Clock::time_point within(milliseconds bound, SelectionReader::Clock::time_point deadline)
{
    return std::min(SelectionReader::Clock::now() + bound, deadline);
}

} // namespace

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
    xcb_atom_t target, xcb_timestamp_t time, milliseconds bound, Clock::time_point deadline, PropertyValue& out)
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
        within(bound, deadline));
    if (!note)
        return Read::Unanswered;
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(note.get())->property == XCB_NONE)
        return Read::Refused;

    auto value = readProperty(c, window_, names_.transferProperty, true);
    // An owner that names a property it never set has given an empty value.
    if (!value) {
        out = PropertyValue{target, 8, {}};
        return Read::Data;
    }
    if (value->type != incr_) {
        out = std::move(*value);
        return Read::Data;
    }
    // Taking the INCR property told the owner to send the first chunk; each
    // chunk taken asks for the next, and an empty one ends the value. The
    // bound runs from the last chunk: a large value may take long in all.
    out = PropertyValue{target, 8, {}};
    for (;;) {
        const XcbEvent more = x_.waitFor(
            [this](const xcb_generic_event_t& e) {
                const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
                return (e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify.window == window_
                    && notify.atom == names_.transferProperty && notify.state == XCB_PROPERTY_NEW_VALUE;
            },
            within(bound, deadline));
        if (!more)
            return Read::Cut;
        const auto chunk = readProperty(c, window_, names_.transferProperty, true);
        if (!chunk || chunk->bytes.empty())
            return Read::Data;
        out.type = chunk->type;
        out.format = chunk->format;
        out.bytes.append(chunk->bytes);
    }
}

// The owner's targets with their names, under a fresh timestamp for the
// requests that follow. Nothing when it did not answer; an owner that refuses
// to list its targets has none.
std::optional<SelectionReader::Offer> SelectionReader::offered(Clock::time_point deadline)
{
    const auto listingDeadline = within(listingBound, deadline);
    const auto time = serverTime(x_, window_, names_.clockProperty, listingDeadline);
    if (!time) {
        qCWarning(lcClipboard) << "the X server did not tell its time";
        return std::nullopt;
    }
    PropertyValue raw;
    switch (convert(targets_, *time, listingBound, listingDeadline, raw)) {
    case Read::Unanswered:
    case Read::Cut:
        qCWarning(lcClipboard) << "the clipboard's owner did not list its targets within" << listingBound.count()
                               << "ms";
        return std::nullopt;
    case Read::Refused:
        return Offer{*time, {}, {}};
    case Read::Data:
        break;
    }
    Offer offer{*time, std::vector<xcb_atom_t>(raw.bytes.size() / sizeof(xcb_atom_t)), {}};
    std::memcpy(offer.targets.data(), raw.bytes.data(), offer.targets.size() * sizeof(xcb_atom_t));
    offer.names = atoms_.names(offer.targets);
    return offer;
}

void SelectionReader::label(
    PasteboardItem& item, const std::string& name, xcb_atom_t target, const PropertyValue& value)
{
    if (value.type == target && value.format == 8)
        return;
    const auto typeName = atoms_.names({value.type}).front();
    if (typeName)
        item.labels[name] = ValueLabel{*typeName, value.format};
}

std::optional<PasteboardItem> SelectionReader::readItem(Clock::time_point deadline)
{
    const auto offer = offered(deadline);
    if (!offer)
        return std::nullopt;
    const auto& names = offer->names;
    PasteboardItem item;
    std::unordered_set<xcb_atom_t> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const xcb_atom_t target = offer->targets[i];
        // A target without a name is no atom the server knows.
        if (!names[i] || !x11::isContent(*names[i]) || !seen.insert(target).second)
            continue;
        const std::string& name = *names[i];
        PropertyValue value;
        switch (convert(target, offer->time, answerBound, deadline, value)) {
        case Read::Data:
            label(item, name, target, value);
            item.entries.emplace_back(name, std::move(value.bytes));
            break;
        case Read::Refused:
            qCDebug(lcClipboard) << "the clipboard's owner refused" << name.c_str();
            break;
        case Read::Unanswered:
            // What it leaves out could not be put back: no copy may replace it.
            if (Clock::now() >= deadline)
                qCWarning(lcClipboard) << "the clipboard could not be read within its time; stopped at" << name.c_str();
            else
                qCWarning(lcClipboard) << "the clipboard's owner did not answer" << name.c_str() << "within"
                                       << answerBound.count() << "ms";
            return std::nullopt;
        case Read::Cut:
            qCWarning(lcClipboard) << "the clipboard's owner stopped sending" << name.c_str() << "after"
                                   << value.bytes.size() << "bytes";
            return std::nullopt;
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
    return textOf(*offer, deadline);
}

std::optional<Pasteboard::TextWithHtml> SelectionReader::readTextWithHtml(Clock::time_point deadline)
{
    const auto offer = offered(deadline);
    if (!offer)
        return std::nullopt;
    auto text = textOf(*offer, deadline);
    if (!text)
        return std::nullopt;
    Pasteboard::TextWithHtml read{std::move(*text), std::nullopt};
    const auto at = std::find(offer->names.begin(), offer->names.end(), std::string_view(x11::htmlTarget));
    if (at == offer->names.end())
        return read;
    PropertyValue value;
    // The text alone is still what was copied when the HTML does not come.
    if (convert(offer->targets[static_cast<std::size_t>(at - offer->names.begin())], offer->time, textBound, deadline,
            value)
        == Read::Data) {
        read.html = htmlAsUtf8(value.bytes);
        if (!read.html)
            qCWarning(lcClipboard) << "the clipboard's HTML is neither UTF-8 nor UTF-16: only its text is read";
    } else {
        qCWarning(lcClipboard) << "the clipboard's owner did not give its HTML: only its text is read";
    }
    return read;
}

std::optional<std::string> SelectionReader::textOf(const Offer& offer, Clock::time_point deadline)
{
    for (const auto target : x11::textTargets) {
        const auto at = std::find(offer.names.begin(), offer.names.end(), target);
        if (at == offer.names.end())
            continue;
        PropertyValue value;
        switch (convert(offer.targets[static_cast<std::size_t>(at - offer.names.begin())], offer.time, textBound,
            deadline, value)) {
        case Read::Unanswered:
        case Read::Cut:
            qCWarning(lcClipboard) << "the clipboard's owner did not give its text as" << target.data();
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
