#include "platform/x11/ClipboardSnapshotThread.h"

#include "platform/api/Log.h"
#include "platform/x11/AtomCache.h"
#include "platform/x11/SelectionReader.h"

#include <xcb/xfixes.h>

#include <memory>

namespace parlivo {

namespace {

// How often the content is read again when the owner changed while it was read.
constexpr int readsPerSnapshot = 3;

} // namespace

std::optional<std::uint8_t> watchSelectionOwner(XcbConnection& x, xcb_window_t window, xcb_atom_t selection)
{
    xcb_connection_t* c = x.get();
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return std::nullopt;
    // The server ignores XFixes requests from a client that has not said which version it speaks.
    XcbReply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    if (!version)
        return std::nullopt;
    xcb_xfixes_select_selection_input(c, window, selection,
        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
            | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    return static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
}

// The reading thread's own connection, window and reader; made and used on that thread.
class ClipboardSnapshotThread::Reader {
public:
    Reader()
    {
        if (!x_.connected() || !x_.screen())
            return;
        xcb_connection_t* c = x_.get();
        window_ = xcb_generate_id(c);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, x_.screen()->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        const auto atoms = atoms_.intern({"CLIPBOARD", "_PARLIVO_SNAPSHOT", "_PARLIVO_SNAPSHOT_CLOCK"});
        if (atoms.size() != 3)
            return;
        clipboard_ = atoms[0];
        const auto ownerChanged = watchSelectionOwner(x_, window_, clipboard_);
        if (!ownerChanged)
            return;
        x_.onEvent([this, code = *ownerChanged](const xcb_generic_event_t& e) {
            if ((e.response_type & 0x7f) == code)
                ++changes_;
        });
        reader_ = std::make_unique<SelectionReader>(
            x_, atoms_, window_, SelectionReader::Names{clipboard_, atoms[1], atoms[2]});
        x_.sync();
    }

    Items read(XcbConnection::Clock::time_point deadline)
    {
        if (!reader_ || !x_.connected())
            return std::nullopt;
        for (int read = 0; read < readsPerSnapshot; ++read) {
            x_.sync();
            const auto changesBefore = changes_;
            if (x_.selectionOwner(clipboard_) == XCB_NONE)
                return std::vector<PasteboardItem>{};
            auto item = reader_->readItem(deadline);
            if (!item)
                return std::nullopt;
            // Types read from two different owners are nobody's clipboard: read again.
            x_.sync();
            if (changes_ == changesBefore)
                return std::vector<PasteboardItem>{std::move(*item)};
        }
        qCWarning(lcClipboard) << "the clipboard changed hands during each of" << readsPerSnapshot << "reads";
        return std::nullopt;
    }

private:
    XcbConnection x_;
    AtomCache atoms_{x_.get()};
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE;
    std::int64_t changes_ = 0;
    std::unique_ptr<SelectionReader> reader_;
};

ClipboardSnapshotThread::ClipboardSnapshotThread(std::chrono::milliseconds bound)
    : bound_(bound)
    , thread_([this] { run(); })
{
}

ClipboardSnapshotThread::~ClipboardSnapshotThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        reads_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void ClipboardSnapshotThread::read(Done done)
{
    {
        const std::lock_guard lock(mutex_);
        reads_.push_back(std::move(done));
    }
    wake_.notify_one();
}

void ClipboardSnapshotThread::run()
{
    // Connected at the first read: a program that never reads has no second connection.
    std::unique_ptr<Reader> reader;
    for (;;) {
        Done done;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !reads_.empty(); });
            if (stopping_)
                return;
            done = std::move(reads_.front());
            reads_.pop_front();
        }
        if (!reader)
            reader = std::make_unique<Reader>();
        done(reader->read(XcbConnection::Clock::now() + bound_));
    }
}

} // namespace parlivo
