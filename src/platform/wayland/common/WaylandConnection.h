#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>

struct wl_display;
struct wl_interface;
struct wl_registry;
struct wl_seat;

class QSocketNotifier;

namespace parlivo {

// The process's own connection to the Wayland compositor, beside Qt's: the
// services here talk protocols Qt does not speak, and must keep working while
// none of our windows has the keyboard. Its events are read from the Qt event
// loop of the thread that made it (a socket notifier on its descriptor), and
// what it has to send goes out before that loop sleeps. Create and use it on
// the GUI thread only.
class WaylandConnection {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to the compositor WAYLAND_DISPLAY names and learns its globals.
    WaylandConnection();
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    // False when there is no compositor to talk to, or it hung up on us.
    bool connected() const;

    wl_display* display() const { return display_; }

    // The version of the global the compositor offers under `interface`'s
    // name, 0 when it offers none.
    std::uint32_t offeredVersion(const wl_interface& interface) const;

    // Binds the first global of `interface`, at the lower of the offered
    // version and `maxVersion`; null when the compositor has none. The caller
    // owns the proxy.
    void* bind(const wl_interface& interface, std::uint32_t maxVersion);

    // Binds every global of `interface` there is now, as bind() does one.
    std::vector<void*> bindEach(const wl_interface& interface, std::uint32_t maxVersion);

    // The first seat, bound once and kept; null when the compositor has none.
    wl_seat* seat();

    // What the first seat has now (wl_seat_capability bits: a pointer, a
    // keyboard); 0 without a seat. Binds the seat and waits for its answer
    // the first time, until `deadline` at most.
    std::uint32_t seatCapabilities(Clock::time_point deadline);

    // Sends what is queued and waits until the compositor has handled it,
    // dispatching events meanwhile. False when `deadline` passed first or the
    // connection broke.
    bool roundtrip(Clock::time_point deadline);

    // Reads whatever the compositor has sent by now, without waiting, and
    // dispatches it.
    void dispatchPending();

    // Sends what is queued, then waits until the compositor sends something,
    // one of `others` is ready, or `deadline` passes; dispatches what came.
    // `others[i].revents` tells which descriptors are ready.
    void waitOnce(std::vector<pollfd>& others, Clock::time_point deadline);

    void flush();

private:
    struct Global {
        std::uint32_t name;
        std::string interface;
        std::uint32_t version;
    };

    static void onGlobal(
        void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version);
    static void onGlobalRemove(void* data, wl_registry* registry, std::uint32_t name);
    static void onSeatCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities);
    static void onSeatName(void* data, wl_seat* seat, const char* name);
    void readAndDispatch();
    void checkError();

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    std::optional<std::uint32_t> seatCapabilities_;
    std::vector<Global> globals_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool broken_ = false;
};

} // namespace parlivo
