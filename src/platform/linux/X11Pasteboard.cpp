#include "platform/linux/X11Pasteboard.h"

#include "platform/linux/X11Connection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace parlivo {

namespace {

using Clock = std::chrono::steady_clock;

using Event = XcbReply<xcb_generic_event_t>;

// Targets that are operations of the selection protocol rather than content,
// and targets whose value is a server resource of the owner, meaningless once
// the owner is gone. DELETE and INSERT_* must never be asked for: converting
// them changes the owner's data. Qt lists its image a second time as
// application/x-qt-image, besides the image/* types.
constexpr std::string_view notContent[] = {
    "TARGETS",
    "MULTIPLE",
    "TIMESTAMP",
    "SAVE_TARGETS",
    "DELETE",
    "INSERT_SELECTION",
    "INSERT_PROPERTY",
    "PIXMAP",
    "BITMAP",
    "DRAWABLE",
    "COLORMAP",
    "application/x-qt-image",
};

bool isContent(std::string_view target)
{
    return std::find(std::begin(notContent), std::end(notContent), target) == std::end(notContent);
}

// A program that offers image/png renders its other raster types (bmp, jpeg,
// ico, xpm, ...) from the same picture on every request, and for a large one
// each takes up to seconds: the PNG alone keeps the picture whole. Vector
// types are not renderings of it.
bool isOtherRendering(std::string_view target)
{
    return target.starts_with("image/") && target != "image/png" && target.find("svg") == std::string_view::npos;
}

// The plain-text targets, best first. STRING is Latin-1.
constexpr std::string_view utf8String = "UTF8_STRING";
constexpr std::string_view latin1String = "STRING";
constexpr std::string_view textTargets[] = {utf8String, "text/plain;charset=utf-8", "text/plain", latin1String};

std::string latin1ToUtf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (const char byte : latin1) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Nothing when the text has a character outside Latin-1.
std::optional<std::string> utf8ToLatin1(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        if ((c != 0xC2 && c != 0xC3) || i + 1 == utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        out += char(((c & 0x1F) << 6) | (next & 0x3F));
    }
    return out;
}

// What we offer for plain text: the targets requestors ask for, STRING only
// when the text fits Latin-1.
std::vector<std::pair<std::string, std::string>> plainTextEntries(const std::string& utf8)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto target : textTargets) {
        if (target != latin1String)
            entries.emplace_back(target, utf8);
        else if (auto latin1 = utf8ToLatin1(utf8))
            entries.emplace_back(target, std::move(*latin1));
    }
    return entries;
}

// True for a window of this process's Qt connection: the X server gives every
// client a range of resource ids of its own.
bool madeByQt(xcb_window_t window)
{
    xcb_connection_t* qt = qtX11Connection();
    if (!qt || window == XCB_NONE)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(qt);
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

// When one of our own widgets has copied, Qt owns the clipboard and would
// answer from this very thread, which is busy waiting for the answer: read
// Qt's copy directly. Qt offers its text/plain under the text targets too.
PasteboardItem qtClipboardItem()
{
    PasteboardItem item;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return item;
    for (const QString& format : data->formats()) {
        const std::string type = format.toStdString();
        if (type == "text/plain") {
            for (auto& entry : plainTextEntries(data->data(format).toStdString()))
                item.entries.push_back(std::move(entry));
        } else if (isContent(type)) {
            item.entries.emplace_back(type, data->data(format).toStdString());
        }
    }
    return item;
}

// The plain text of an item, by the best text target it has.
std::optional<std::string> textOf(const PasteboardItem& item)
{
    for (const auto target : textTargets) {
        for (const auto& [type, bytes] : item.entries) {
            if (type == target)
                return target == latin1String ? latin1ToUtf8(bytes) : bytes;
        }
    }
    return std::nullopt;
}

// X time is 32-bit milliseconds and wraps.
bool earlier(xcb_timestamp_t a, xcb_timestamp_t b)
{
    return static_cast<std::int32_t>(a - b) < 0;
}

} // namespace

