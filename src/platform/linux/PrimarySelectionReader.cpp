#include "platform/linux/PrimarySelectionReader.h"

#include "platform/Log.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Windows.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace parlivo {

PrimarySelectionReader::PrimarySelectionReader(xcb_connection_t* connection)
    : connection_(connection)
{
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, rootWindow(connection_), 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    utf8String_ = internAtom(connection_, "UTF8_STRING");
    incr_ = internAtom(connection_, "INCR");
    property_ = internAtom(connection_, "PARLIVO_PRIMARY");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

PrimarySelectionReader::~PrimarySelectionReader()
{
    if (auto* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

// Every resource of one X client carries the client's base in the bits
// outside the server's resource-id mask, windows included.
bool PrimarySelectionReader::sameClient(xcb_window_t a, xcb_window_t b) const
{
    const auto mask = xcb_get_setup(connection_)->resource_id_mask;
    return (a & ~mask) == (b & ~mask);
}

bool PrimarySelectionReader::requestFrom(xcb_window_t programWindow, std::function<void(std::string)> deliver)
{
    XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, XCB_ATOM_PRIMARY), nullptr));
    if (!owner || owner->owner == XCB_NONE || !sameClient(owner->owner, programWindow)) {
        qCDebug(lcCapture) << "PRIMARY is not the focused program's: nothing is selected there";
        return false;
    }
    deliver_ = std::move(deliver);
    ++unanswered_;
    xcb_convert_selection(connection_, window_, XCB_ATOM_PRIMARY, utf8String_, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    return true;
}

void PrimarySelectionReader::abandon()
{
    deliver_ = nullptr;
}

bool PrimarySelectionReader::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
    if (notify->requestor != window_)
        return false;
    // Reading the property is a round trip: not from inside the event filter.
    const bool refused = notify->property == XCB_ATOM_NONE;
    QMetaObject::invokeMethod(
        &answers_, [this, refused] { readAnswer(refused); }, Qt::QueuedConnection);
    return true;
}

void PrimarySelectionReader::readAnswer(bool refused)
{
    if (unanswered_ > 0)
        --unanswered_;
    // An answer to an older request: the newest one is still on its way, and
    // the property is left for it.
    if (unanswered_ > 0 || !deliver_)
        return;
    std::string text;
    if (!refused) {
        XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_,
            xcb_get_property(connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff), nullptr));
        if (reply && reply->type == utf8String_) {
            text.assign(static_cast<const char*>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
        } else if (reply && reply->type == incr_) {
            // Selections too large for one property come in INCR chunks; a
            // terminal selection that large is no sensible translation request.
            qCWarning(lcCapture) << "the highlighted text is too large to read and was dropped";
        } else {
            qCWarning(lcCapture) << "PRIMARY's owner answered without UTF-8 text";
        }
    }
    auto deliver = std::move(deliver_);
    deliver_ = nullptr;
    deliver(std::move(text));
}

} // namespace parlivo
