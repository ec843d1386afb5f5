#include "platform/x11/XInputMouseDownMonitor.h"

#include "platform/x11/X11Connection.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>
#include <xcb/xinput.h>

#include <set>
#include <vector>

namespace parlivo {

namespace {

constexpr std::uint32_t leftButton = 1;
constexpr std::uint32_t rightButton = 3;

std::set<xcb_window_t> ownVisibleWindows()
{
    std::set<xcb_window_t> windows;
    for (QWindow* window : QGuiApplication::allWindows()) {
        // winId() would create a native window for one that has none yet.
        if (window->handle() && window->isVisible())
            windows.insert(static_cast<xcb_window_t>(window->winId()));
    }
    return windows;
}

} // namespace

XInputMouseDownMonitor::XInputMouseDownMonitor()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    XcbReply<xcb_input_xi_query_version_reply_t> version(extension && extension->present
            ? xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr)
            : nullptr);
    if (!version || version->major_version < 2) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    opcode_ = extension->major_opcode;
    root_ = rootWindow(connection_);
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readEvents(); });
}

XInputMouseDownMonitor::~XInputMouseDownMonitor()
{
    notifier_.reset();
    if (connection_)
        xcb_disconnect(connection_);
}

bool XInputMouseDownMonitor::available() const
{
    return connection_ != nullptr;
}

std::size_t XInputMouseDownMonitor::registrations() const
{
    return handlers_.size();
}

std::optional<MouseDownMonitor::Token> XInputMouseDownMonitor::addMonitor(Handler handler)
{
    if (!connection_)
        return std::nullopt;
    if (handlers_.empty())
        watchRoot(true);
    handlers_[++lastToken_] = std::move(handler);
    return lastToken_;
}

void XInputMouseDownMonitor::removeMonitor(Token token)
{
    if (handlers_.erase(token) && handlers_.empty())
        watchRoot(false);
}

void XInputMouseDownMonitor::watchRoot(bool watching)
{
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, watching ? std::uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS} : 0u};
    xcb_input_xi_select_events(connection_, root_, 1, &mask.head);
    xcb_flush(connection_);
}

bool XInputMouseDownMonitor::pointerOnOwnWindow()
{
    const auto own = ownVisibleWindows();
    if (own.empty())
        return false;
    // Down the stack of windows under the pointer: the window manager's frame,
    // then the program's own window and any child of it.
    xcb_window_t window = root_;
    for (int depth = 0; depth < 16; ++depth) {
        XcbReply<xcb_query_pointer_reply_t> pointer(
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, window), nullptr));
        if (!pointer || pointer->child == XCB_NONE)
            return false;
        window = pointer->child;
        if (own.count(window))
            return true;
    }
    return false;
}

void XInputMouseDownMonitor::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        bool press = false;
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            if (generic->extension == opcode_ && generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
                const auto* raw = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event);
                press = raw->detail == leftButton || raw->detail == rightButton;
            }
        }
        std::free(event);
        if (!press || handlers_.empty() || pointerOnOwnWindow())
            continue;
        // A handler may remove registrations, its own included.
        std::vector<Handler> running;
        for (const auto& [token, handler] : handlers_)
            running.push_back(handler);
        for (const auto& handler : running)
            handler();
    }
    // A lost server would wake the notifier for ever.
    if (xcb_connection_has_error(connection_))
        notifier_->setEnabled(false);
}

} // namespace parlivo