class X11Pasteboard::Connection {
public:
    explicit Connection(std::chrono::milliseconds readLimit);
    ~Connection();

    bool ready() const { return ready_ && !xcb_connection_has_error(c_); }

    std::int64_t changeCount();
    std::optional<std::vector<PasteboardItem>> snapshot();
    std::optional<std::string> text();
    void clear();
    void write(const std::vector<PasteboardItem>& items);

private:
    enum class Read { Data, Refused, Timeout };

    // What we serve while we own the clipboard: the one item, and each target
    // with its bytes inside it.
    struct Owned {
        PasteboardItem item;
        std::vector<std::pair<xcb_atom_t, const std::string*>> offers;
        xcb_timestamp_t since = 0;
    };

    // A value too large for one property, sent to a requestor in chunks.
    struct Outgoing {
        xcb_window_t requestor;
        xcb_atom_t property;
        xcb_atom_t type;
        std::shared_ptr<const Owned> keep;
        const std::string* bytes;
        std::size_t offset;
        Clock::time_point lastMove;
    };

    void drain();
    void dispatch(const xcb_generic_event_t& e);
    Event waitFor(const std::function<bool(const xcb_generic_event_t&)>& wanted, Clock::time_point deadline);
    std::optional<xcb_timestamp_t> serverTime(Clock::time_point deadline);
    xcb_window_t selectionOwner(xcb_atom_t selection);
    std::vector<xcb_atom_t> intern(const std::vector<std::string_view>& names);
    std::vector<std::string> atomNames(const std::vector<xcb_atom_t>& atoms);

    Read convert(xcb_atom_t target, xcb_timestamp_t time, Clock::time_point deadline, std::string& out);
    struct Offered {
        xcb_timestamp_t time;
        std::vector<xcb_atom_t> targets;
        std::vector<std::string> names;
    };
    std::optional<Offered> offered(Clock::time_point deadline);
    std::optional<PasteboardItem> readItem(Clock::time_point deadline);

    void serve(const xcb_selection_request_event_t& request);
    bool answer(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    void sendNextChunk(xcb_window_t requestor, xcb_atom_t property);

    const std::chrono::milliseconds readLimit_;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    std::uint8_t selectionNotifyEvent_ = 0;
    bool ready_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::int64_t changes_ = 0;
    std::size_t maxChunk_ = 0;

    xcb_atom_t clipboard_ = XCB_NONE;
    xcb_atom_t targets_ = XCB_NONE;
    xcb_atom_t timestamp_ = XCB_NONE;
    xcb_atom_t incr_ = XCB_NONE;
    xcb_atom_t transferProperty_ = XCB_NONE;
    xcb_atom_t clockProperty_ = XCB_NONE;

    std::unordered_map<std::string, xcb_atom_t> atomsByName_;
    std::unordered_map<xcb_atom_t, std::string> namesByAtom_;

    std::shared_ptr<const Owned> owned_;
    std::vector<Outgoing> outgoing_;
};

X11Pasteboard::Connection::Connection(std::chrono::milliseconds readLimit)
    : readLimit_(readLimit)
{
    int screenNumber = 0;
    c_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c_))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c_, &xcb_xfixes_id);
    if (!screens.rem || !xfixes || !xfixes->present)
        return;
    // The server ignores XFixes requests from a client that has not said which version it speaks.
    XcbReply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(c_, xcb_xfixes_query_version(c_, 5, 0), nullptr));
    if (!version)
        return;
    selectionNotifyEvent_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;

    window_ = xcb_generate_id(c_);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screens.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);

    const auto atoms = intern({"CLIPBOARD", "TARGETS", "TIMESTAMP", "INCR", "_PARLIVO_CLIPBOARD", "_PARLIVO_CLOCK"});
    if (atoms.size() != 6)
        return;
    clipboard_ = atoms[0];
    targets_ = atoms[1];
    timestamp_ = atoms[2];
    incr_ = atoms[3];
    transferProperty_ = atoms[4];
    clockProperty_ = atoms[5];

    xcb_xfixes_select_selection_input(c_, window_, clipboard_,
        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
            | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // Chunks stay well inside one request, and values above one chunk go by INCR.
    const std::size_t maxRequestBytes = std::size_t(xcb_get_maximum_request_length(c_)) * 4;
    maxChunk_ = std::min<std::size_t>(256 * 1024, maxRequestBytes - 64);
    xcb_flush(c_);

    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { drain(); });
    ready_ = true;
}

