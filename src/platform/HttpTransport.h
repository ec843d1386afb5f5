#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlivo {

struct HttpRequest {
    std::string method; // "GET" or "POST"
    std::string url; // always https://
    std::vector<std::pair<std::string, std::string>> headers; // name, value
    std::string body;
    // The request fails when no byte moves for this long; a slow but steady
    // reply goes on.
    std::chrono::milliseconds idleTimeout{10000};
};

struct HttpResponse {
    // Set when the exchange failed below HTTP (connection, TLS, time-out):
    // a description a user can read. Nothing else is meaningful then.
    std::optional<std::string> transportError;
    long status = 0; // 0 when no HTTP status line arrived
    std::string body;
};

// An HTTPS client. Replies arrive on the transport's own worker thread.
class HttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;

    // Starts the request and returns; `completion` runs exactly once, on the
    // transport's thread.
    virtual void send(HttpRequest request, Completion completion) = 0;
};

} // namespace parlivo
