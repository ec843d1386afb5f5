#include "platform/x11/X11Pasteboard.h"

#include "platform/api/Log.h"
#include "platform/x11/AtomCache.h"
#include "platform/x11/ClipboardSnapshotThread.h"
#include "platform/x11/SelectionOwner.h"
#include "platform/x11/SelectionReader.h"
#include "platform/x11/TextTargets.h"
#include "platform/x11/XcbConnection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QObject>

#include <future>

namespace parlivo {

namespace {

using Clock = XcbConnection::Clock;

// The most a whole snapshot may take, however slowly its owner keeps answering.
constexpr std::chrono::milliseconds snapshotBound{4000};
// How long the server may take to let us own or empty the clipboard.
constexpr std::chrono::milliseconds ownershipBound{500};
// How long a clipboard manager may take to save our clipboard at exit.
constexpr std::chrono::milliseconds handOverBound{2000};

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
            for (auto& entry : x11::plainTextEntries(data->data(format).toStdString()))
                item.entries.push_back(std::move(entry));
        } else if (x11::isContent(type)) {
            item.entries.emplace_back(type, data->data(format).toStdString());
        }
    }
    return item;
}

} // namespace

// The connection, our window on it, and the reader and owner of CLIPBOARD
// that share them; XFixes tells us of every owner change.
class X11Pasteboard::Connection {
public:
    Connection();

    bool ready() const { return reader_ && x_.connected(); }

    std::int64_t changeCount();
    void whenChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // Answers at once for an empty clipboard and for our own content; for
    // another client's, from the reading thread: its answer reaches `done`
    // through the GUI thread's event loop.
    void snapshot(ClipboardSnapshotThread::Done done);
    std::optional<std::vector<PasteboardItem>> snapshotNow();
    // The content when no other client has to be asked for it: nobody's, ours
    // or our own Qt widgets'. Nothing when another client owns it.
    std::optional<ClipboardSnapshotThread::Items> contentReadHere();
    std::optional<std::string> text();
    std::optional<TextWithHtml> textWithHtml();
    void clear();
    void write(const std::vector<PasteboardItem>& items);
    bool keepAfterExit();

private:
    void handle(const xcb_generic_event_t& e);
    // The text as `ofItem` takes it from content this process holds, or as
    // `fromOwner` reads it from another client.
    template <typename Read>
    std::optional<Read> textRead(std::optional<Read> (*ofItem)(const PasteboardItem&),
        std::optional<Read> (SelectionReader::*fromOwner)(Clock::time_point));

    XcbConnection x_;
    AtomCache atoms_{x_.get()};
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE;
    std::uint8_t selectionNotifyEvent_ = 0;
    std::int64_t changes_ = 0;
    std::function<void()> changed_;
    std::unique_ptr<SelectionReader> reader_;
    std::unique_ptr<SelectionOwner> owner_;
    // Where the reading thread's answers are handed to the GUI thread. It goes
    // after the thread, which is joined first: no answer is posted to it once gone.
    QObject answers_;
    ClipboardSnapshotThread snapshots_{snapshotBound};
};

X11Pasteboard::Connection::Connection()
{
    if (!x_.connected() || !x_.screen())
        return;
    xcb_connection_t* c = x_.get();
    window_ = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, x_.screen()->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);

    const auto atoms = atoms_.intern({"CLIPBOARD", "_PARLIVO_CLIPBOARD", "_PARLIVO_CLOCK"});
    if (atoms.size() != 3)
        return;
    clipboard_ = atoms[0];
    const auto ownerChanged = watchSelectionOwner(x_, window_, clipboard_);
    if (!ownerChanged)
        return;
    selectionNotifyEvent_ = *ownerChanged;
    owner_ = std::make_unique<SelectionOwner>(x_, atoms_, window_, SelectionOwner::Names{clipboard_, atoms[2]});
    reader_ = std::make_unique<SelectionReader>(
        x_, atoms_, window_, SelectionReader::Names{clipboard_, atoms[1], atoms[2]});
    xcb_flush(c);

    x_.onEvent([this](const xcb_generic_event_t& e) { handle(e); });
    x_.watchFromEventLoop();
}

void X11Pasteboard::Connection::handle(const xcb_generic_event_t& e)
{
    if ((e.response_type & 0x7f) == selectionNotifyEvent_) {
        ++changes_;
        if (changed_)
            changed_();
    } else
        owner_->handle(e);
}

std::int64_t X11Pasteboard::Connection::changeCount()
{
    if (!ready())
        return changes_;
    // By the time the round trip is back, every owner change the server made
    // before our request has been reported to us.
    x_.sync();
    return changes_;
}