X11Pasteboard::Connection::~Connection()
{
    notifier_.reset();
    if (c_)
        xcb_disconnect(c_);
}

void X11Pasteboard::Connection::drain()
{
    while (Event e{xcb_poll_for_event(c_)})
        dispatch(*e);
    if (xcb_connection_has_error(c_) && notifier_)
        notifier_->setEnabled(false);
}

void X11Pasteboard::Connection::dispatch(const xcb_generic_event_t& e)
{
    const std::uint8_t type = e.response_type & 0x7f;
    if (type == selectionNotifyEvent_) {
        ++changes_;
    } else if (type == XCB_SELECTION_REQUEST) {
        serve(reinterpret_cast<const xcb_selection_request_event_t&>(e));
    } else if (type == XCB_SELECTION_CLEAR) {
        // Events come in order and every new ownership first waits for a
        // fresh timestamp, so a clear always concerns the current ownership.
        if (reinterpret_cast<const xcb_selection_clear_event_t&>(e).selection == clipboard_)
            owned_.reset();
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
        if (notify.window != window_ && notify.state == XCB_PROPERTY_DELETE)
            sendNextChunk(notify.window, notify.atom);
    }
}

Event X11Pasteboard::Connection::waitFor(
    const std::function<bool(const xcb_generic_event_t&)>& wanted, Clock::time_point deadline)
{
    xcb_flush(c_);
    for (;;) {
        if (Event e{xcb_poll_for_event(c_)}) {
            dispatch(*e);
            if (wanted(*e))
                return e;
            continue;
        }
        if (xcb_connection_has_error(c_))
            return {};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return {};
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left));
    }
}

// The server's current time, read from the notification of an empty append to
// our own window: selection requests and ownership need a real timestamp.
std::optional<xcb_timestamp_t> X11Pasteboard::Connection::serverTime(Clock::time_point deadline)
{
    xcb_change_property(c_, XCB_PROP_MODE_APPEND, window_, clockProperty_, XCB_ATOM_INTEGER, 32, 0, nullptr);
    const Event notified = waitFor(
        [this](const xcb_generic_event_t& e) {
            const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
            return (e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify.window == window_
                && notify.atom == clockProperty_;
        },
        deadline);
    if (!notified)
        return std::nullopt;
    return reinterpret_cast<const xcb_property_notify_event_t*>(notified.get())->time;
}

xcb_window_t X11Pasteboard::Connection::selectionOwner(xcb_atom_t selection)
{
    XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, selection), nullptr));
    return reply ? reply->owner : XCB_NONE;
}

// Empty when the server could not be asked.
std::vector<xcb_atom_t> X11Pasteboard::Connection::intern(const std::vector<std::string_view>& names)
{
    std::vector<std::pair<std::string_view, xcb_intern_atom_cookie_t>> asked;
    for (const auto name : names) {
        if (!atomsByName_.contains(std::string(name)))
            asked.emplace_back(name, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    }
    for (const auto& [name, cookie] : asked) {
        XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c_, cookie, nullptr));
        if (!reply)
            return {};
        atomsByName_.emplace(name, reply->atom);
        namesByAtom_.emplace(reply->atom, name);
    }
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(names.size());
    for (const auto name : names)
        atoms.push_back(atomsByName_.at(std::string(name)));
    return atoms;
}

