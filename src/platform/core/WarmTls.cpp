#include "platform/core/WarmTls.h"

#include "platform/api/Log.h"
#include "platform/api/SecretWipe.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>

namespace parlivo {

namespace {

// What one pass moves at most each way before the others get their turn.
constexpr std::size_t bufferBound = std::size_t{256} * 1024;
constexpr std::size_t chunkBytes = 16384;

bool isAddress(const std::string& host)
{
    std::array<unsigned char, 16> address{};
    return inet_pton(AF_INET, host.c_str(), address.data()) == 1
        || inet_pton(AF_INET6, host.c_str(), address.data()) == 1;
}

// What was sent holds the API key: no copy stays in a buffer.
void dropFront(std::string& buffer, std::size_t bytes)
{
    if (bytes == buffer.size()) {
        wipeSecret(buffer);
        return;
    }
    wipeSecret(buffer.data(), bytes);
    buffer.erase(0, bytes);
}

} // namespace

std::shared_ptr<SSL_CTX> WarmTls::makeContext(const std::string& caFile)
{
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (!context)
        return nullptr;
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    const bool trusted = caFile.empty() ? SSL_CTX_set_default_verify_paths(context) == 1
                                        : SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr) == 1;
    if (!trusted) {
        SSL_CTX_free(context);
        return nullptr;
    }
    // A write that must wait is retried from a buffer that may have moved.
    SSL_CTX_set_mode(context, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_ENABLE_PARTIAL_WRITE);
    return {context, SSL_CTX_free};
}

WarmTls::WarmTls(std::shared_ptr<SSL_CTX> context, int tcp, const std::string& host)
    : context_(std::move(context))
    , tcp_(tcp)
{
    // Never moved to a larger block: the old one would be freed with the key in it.
    toServer_.reserve(bufferBound + chunkBytes);
    fcntl(tcp_, F_SETFL, fcntl(tcp_, F_GETFL) | O_NONBLOCK);
    ssl_ = SSL_new(context_.get());
    if (!ssl_ || SSL_set_fd(ssl_, tcp_) != 1) {
        close();
        return;
    }
    // The name or address the certificate must carry, as curl checks it.
    if (isAddress(host)) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), host.c_str());
    } else {
        // The macro casts the name as C does.
        SSL_ctrl(ssl_, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, const_cast<char*>(host.c_str()));
        SSL_set1_host(ssl_, host.c_str());
    }
    static const unsigned char http11[] = "\x08http/1.1";
    SSL_set_alpn_protos(ssl_, http11, sizeof http11 - 1);
    SSL_set_connect_state(ssl_);
    handshake();
}

WarmTls::~WarmTls()
{
    close();
}

void WarmTls::wantedEvents(std::vector<pollfd>& fds) const
{
    if (state_ == State::Closed)
        return;
    const bool toWrite = tlsWantsWrite_ || (state_ == State::Ready && !toServer_.empty());
    fds.push_back({tcp_, static_cast<short>(POLLIN | (toWrite ? POLLOUT : 0)), 0});
    if (state_ == State::Ready)
        fds.push_back({listener_, POLLIN, 0});
    if (state_ == State::Ready && pumpEnd_ >= 0) {
        const bool takes = toServer_.size() < bufferBound;
        fds.push_back({pumpEnd_, static_cast<short>((takes ? POLLIN : 0) | (toCurl_.empty() ? 0 : POLLOUT)), 0});
    }
}

void WarmTls::advance()
{
    // As long as curl would give a connection to be made.
    constexpr std::chrono::seconds handshakeBound{10};
    if (state_ == State::Handshake && std::chrono::steady_clock::now() - startedAt_ > handshakeBound)
        close();
    if (state_ == State::Handshake)
        handshake();
    if (state_ == State::Ready)
        acceptCurl();
    if (state_ == State::Ready)
        pump();
}