std::optional<ClipboardSnapshotThread::Items> X11Pasteboard::Connection::contentReadHere()
{
    if (!ready())
        return std::make_optional<ClipboardSnapshotThread::Items>(std::nullopt);
    const xcb_window_t owner = x_.selectionOwner(clipboard_);
    x_.drain();
    if (owner == XCB_NONE)
        return std::vector<PasteboardItem>{};
    if (owner == window_ && owner_->owned())
        return std::vector<PasteboardItem>{*owner_->owned()};
    if (madeByQt(owner))
        return std::vector<PasteboardItem>{qtClipboardItem()};
    return std::nullopt;
}

void X11Pasteboard::Connection::snapshot(ClipboardSnapshotThread::Done done)
{
    if (auto items = contentReadHere()) {
        done(std::move(*items));
        return;
    }
    snapshots_.read([this, done = std::move(done)](ClipboardSnapshotThread::Items items) mutable {
        QMetaObject::invokeMethod(
            &answers_, [done = std::move(done), items = std::move(items)]() mutable { done(std::move(items)); },
            Qt::QueuedConnection);
    });
}

std::optional<std::vector<PasteboardItem>> X11Pasteboard::Connection::snapshotNow()
{
    if (auto items = contentReadHere())
        return std::move(*items);
    std::promise<ClipboardSnapshotThread::Items> answer;
    auto items = answer.get_future();
    snapshots_.read([&answer](ClipboardSnapshotThread::Items read) { answer.set_value(std::move(read)); });
    return items.get();
}

template <typename Read>
std::optional<Read> X11Pasteboard::Connection::textRead(std::optional<Read> (*ofItem)(const PasteboardItem&),
    std::optional<Read> (SelectionReader::*fromOwner)(Clock::time_point))
{
    if (!ready())
        return std::nullopt;
    const auto deadline = Clock::now() + snapshotBound;
    const xcb_window_t owner = x_.selectionOwner(clipboard_);
    x_.drain();
    if (owner == XCB_NONE)
        return std::nullopt;
    if (owner == window_ && owner_->owned())
        return ofItem(*owner_->owned());
    if (madeByQt(owner))
        return ofItem(qtClipboardItem());
    return ((*reader_).*fromOwner)(deadline);
}

std::optional<std::string> X11Pasteboard::Connection::text()
{
    return textRead(&x11::textOf, &SelectionReader::readText);
}

std::optional<Pasteboard::TextWithHtml> X11Pasteboard::Connection::textWithHtml()
{
    return textRead(&x11::textWithHtmlOf, &SelectionReader::readTextWithHtml);
}

void X11Pasteboard::Connection::clear()
{
    if (ready())
        owner_->clear(Clock::now() + ownershipBound);
}

void X11Pasteboard::Connection::write(const std::vector<PasteboardItem>& items)
{
    if (ready())
        owner_->own(items, Clock::now() + ownershipBound);
}

bool X11Pasteboard::Connection::keepAfterExit()
{
    if (!ready())
        return false;
    // Whoever else owns it keeps it; Qt hands over its own copy itself.
    x_.sync();
    if (!owner_->owned())
        return true;
    return owner_->handToManager(atoms_.intern("CLIPBOARD_MANAGER"), Clock::now() + handOverBound);
}

X11Pasteboard::X11Pasteboard()
    : x_(std::make_unique<Connection>())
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

void X11Pasteboard::whenChanged(std::function<void()> changed)
{
    x_->whenChanged(std::move(changed));
}

std::optional<std::vector<PasteboardItem>> X11Pasteboard::pasteboardItems()
{
    return x_->snapshotNow();
}

void X11Pasteboard::readItems(ItemsRead done)
{
    x_->snapshot(std::move(done));
}

std::optional<std::string> X11Pasteboard::string()
{
    return x_->text();
}

std::optional<Pasteboard::TextWithHtml> X11Pasteboard::textWithHtml()
{
    return x_->textWithHtml();
}

void X11Pasteboard::clearContents()
{
    x_->clear();
}

void X11Pasteboard::writeObjects(const std::vector<PasteboardItem>& items)
{
    x_->write(items);
}

bool X11Pasteboard::keepAfterExit()
{
    return x_->keepAfterExit();
}

void X11Pasteboard::setString(const std::string& text)
{
    x_->write({PasteboardItem{x11::plainTextEntries(text)}});
}

void X11Pasteboard::setTextWithHtml(const std::string& text, const std::string& html)
{
    PasteboardItem item{x11::plainTextEntries(text)};
    item.entries.emplace(item.entries.begin(), std::string(x11::htmlTarget), html);
    x_->write({std::move(item)});
}

} // namespace parlivo