// Names are asked for all at once; an atom never changes its name while the
// server runs, so they are kept.
std::vector<std::string> X11Pasteboard::Connection::atomNames(const std::vector<xcb_atom_t>& atoms)
{
    std::vector<std::pair<xcb_atom_t, xcb_get_atom_name_cookie_t>> asked;
    for (const auto atom : atoms) {
        if (atom != XCB_NONE && !namesByAtom_.contains(atom))
            asked.emplace_back(atom, xcb_get_atom_name(c_, atom));
    }
    for (const auto& [atom, cookie] : asked) {
        XcbReply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c_, cookie, nullptr));
        if (!reply)
            continue;
        std::string name(xcb_get_atom_name_name(reply.get()), static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
        atomsByName_.emplace(name, atom);
        namesByAtom_.emplace(atom, std::move(name));
    }
    std::vector<std::string> names;
    names.reserve(atoms.size());
    for (const auto atom : atoms) {
        const auto found = namesByAtom_.find(atom);
        names.push_back(found == namesByAtom_.end() ? std::string() : found->second);
    }
    return names;
}

std::int64_t X11Pasteboard::Connection::changeCount()
{
    if (!ready())
        return changes_;
    // A round trip: by the time its reply is in, every owner change the server
    // made before our request has been reported to us.
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    drain();
    return changes_;
}

X11Pasteboard::Connection::Read X11Pasteboard::Connection::convert(
    xcb_atom_t target, xcb_timestamp_t time, Clock::time_point deadline, std::string& out)
{
    xcb_delete_property(c_, window_, transferProperty_);
    xcb_convert_selection(c_, window_, clipboard_, target, transferProperty_, time);
    // The time tells our answer from a late one to an earlier, abandoned request.
    const Event note = waitFor(
        [&](const xcb_generic_event_t& e) {
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(e);
            return (e.response_type & 0x7f) == XCB_SELECTION_NOTIFY && notify.requestor == window_
                && notify.selection == clipboard_ && notify.target == target && notify.time == time;
        },
        deadline);
    if (!note)
        return Read::Timeout;
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(note.get())->property == XCB_NONE)
        return Read::Refused;

    const auto takeProperty = [this] {
        return XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(c_,
            xcb_get_property(c_, 1, window_, transferProperty_, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
            nullptr));
    };
    const auto value = [](const xcb_get_property_reply_t& reply) {
        return std::string_view(static_cast<const char*>(xcb_get_property_value(&reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(&reply)));
    };
    auto reply = takeProperty();
    if (!reply)
        return Read::Timeout;
    if (reply->type != incr_) {
        out.assign(value(*reply));
        return Read::Data;
    }
    // Taking the INCR property told the owner to send the first chunk; each
    // chunk taken asks for the next, and an empty one ends the value.
    out.clear();
    for (;;) {
        const Event more = waitFor(
            [this](const xcb_generic_event_t& e) {
                const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
                return (e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify.window == window_
                    && notify.atom == transferProperty_ && notify.state == XCB_PROPERTY_NEW_VALUE;
            },
            deadline);
        if (!more)
            return Read::Timeout;
        reply = takeProperty();
        if (!reply)
            return Read::Timeout;
        if (reply->value_len == 0)
            return Read::Data;
        out.append(value(*reply));
    }
}

// The owner's targets with their names, under a fresh timestamp for the
// requests that follow. Nothing on a time-out; an owner that refuses to list
// its targets has none.
std::optional<X11Pasteboard::Connection::Offered> X11Pasteboard::Connection::offered(Clock::time_point deadline)
{
    const auto time = serverTime(deadline);
    if (!time)
        return std::nullopt;
    std::string raw;
    const Read read = convert(targets_, *time, deadline, raw);
    if (read == Read::Timeout)
        return std::nullopt;
    Offered offer{*time, std::vector<xcb_atom_t>(read == Read::Data ? raw.size() / sizeof(xcb_atom_t) : 0), {}};
    std::memcpy(offer.targets.data(), raw.data(), offer.targets.size() * sizeof(xcb_atom_t));
    offer.names = atomNames(offer.targets);
    return offer;
}

std::optional<PasteboardItem> X11Pasteboard::Connection::readItem(Clock::time_point deadline)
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
        if (target == XCB_NONE || names[i].empty() || !isContent(names[i]) || (png && isOtherRendering(names[i]))
            || !seen.insert(target).second)
            continue;
        std::string data;
        switch (convert(target, offer->time, deadline, data)) {
        case Read::Timeout:
            return std::nullopt;
        case Read::Refused:
            break;
        case Read::Data:
            item.entries.emplace_back(names[i], std::move(data));
            break;
        }
    }
    return item;
}

