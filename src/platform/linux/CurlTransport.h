#pragma once

#include "platform/Config.h"
#include "platform/HttpTransport.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace parlivo {

// HTTPS over libcurl: one worker thread drives a curl multi handle, so a
// request to a host already talked to reuses the open connection and skips
// the TCP and TLS handshakes. Destroying the transport cancels every request
// still running: each completes with a "Request cancelled" error before the
// destructor returns. It must not be destroyed from inside a completion.
class CurlTransport final : public HttpTransport {
public:
    // When `config.extraCaFile` is set, that file is the only trust anchor
    // (the local DeepL stand-in's CA); otherwise the system's CAs are used.
    explicit CurlTransport(const Config& config);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void send(HttpRequest request, Completion completion) override;

private:
    struct Pending {
        HttpRequest request;
        Completion completion;
    };
    class Worker;

    std::mutex mutex_;
    std::vector<Pending> incoming_; // guarded by mutex_
    bool stopping_ = false; // guarded by mutex_
    std::unique_ptr<Worker> worker_;
    std::thread thread_;
};

} // namespace parlivo
