#include "platform/wayland/common/WaylandConnection.h"

#include "platform/api/Log.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <QThread>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>

namespace parlivo {

namespace {

int millisecondsUntil(WaylandConnection::Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - WaylandConnection::Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

} // namespace

WaylandConnection::WaylandConnection()
{
    display_ = wl_display_connect(nullptr);
    if (!display_) {
        qCWarning(lcApp) << "No Wayland compositor to connect to";
        return;
    }
    static const wl_registry_listener listener{&WaylandConnection::onGlobal, &WaylandConnection::onGlobalRemove};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &listener, this);
    if (wl_display_roundtrip(display_) < 0) {
        checkError();
        return;
    }

    notifier_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readAndDispatch(); });
    // Requests made anywhere in the program go out before the loop sleeps.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread()))
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, notifier_.get(), [this] { flush(); });
}

WaylandConnection::~WaylandConnection()
{
    notifier_.reset();
    if (seat_)
        wl_seat_destroy(seat_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (display_)
        wl_display_disconnect(display_);
}

bool WaylandConnection::connected() const
{
    return display_ && !broken_;
}

void WaylandConnection::onGlobal(
    void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version)
{
    static_cast<WaylandConnection*>(data)->globals_.push_back({name, interface, version});
}

void WaylandConnection::onGlobalRemove(void* data, wl_registry*, std::uint32_t name)
{
    auto& globals = static_cast<WaylandConnection*>(data)->globals_;
    std::erase_if(globals, [name](const Global& global) { return global.name == name; });
}

std::uint32_t WaylandConnection::offeredVersion(const wl_interface& interface) const
{
    const auto found = std::find_if(
        globals_.begin(), globals_.end(), [&](const Global& global) { return global.interface == interface.name; });
    return found == globals_.end() ? 0 : found->version;
}

void* WaylandConnection::bind(const wl_interface& interface, std::uint32_t maxVersion)
{
    if (!connected())
        return nullptr;
    const auto found = std::find_if(
        globals_.begin(), globals_.end(), [&](const Global& global) { return global.interface == interface.name; });
    if (found == globals_.end()) {
        qCWarning(lcApp) << "The compositor offers no" << interface.name;
        return nullptr;
    }
    return wl_registry_bind(registry_, found->name, &interface, std::min(found->version, maxVersion));
}

std::vector<void*> WaylandConnection::bindEach(const wl_interface& interface, std::uint32_t maxVersion)
{
    std::vector<void*> bound;
    if (!connected())
        return bound;
    for (const Global& global : globals_) {
        if (global.interface == interface.name)
            bound.push_back(wl_registry_bind(registry_, global.name, &interface, std::min(global.version, maxVersion)));
    }
    return bound;
}

wl_seat* WaylandConnection::seat()
{
    if (seat_)
        return seat_;
    // Version 3 lets a pointer of ours be released again.
    seat_ = static_cast<wl_seat*>(bind(wl_seat_interface, 5));
    if (seat_) {
        static const wl_seat_listener listener{&WaylandConnection::onSeatCapabilities, &WaylandConnection::onSeatName};
        wl_seat_add_listener(seat_, &listener, this);
    }
    return seat_;
}

void WaylandConnection::onSeatCapabilities(void* data, wl_seat*, std::uint32_t capabilities)
{
    static_cast<WaylandConnection*>(data)->seatCapabilities_ = capabilities;
}

void WaylandConnection::onSeatName(void*, wl_seat*, const char*) { }

std::uint32_t WaylandConnection::seatCapabilities(Clock::time_point deadline)
{
    if (!seat())
        return 0;
    dispatchPending();
    if (!seatCapabilities_)
        roundtrip(deadline);
    return seatCapabilities_.value_or(0);
}

void WaylandConnection::flush()
{
    if (!connected())
        return;
    // A full socket buffer (EAGAIN) empties by the next time the loop sleeps.
    if (wl_display_flush(display_) < 0 && errno != EAGAIN)
        checkError();
}

void WaylandConnection::readAndDispatch()
{
    if (!connected())
        return;
    while (wl_display_prepare_read(display_) != 0)
        wl_display_dispatch_pending(display_);
    // The socket is non-blocking: with nothing there this returns at once.
    if (wl_display_read_events(display_) < 0 && errno != EAGAIN) {
        checkError();
        return;
    }
    if (wl_display_dispatch_pending(display_) < 0)
        checkError();
}

void WaylandConnection::dispatchPending()
{
    if (!connected())
        return;
    flush();
    while (wl_display_prepare_read(display_) != 0)
        wl_display_dispatch_pending(display_);
    pollfd fd{wl_display_get_fd(display_), POLLIN, 0};
    if (::poll(&fd, 1, 0) > 0) {
        if (wl_display_read_events(display_) < 0 && errno != EAGAIN)
            checkError();
    } else {
        wl_display_cancel_read(display_);
    }
    if (connected() && wl_display_dispatch_pending(display_) < 0)
        checkError();
}

void WaylandConnection::waitOnce(std::vector<pollfd>& others, Clock::time_point deadline)
{
    if (!connected()) {
        ::poll(others.data(), others.size(), millisecondsUntil(deadline));
        return;
    }
    flush();
    for (auto& other : others)
        other.revents = 0;
    // Events already queued are news enough: the caller looks again.
    if (wl_display_prepare_read(display_) != 0) {
        if (wl_display_dispatch_pending(display_) < 0)
            checkError();
        return;
    }
    std::vector<pollfd> fds{{wl_display_get_fd(display_), POLLIN, 0}};
    fds.insert(fds.end(), others.begin(), others.end());
    const int ready = ::poll(fds.data(), fds.size(), millisecondsUntil(deadline));
    if (ready > 0 && (fds[0].revents & POLLIN)) {
        if (wl_display_read_events(display_) < 0 && errno != EAGAIN)
            checkError();
    } else {
        wl_display_cancel_read(display_);
    }
    for (std::size_t i = 0; i < others.size(); ++i)
        others[i].revents = ready > 0 ? fds[i + 1].revents : short{0};
    if (connected() && wl_display_dispatch_pending(display_) < 0)
        checkError();
}

bool WaylandConnection::roundtrip(Clock::time_point deadline)
{
    if (!connected())
        return false;
    bool done = false;
    static const wl_callback_listener listener{
        [](void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }};
    wl_callback* callback = wl_display_sync(display_);
    wl_callback_add_listener(callback, &listener, &done);
    std::vector<pollfd> none;
    while (!done && connected() && Clock::now() < deadline)
        waitOnce(none, deadline);
    wl_callback_destroy(callback);
    return done;
}

void WaylandConnection::checkError()
{
    const int error = wl_display_get_error(display_);
    if (error == 0 || broken_)
        return;
    broken_ = true;
    qCWarning(lcApp) << "The Wayland connection broke, error" << error;
    if (notifier_)
        notifier_->setEnabled(false);
}

} // namespace parlivo
