#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace parlivo {

// A TLS connection opened before its request, so that the request pays
// neither the TCP nor the TLS handshake. libcurl reuses only connections it
// made and carried a request on, so this one is made by curl up to TCP, then
// does TLS itself (OpenSSL, the server's certificate checked as curl checks
// it) and takes plain HTTP from curl on a Unix socket of the abstract
// namespace, from this process alone, pumping it both ways. Driven by the
// transport's worker alone; never blocks.
class WarmTls {
public:
    // The trust anchors: `caFile` alone when set, else the system's.
    static std::shared_ptr<SSL_CTX> makeContext(const std::string& caFile);

    // Takes `tcp`, connected to `host` (a name or an address, without the
    // port), and starts the handshake.
    WarmTls(std::shared_ptr<SSL_CTX> context, int tcp, const std::string& host);
    ~WarmTls();
    WarmTls(const WarmTls&) = delete;
    WarmTls& operator=(const WarmTls&) = delete;

    // The descriptors to wait on, and what for.
    void wantedEvents(std::vector<pollfd>& fds) const;
    // Moves the handshake or the bytes on as far as they go without waiting.
    void advance();

    // Handshake done, the server still there and no request of curl's on it.
    // curl connects anew for each request (7.88 reuses no connection to a
    // Unix socket) while the TLS connection stays.
    bool ready() const { return state_ == State::Ready && pumpEnd_ < 0; }
    bool closed() const { return state_ == State::Closed; }
    // For a request that did not end well: what it left on the way would
    // become the next one's answer, so the connection goes.
    void abandon() { close(); }
    bool handshaking() const { return state_ == State::Handshake; }

    // Where curl connects, in the abstract namespace (without the leading NUL).
    const std::string& socketName() const { return socketName_; }

private:
    enum class State { Handshake, Ready, Closed };

    void handshake();
    void listen();
    void acceptCurl();
    void pump();
    void close();

    State state_ = State::Handshake;
    std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
    std::shared_ptr<SSL_CTX> context_;
    SSL* ssl_ = nullptr;
    int tcp_ = -1;
    int listener_ = -1; // until curl connects
    int pumpEnd_ = -1; // curl's connection
    std::string socketName_;
    bool tlsWantsWrite_ = false; // the last TLS call waits for the socket to take bytes
    std::string toServer_; // read from curl, not yet taken by TLS
    std::string toCurl_; // decrypted, not yet taken by curl
    bool serverEnded_ = false;
};

} // namespace parlivo
