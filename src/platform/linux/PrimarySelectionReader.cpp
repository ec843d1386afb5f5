#include "platform/linux/PrimarySelectionReader.h"

#include "platform/linux/X11Connection.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstring>

namespace parlivo {
namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

PrimarySelectionReader::PrimarySelectionReader(xcb_connection_t* connection)
    : connection_(connection)
{
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, rootWindow(connection_), 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    utf8String_ = internAtom(connection_, "UTF8_STRING");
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

void PrimarySelectionReader::request(std::function<void(std::string)> deliver)
{
    deliver_ = std::move(deliver);
    xcb_convert_selection(connection_, window_, XCB_ATOM_PRIMARY, utf8String_, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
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
    if (notify->property != XCB_ATOM_NONE)
        QMetaObject::invokeMethod(
            &answers_, [this] { readAnswer(); }, Qt::QueuedConnection);
    return true;
}

void PrimarySelectionReader::readAnswer()
{
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_,
        xcb_get_property(connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff), nullptr));
    // Selections too large for one property come in INCR chunks; a terminal
    // selection that large is no sensible translation request, so it is dropped.
    if (!reply || reply->type != utf8String_ || !deliver_)
        return;
    std::string text(static_cast<const char*>(xcb_get_property_value(reply.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    auto deliver = std::move(deliver_);
    deliver_ = nullptr;
    deliver(std::move(text));
}

} // namespace parlivo