std::optional<std::vector<PasteboardItem>> X11Pasteboard::Connection::snapshot()
{
    if (!ready())
        return std::nullopt;
    const auto deadline = Clock::now() + readLimit_;
    do {
        const xcb_window_t owner = selectionOwner(clipboard_);
        drain();
        if (owner == XCB_NONE)
            return std::vector<PasteboardItem>{};
        if (owner == window_ && owned_)
            return std::vector<PasteboardItem>{owned_->item};
        if (madeByQt(owner))
            return std::vector<PasteboardItem>{qtClipboardItem()};
        const auto changesBefore = changes_;
        auto item = readItem(deadline);
        if (!item)
            return std::nullopt;
        // Types read from two different owners are nobody's clipboard: read again.
        if (changeCount() == changesBefore)
            return std::vector<PasteboardItem>{std::move(*item)};
    } while (Clock::now() < deadline);
    return std::nullopt;
}

std::optional<std::string> X11Pasteboard::Connection::text()
{
    if (!ready())
        return std::nullopt;
    const auto deadline = Clock::now() + readLimit_;
    const xcb_window_t owner = selectionOwner(clipboard_);
    drain();
    if (owner == XCB_NONE)
        return std::nullopt;
    if (owner == window_ && owned_)
        return textOf(owned_->item);
    if (madeByQt(owner))
        return textOf(qtClipboardItem());
    // Only targets the owner lists are asked for: some owners answer any
    // target with whatever they hold, an image as "text" included.
    const auto offer = offered(deadline);
    if (!offer)
        return std::nullopt;
    for (const auto target : textTargets) {
        const auto at = std::find(offer->names.begin(), offer->names.end(), target);
        if (at == offer->names.end())
            continue;
        std::string data;
        switch (convert(offer->targets[std::size_t(at - offer->names.begin())], offer->time, deadline, data)) {
        case Read::Timeout:
            return std::nullopt;
        case Read::Refused:
            break;
        case Read::Data:
            return target == latin1String ? latin1ToUtf8(data) : data;
        }
    }
    return std::nullopt;
}

void X11Pasteboard::Connection::clear()
{
    if (!ready())
        return;
    const auto time = serverTime(Clock::now() + readLimit_);
    if (!time)
        return;
    owned_.reset();
    xcb_set_selection_owner(c_, XCB_NONE, clipboard_, *time);
    // The round trip makes the change done by the time we return.
    selectionOwner(clipboard_);
    drain();
}

void X11Pasteboard::Connection::write(const std::vector<PasteboardItem>& items)
{
    if (!ready())
        return;
    if (items.empty()) {
        clear();
        return;
    }
    // X has one item: the types of all items, the first of each name kept.
    auto owned = std::make_shared<Owned>();
    std::unordered_set<std::string_view> seen;
    for (const auto& item : items) {
        for (const auto& [type, bytes] : item.entries) {
            if (isContent(type) && !type.empty() && seen.insert(type).second)
                owned->item.entries.emplace_back(type, bytes);
        }
    }
    std::vector<std::string_view> names;
    for (const auto& entry : owned->item.entries)
        names.push_back(entry.first);
    const auto atoms = intern(names);
    const auto time = serverTime(Clock::now() + readLimit_);
    if (atoms.size() != names.size() || !time)
        return;
    for (std::size_t i = 0; i < atoms.size(); ++i)
        owned->offers.emplace_back(atoms[i], &owned->item.entries[i].second);
    owned->since = *time;
    owned_ = std::move(owned);
    xcb_set_selection_owner(c_, window_, clipboard_, *time);
    if (selectionOwner(clipboard_) != window_)
        owned_.reset();
    drain();
}