void WarmTls::listen()
{
    static std::atomic<unsigned> made{0};
    socketName_ = "parlivo-warm-" + std::to_string(getpid()) + "-" + std::to_string(++made);
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, socketName_.data(), socketName_.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + socketName_.size());
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(listener_, 1) != 0)
        close();
}

// curl's connection, and no one else's: another program could reach the
// name, but not the connection behind it.
void WarmTls::acceptCurl()
{
    for (;;) {
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            return;
        ucred peer{};
        socklen_t size = sizeof peer;
        if (pumpEnd_ < 0 && getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
            && peer.pid == getpid()) {
            pumpEnd_ = connection;
            continue;
        }
        ::close(connection);
    }
}

void WarmTls::handshake()
{
    const int result = SSL_do_handshake(ssl_);
    if (result == 1) {
        tlsWantsWrite_ = false;
        state_ = State::Ready;
        listen();
        return;
    }
    const int error = SSL_get_error(ssl_, result);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
        tlsWantsWrite_ = error == SSL_ERROR_WANT_WRITE;
        return;
    }
    // The certificate or the server failed: the request goes as it would have, and says why.
    std::array<char, 256> reason{};
    ERR_error_string_n(ERR_get_error(), reason.data(), reason.size());
    qCInfo(lcHttp) << "the connection made ahead failed its handshake:" << reason.data();
    close();
}

void WarmTls::pump()
{
    std::array<char, chunkBytes> chunk{};
    const bool curlOn = pumpEnd_ >= 0;
    if (curlOn) {
        while (toServer_.size() < bufferBound) {
            const ssize_t got = read(pumpEnd_, chunk.data(), chunk.size());
            if (got == 0) {
                // The request is done; anything still on its way belonged to it.
                ::close(pumpEnd_);
                pumpEnd_ = -1;
                if (!toServer_.empty() || !toCurl_.empty())
                    close();
                return;
            }
            if (got < 0)
                break;
            toServer_.append(chunk.data(), static_cast<std::size_t>(got));
            wipeSecret(chunk.data(), static_cast<std::size_t>(got));
        }
    }
    tlsWantsWrite_ = false;
    while (!toServer_.empty()) {
        const int sent = SSL_write(ssl_, toServer_.data(), static_cast<int>(toServer_.size()));
        if (sent > 0) {
            dropFront(toServer_, static_cast<std::size_t>(sent));
            continue;
        }
        const int error = SSL_get_error(ssl_, sent);
        if (error == SSL_ERROR_WANT_WRITE) {
            tlsWantsWrite_ = true;
            break;
        }
        if (error == SSL_ERROR_WANT_READ)
            break;
        close();
        return;
    }
    while (!serverEnded_ && toCurl_.size() < bufferBound) {
        const int got = SSL_read(ssl_, chunk.data(), static_cast<int>(chunk.size()));
        if (got > 0) {
            toCurl_.append(chunk.data(), static_cast<std::size_t>(got));
            continue;
        }
        const int error = SSL_get_error(ssl_, got);
        if (error == SSL_ERROR_WANT_READ)
            break;
        if (error == SSL_ERROR_WANT_WRITE) {
            tlsWantsWrite_ = true;
            break;
        }
        serverEnded_ = true; // closed, or broken: curl sees the connection end
    }
    if (curlOn) {
        while (!toCurl_.empty()) {
            const ssize_t sent = send(pumpEnd_, toCurl_.data(), toCurl_.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                break;
            toCurl_.erase(0, static_cast<std::size_t>(sent));
        }
    }
    // Between requests, anything the server says or its closing ends the connection.
    if ((serverEnded_ && (toCurl_.empty() || !curlOn)) || (!curlOn && !toCurl_.empty()))
        close();
}

void WarmTls::close()
{
    if (state_ == State::Closed)
        return;
    state_ = State::Closed;
    if (ssl_) {
        SSL_free(ssl_);
        ssl_ = nullptr;
    }
    for (int* fd : {&tcp_, &listener_, &pumpEnd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    wipeSecret(toServer_);
    toServer_.clear();
    toCurl_.clear();
}

} // namespace parlivo
