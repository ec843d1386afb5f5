#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlivo {

// Lets the sender end its requests early, from any thread: cancel() ends the
// request in flight that carries this object, and every later one that
// carries it ends as soon as it is sent. Each ends with TransportFailure::Cancelled;
// its completion still runs exactly once. One object may serve a whole
// series of requests, as the pieces of one translation.
class HttpCancellation {
public:
    void cancel()
    {
        std::function<void()> hook;
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            hook = std::move(hook_);
        }
        if (hook)
            hook();
    }

    bool cancelled() const
    {
        std::lock_guard lock(mutex_);
        return cancelled_;
    }

    // For transports: what cancel() does to the request now in flight. Runs
    // at once when cancel() came first; replaces the hook of a request before.
    void whenCancelled(std::function<void()> hook)
    {
        {
            std::lock_guard lock(mutex_);
            if (!cancelled_) {
                hook_ = std::move(hook);
                return;
            }
        }
        hook();
    }

private:
    mutable std::mutex mutex_;
    bool cancelled_ = false; // guarded by mutex_
    std::function<void()> hook_; // guarded by mutex_
};

struct HttpRequest {
    std::string method; // "GET", "POST" or "DELETE"
    std::string url; // always https://
    std::vector<std::pair<std::string, std::string>> headers; // name, value
    std::string body;
    // The request fails when no byte moves for this long; a slow but steady
    // reply goes on.
    std::chrono::milliseconds idleTimeout{10000};
    // ...and when it has not ended this long after it was sent, however
    // steadily bytes move.
    std::chrono::milliseconds deadline{30000};
    // Set to be able to end the request early; nothing: it runs to its end.
    std::shared_ptr<HttpCancellation> cancellation;
};

// Why an exchange failed below HTTP, for the words a person reads.
enum class TransportFailure {
    None,
    IdleTimeOut, // no byte moved for the request's idle time-out
    Deadline, // the request's deadline passed
    ConnectionRefused,
    HostNotFound, // the name does not resolve
    NoRoute, // no route to the network or the host
    Cancelled,
    Other, // TLS, a connection cut, a reply too large, ...
};

struct HttpResponse {
    // Set when the exchange failed below HTTP (connection, TLS, time-out):
    // a description a user can read. Nothing else is meaningful then.
    std::optional<std::string> transportError;
    long status = 0; // 0 when no HTTP status line arrived
    std::string body;
    TransportFailure failure = TransportFailure::None; // set with transportError
};

// An HTTPS client. Replies arrive on the transport's own worker thread.
class HttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;

    // Starts the request and returns; `completion` runs exactly once, on the
    // transport's thread.
    virtual void send(HttpRequest request, Completion completion) = 0;

    // Opens a connection to `host` (a name or an address, with an optional
    // port, as in a request's URL) ahead of a request: the name, TCP and TLS,
    // so the next request to it pays none of them. Sends nothing. Keeps one
    // such connection while the server keeps it; does nothing when one is
    // open or on its way. Returns at once; a failure is the request's to meet.
    virtual void warmUp(const std::string& host) = 0;
};

} // namespace parlivo