void X11Pasteboard::Connection::serve(const xcb_selection_request_event_t& request)
{
    // Forget requestors that stopped taking their chunks (gone, or given up).
    const auto now = Clock::now();
    std::erase_if(outgoing_, [now](const Outgoing& t) { return now - t.lastMove > std::chrono::seconds(10); });

    // Obsolete requestors name no property and mean the target's name.
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    const bool answered = request.selection == clipboard_ && owned_
        && (request.time == XCB_CURRENT_TIME || !earlier(request.time, owned_->since))
        && answer(request.requestor, request.target, property);

    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = answered ? property : XCB_NONE;
    xcb_send_event(c_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(c_);
}

bool X11Pasteboard::Connection::answer(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property)
{
    if (target == targets_) {
        std::vector<xcb_atom_t> list{targets_, timestamp_};
        for (const auto& offer : owned_->offers)
            list.push_back(offer.first);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
            static_cast<std::uint32_t>(list.size()), list.data());
        return true;
    }
    if (target == timestamp_) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1, &owned_->since);
        return true;
    }
    const auto offer = std::find_if(
        owned_->offers.begin(), owned_->offers.end(), [target](const auto& candidate) { return candidate.first == target; });
    if (offer == owned_->offers.end())
        return false;
    const std::string& bytes = *offer->second;
    if (bytes.size() <= maxChunk_) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, target, 8,
            static_cast<std::uint32_t>(bytes.size()), bytes.data());
        return true;
    }
    // The requestor deleting each property it has read is our cue for the next chunk.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c_, requestor, XCB_CW_EVENT_MASK, &mask);
    const auto size = static_cast<std::uint32_t>(bytes.size());
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, incr_, 32, 1, &size);
    std::erase_if(outgoing_, [&](const Outgoing& t) { return t.requestor == requestor && t.property == property; });
    outgoing_.push_back({requestor, property, target, owned_, &bytes, 0, Clock::now()});
    return true;
}

void X11Pasteboard::Connection::sendNextChunk(xcb_window_t requestor, xcb_atom_t property)
{
    const auto transfer = std::find_if(outgoing_.begin(), outgoing_.end(),
        [&](const Outgoing& t) { return t.requestor == requestor && t.property == property; });
    if (transfer == outgoing_.end())
        return;
    const std::size_t size = std::min(maxChunk_, transfer->bytes->size() - transfer->offset);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, requestor, property, transfer->type, 8,
        static_cast<std::uint32_t>(size), transfer->bytes->data() + transfer->offset);
    transfer->offset += size;
    transfer->lastMove = Clock::now();
    if (size == 0) {
        outgoing_.erase(transfer);
        const bool more = std::any_of(
            outgoing_.begin(), outgoing_.end(), [requestor](const Outgoing& t) { return t.requestor == requestor; });
        if (!more) {
            const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
            xcb_change_window_attributes(c_, requestor, XCB_CW_EVENT_MASK, &none);
        }
    }
    xcb_flush(c_);
}

X11Pasteboard::X11Pasteboard(std::chrono::milliseconds readLimit)
    : x_(std::make_unique<Connection>(readLimit))
{
}

X11Pasteboard::~X11Pasteboard() = default;

bool X11Pasteboard::connected() const
{
    return x_->ready();
}

std::int64_t X11Pasteboard::changeCount()
{
    return x_->changeCount();
}

std::optional<std::vector<PasteboardItem>> X11Pasteboard::pasteboardItems()
{
    return x_->snapshot();
}

std::optional<std::string> X11Pasteboard::string()
{
    return x_->text();
}

void X11Pasteboard::clearContents()
{
    x_->clear();
}

void X11Pasteboard::writeObjects(const std::vector<PasteboardItem>& items)
{
    x_->write(items);
}

void X11Pasteboard::setString(const std::string& text)
{
    x_->write({PasteboardItem{plainTextEntries(text)}});
}

} // namespace parlivo
