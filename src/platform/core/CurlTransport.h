#pragma once

#include "platform/api/Config.h"
#include "platform/api/HttpTransport.h"

#include <memory>
#include <thread>

namespace parlivo {

// HTTPS over libcurl: one worker thread drives a curl multi handle, so a
// request to a host already talked to reuses the open connection and skips
// the TCP and TLS handshakes. A request's cancellation ends it on the worker,
// at once. Destroying the transport cancels every request still running:
// each completes with a "Request cancelled" error before the destructor
// returns. It must not be destroyed from inside a completion.
class CurlTransport final : public HttpTransport {
public:
    // When `config.extraCaFile` is set, that file is the only trust anchor
    // (the local DeepL stand-in's CA); otherwise the system's CAs are used.
    explicit CurlTransport(const Config& config);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void send(HttpRequest request, Completion completion) override;
    // Curl makes the TCP connection, as for a request, then WarmTls the TLS
    // one; the next request to the host goes over it.
    void warmUp(const std::string& host) override;

private:
    class Inbox;
    class Worker;

    // Shared with the cancellations' hooks, which may outlive the transport.
    std::shared_ptr<Inbox> inbox_;
    std::unique_ptr<Worker> worker_;
    std::thread thread_;
};

} // namespace parlivo
