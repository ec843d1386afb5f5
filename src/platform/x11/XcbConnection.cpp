#include "platform/x11/XcbConnection.h"

#include <QSocketNotifier>

#include <poll.h>

namespace parlivo {

XcbConnection::XcbConnection()
{
    int screenNumber = 0;
    c_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c_))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (screens.rem)
        screen_ = screens.data;
}

XcbConnection::~XcbConnection()
{
    notifier_.reset();
    // xcb_connect never returns null: even a failed connection must be freed.
    xcb_disconnect(c_);
}

bool XcbConnection::connected() const
{
    return xcb_connection_has_error(c_) == 0;
}

void XcbConnection::onEvent(EventHandler handler)
{
    handler_ = std::move(handler);
}

void XcbConnection::watchFromEventLoop()
{
    if (notifier_ || !connected())
        return;
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { drain(); });
}

void XcbConnection::handle(const xcb_generic_event_t& e)
{
    if (handler_)
        handler_(e);
}

void XcbConnection::drain()
{
    while (XcbEvent e{xcb_poll_for_event(c_)})
        handle(*e);
    if (!connected() && notifier_)
        notifier_->setEnabled(false);
}

XcbEvent XcbConnection::waitFor(
    const std::function<bool(const xcb_generic_event_t&)>& wanted, Clock::time_point deadline)
{
    xcb_flush(c_);
    for (;;) {
        if (XcbEvent e{xcb_poll_for_event(c_)}) {
            handle(*e);
            if (wanted(*e))
                return e;
            continue;
        }
        if (!connected())
            return {};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return {};
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(left));
    }
}

void XcbConnection::sync()
{
    const XcbReply<xcb_get_input_focus_reply_t> roundTrip(
        xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    drain();
}

xcb_window_t XcbConnection::selectionOwner(xcb_atom_t selection)
{
    XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, selection), nullptr));
    return reply ? reply->owner : XCB_NONE;
}

} // namespace parlivo
