#include "platform/core/CurlTransport.h"

#include "platform/api/Log.h"
#include "platform/api/SecretWipe.h"
#include "platform/core/WarmTls.h"

#include <QCoreApplication>

#include <curl/curl.h>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace parlivo {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Bounds the memory one reply can take; DeepL's replies are a few kilobytes.
constexpr std::size_t maxReplyBytes = std::size_t{32} * 1024 * 1024;

bool isSafeHeaderName(std::string_view name)
{
    return !name.empty()
        && std::all_of(name.begin(), name.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f && c != ':'; });
}

// A CR or LF in a value would let it start a header or a body of its own.
bool isSafeHeaderValue(std::string_view value)
{
    return std::all_of(
        value.begin(), value.end(), [](unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7f); });
}

std::string cancelled()
{
    return QCoreApplication::translate("CurlTransport", "Request cancelled").toStdString();
}

std::optional<std::string> problemWith(const HttpRequest& request)
{
    if (request.method != "GET" && request.method != "POST" && request.method != "DELETE")
        return QCoreApplication::translate("CurlTransport", "Unsupported request method \"%1\"")
            .arg(QString::fromStdString(request.method))
            .toStdString();
    for (const auto& [name, value] : request.headers) {
        // The message names neither: the value may be the API key.
        if (!isSafeHeaderName(name) || !isSafeHeaderValue(value))
            return QCoreApplication::translate("CurlTransport",
                "The request was not sent: a header holds a line break or another character headers cannot carry")
                .toStdString();
    }
    return std::nullopt;
}

// curl assembles each request, API key and all, in buffers of its own: every
// block it gives back is wiped first, so the key does not linger in freed
// memory after the exchange.
void freeWiped(void* block)
{
    if (!block)
        return;
    wipeSecret(block, malloc_usable_size(block));
    std::free(block);
}

void* reallocWiped(void* block, std::size_t size)
{
    if (!block)
        return std::malloc(size);
    if (size == 0) {
        freeWiped(block);
        return nullptr;
    }
    // realloc would free the old block as it was.
    void* moved = std::malloc(size);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, std::min(size, malloc_usable_size(block)));
    freeWiped(block);
    return moved;
}

char* strdupWiped(const char* text)
{
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(std::malloc(size));
    if (copy)
        std::memcpy(copy, text, size);
    return copy;
}

void initCurlOnce()
{
    static const CURLcode result
        = curl_global_init_mem(CURL_GLOBAL_DEFAULT, std::malloc, freeWiped, reallocWiped, strdupWiped, std::calloc);
    if (result != CURLE_OK)
        throw std::bad_alloc();
}

HttpResponse failure(std::string message, TransportFailure kind = TransportFailure::Other)
{
    HttpResponse response;
    response.transportError = std::move(message);
    response.failure = kind;
    return response;
}

// What went wrong below HTTP, as far as a person can act on it.
TransportFailure failureOf(CURLcode result, CURL* easy)
{
    if (result == CURLE_COULDNT_RESOLVE_HOST)
        return TransportFailure::HostNotFound;
    if (result != CURLE_COULDNT_CONNECT)
        return TransportFailure::Other;
    long error = 0;
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &error);
    if (error == ECONNREFUSED)
        return TransportFailure::ConnectionRefused;
    if (error == ENETUNREACH || error == EHOSTUNREACH)
        return TransportFailure::NoRoute;
    return TransportFailure::Other;
}

using RequestId = std::uint64_t;

struct Pending {
    RequestId id;
    HttpRequest request;
    HttpTransport::Completion completion;
};

} // namespace

// What other threads hand the worker: new requests, cancellations and the
// order to stop. The worker's curl handle is woken for each while it runs.
class CurlTransport::Inbox {
public:
    explicit Inbox(CURLM* multi)
        : multi_(multi)
    {
    }

    RequestId add(HttpRequest request, Completion completion)
    {
        std::lock_guard lock(mutex_);
        const RequestId id = ++lastId_;
        incoming_.push_back({id, std::move(request), std::move(completion)});
        wake();
        return id;
    }

    void cancel(RequestId id)
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
        wake();
    }

    void warmUp(std::string host)
    {
        std::lock_guard lock(mutex_);
        warmUps_.push_back(std::move(host));
        wake();
    }

    void stop()
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake();
        multi_ = nullptr;
    }

    struct Work {
        std::vector<Pending> incoming;
        std::vector<RequestId> cancelled;
        std::vector<std::string> warmUps;
        bool stopping = false;
    };
    Work take()
    {
        std::lock_guard lock(mutex_);
        Work work;
        work.incoming.swap(incoming_);
        work.cancelled.swap(cancelled_);
        work.warmUps.swap(warmUps_);
        work.stopping = stopping_;
        return work;
    }

private:
    // Under mutex_: once stopping, the handle may be gone.
    void wake()
    {
        if (multi_)
            curl_multi_wakeup(multi_);
    }

    std::mutex mutex_;
    CURLM* multi_; // guarded by mutex_
    RequestId lastId_ = 0; // guarded by mutex_
    std::vector<Pending> incoming_; // guarded by mutex_
    std::vector<RequestId> cancelled_; // guarded by mutex_
    std::vector<std::string> warmUps_; // guarded by mutex_
    bool stopping_ = false; // guarded by mutex_
};

class CurlTransport::Worker {
public:
    Worker(CURLM* multi, Inbox& inbox, std::string caFile)
        : inbox_(inbox)
        , caFile_(std::move(caFile))
        , multi_(multi)
    {
    }

    ~Worker() { curl_multi_cleanup(multi_); }

    void run()
    {
        // A server gone while the pump writes to it must not end the program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        for (;;) {
            Inbox::Work work = inbox_.take();
            if (work.stopping) {
                cancelAll(std::move(work.incoming));
                return;
            }
            for (const std::string& host : work.warmUps)
                startWarmUp(host);
            for (auto& pending : work.incoming)
                start(std::move(pending));
            for (const RequestId id : work.cancelled)
                cancel(id);

            int running = 0;
            curl_multi_perform(multi_, &running);
            finishCompleted();
            expireIdle();
            pumpWarm();
            std::vector<curl_waitfd> extra = warmWaits();
            curl_multi_poll(multi_, extra.data(), static_cast<unsigned>(extra.size()), pollTimeout(), nullptr);
            pumpWarm();
        }
    }

private:
    struct Transfer {
        RequestId id = 0;
        std::shared_ptr<WarmTls> warm; // the connection made ahead it goes over, if any
        std::string plainUrl; // its URL to curl then
        HttpRequest request; // owns the body curl sends from
        Completion completion;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        std::string body;
        bool tooLarge = false;
        Clock::time_point startedAt;
        Clock::time_point lastMoved;
        curl_off_t downloaded = 0;
        curl_off_t uploaded = 0;

        ~Transfer()
        {
            curl_easy_cleanup(easy);
            // A header may carry the API key: no copy of it outlives the exchange.
            for (curl_slist* header = headers; header; header = header->next)
                wipeSecret(header->data, std::strlen(header->data));
            curl_slist_free_all(headers);
            for (auto& header : request.headers)
                wipeSecret(header.second);
        }
    };

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* context)
    {
        auto& transfer = *static_cast<Transfer*>(context);
        const std::size_t bytes = size * count;
        transfer.lastMoved = Clock::now();
        if (transfer.body.size() + bytes > maxReplyBytes) {
            transfer.tooLarge = true;
            return 0; // curl stops the transfer with a write error
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    // Header lines are not counted as download progress, yet they are bytes moving.
    static std::size_t onHeader(char*, std::size_t size, std::size_t count, void* context)
    {
        static_cast<Transfer*>(context)->lastMoved = Clock::now();
        return size * count;
    }

    static int onProgress(void* context, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
    {
        auto& transfer = *static_cast<Transfer*>(context);
        if (downloaded != transfer.downloaded || uploaded != transfer.uploaded) {
            transfer.downloaded = downloaded;
            transfer.uploaded = uploaded;
            transfer.lastMoved = Clock::now();
        }
        return 0;
    }

    void start(Pending pending, bool mayGoWarm = true)
    {
        if (auto problem = problemWith(pending.request)) {
            pending.completion(failure(std::move(*problem)));
            return;
        }
        // A connection on its way to the host is worth the wait: a second
        // one would cost as much.
        if (mayGoWarm && warmOnItsWay(pending.request.url)) {
            parked_.push_back(std::move(pending));
            return;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->id = pending.id;
        transfer->request = std::move(pending.request);
        if (mayGoWarm)
            transfer->warm = warmFor(transfer->request.url);
        transfer->completion = std::move(pending.completion);
        transfer->easy = curl_easy_init();
        if (!transfer->easy)
            throw std::bad_alloc();
        configure(*transfer);
        transfer->startedAt = transfer->lastMoved = Clock::now();
        curl_multi_add_handle(multi_, transfer->easy);
        active_.push_back(std::move(transfer));
    }

    void configure(Transfer& transfer)
    {
        CURL* easy = transfer.easy;
        const HttpRequest& request = transfer.request;
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        if (transfer.warm) {
            // Plain HTTP to this process's own socket, never onto the network.
            transfer.plainUrl = "http://" + withPort(authorityOf(request.url))
                + request.url.substr(std::string_view("https://").size() + authorityOf(request.url).size());
            curl_easy_setopt(easy, CURLOPT_URL, transfer.plainUrl.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
            curl_easy_setopt(easy, CURLOPT_ABSTRACT_UNIX_SOCKET, transfer.warm->socketName().c_str());
            curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        }
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Lets a time-out during name resolution return without waiting for the resolver.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caFile_.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        }
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Worker::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);

        for (const auto& [name, value] : request.headers) {
            // "Name:" would remove a header of curl's own; "Name;" sends it empty.
            std::string line = name;
            line += value.empty() ? ";" : ": ";
            line += value;
            curl_slist* extended = curl_slist_append(transfer.headers, line.c_str());
            wipeSecret(line);
            if (!extended)
                throw std::bad_alloc();
            transfer.headers = extended;
        }
        // As HTTPS would name the host: without its default port.
        if (transfer.warm && authorityOf(request.url).find(':') == std::string::npos) {
            const std::string host = "Host: " + authorityOf(request.url);
            curl_slist* extended = curl_slist_append(transfer.headers, host.c_str());
            if (!extended)
                throw std::bad_alloc();
            transfer.headers = extended;
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);

        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        } else if (request.method == "DELETE") {
            // One of the three names above, never text from outside.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
        }
    }

    void finishCompleted()
    {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            if (finishWarmUp(message->easy_handle, message->data.result))
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            const CURLcode result = message->data.result;
            // The connection made ahead closed before a byte of the reply: the
            // request goes again as it would have without it.
            if (result != CURLE_OK && transfer->warm && transfer->downloaded == 0 && transfer->body.empty()) {
                retryCold(*transfer);
                continue;
            }
            HttpResponse response;
            if (result == CURLE_OK) {
                curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
                response.body = std::move(transfer->body);
            } else if (transfer->tooLarge) {
                response = failure(QCoreApplication::translate(
                    "CurlTransport", "The reply was larger than %1 MB and was not read to the end")
                                       .arg(maxReplyBytes / (std::size_t{1024} * 1024))
                                       .toStdString());
            } else {
                response = failure(transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result),
                    failureOf(result, transfer->easy));
            }
            finish(*transfer, std::move(response));
        }
    }

    static std::string authorityOf(const std::string& url)
    {
        constexpr std::string_view scheme = "https://";
        if (url.rfind(scheme, 0) != 0)
            return {};
        const std::size_t end = url.find('/', scheme.size());
        return url.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size());
    }

    static std::string withPort(const std::string& authority)
    {
        return authority.find(':') == std::string::npos ? authority + ":443" : authority;
    }

    // The connection made ahead for this URL's host when no request is on it.
    std::shared_ptr<WarmTls> warmFor(const std::string& url) const
    {
        const auto found = warm_.find(authorityOf(url));
        if (found == warm_.end())
            return nullptr;
        const std::shared_ptr<WarmTls>& warm = found->second;
        // curl lets go of its side when a request ends: that must be seen first.
        warm->advance();
        const bool busy
            = std::any_of(active_.begin(), active_.end(), [&](const auto& transfer) { return transfer->warm == warm; });
        return warm->ready() && !busy ? warm : nullptr;
    }

    // Name and TCP through curl, as every request's, then TLS of our own.
    void startWarmUp(const std::string& host)
    {
        if (host.empty() || host.find_first_of("/@ ") != std::string::npos)
            return;
        if (const auto found = warm_.find(host); found != warm_.end() && !found->second->closed())
            return;
        if (std::any_of(connecting_.begin(), connecting_.end(), [&](const auto& c) { return c.second == host; }))
            return;
        if (!tlsContext_)
            tlsContext_ = WarmTls::makeContext(caFile_);
        CURL* easy = curl_easy_init();
        if (!tlsContext_ || !easy) {
            curl_easy_cleanup(easy);
            return;
        }
        const std::string url = "http://" + withPort(host) + "/";
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
        curl_multi_add_handle(multi_, easy);
        connecting_.emplace_back(easy, host);
    }

    // Whether `easy` was a warm-up's; its TCP connection then becomes the
    // start of a TLS one. A warm-up that failed leaves the request to find out.
    bool finishWarmUp(CURL* easy, CURLcode result)
    {
        const auto found
            = std::find_if(connecting_.begin(), connecting_.end(), [&](const auto& c) { return c.first == easy; });
        if (found == connecting_.end())
            return false;
        const std::string host = found->second;
        connecting_.erase(found);
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (result == CURLE_OK)
            curl_easy_getinfo(easy, CURLINFO_ACTIVESOCKET, &socket);
        // Our own copy of the descriptor outlives curl's.
        const int tcp = socket == CURL_SOCKET_BAD ? -1 : fcntl(socket, F_DUPFD_CLOEXEC, 0);
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        if (tcp < 0) {
            qCDebug(lcHttp) << "no connection made ahead:" << curl_easy_strerror(result);
            return true;
        }
        const std::size_t colon = host.rfind(':');
        const std::string name = colon == std::string::npos ? host : host.substr(0, colon);
        warm_[host] = std::make_shared<WarmTls>(tlsContext_, tcp, name);
        return true;
    }

    bool warmOnItsWay(const std::string& url) const
    {
        const std::string host = authorityOf(url);
        const auto found = warm_.find(host);
        return (found != warm_.end() && found->second->handshaking())
            || std::any_of(connecting_.begin(), connecting_.end(), [&](const auto& c) { return c.second == host; });
    }

    void pumpWarm()
    {
        for (auto it = warm_.begin(); it != warm_.end();) {
            it->second->advance();
            it = it->second->closed() ? warm_.erase(it) : std::next(it);
        }
        // Requests that waited for a connection made ahead go once it is there or gone.
        std::vector<Pending> waiting;
        waiting.swap(parked_);
        for (auto& pending : waiting)
            start(std::move(pending));
    }

    std::vector<curl_waitfd> warmWaits() const
    {
        std::vector<pollfd> fds;
        for (const auto& [host, warm] : warm_)
            warm->wantedEvents(fds);
        std::vector<curl_waitfd> waits;
        for (const pollfd& fd : fds) {
            short events = 0;
            if (fd.events & POLLIN)
                events |= CURL_WAIT_POLLIN;
            if (fd.events & POLLOUT)
                events |= CURL_WAIT_POLLOUT;
            waits.push_back({fd.fd, events, 0});
        }
        return waits;
    }

    void retryCold(Transfer& transfer)
    {
        transfer.warm->abandon();
        curl_multi_remove_handle(multi_, transfer.easy);
        const auto found = std::find_if(
            active_.begin(), active_.end(), [&](const auto& candidate) { return candidate.get() == &transfer; });
        std::unique_ptr<Transfer> owned = std::move(*found);
        active_.erase(found);
        Pending again{owned->id, std::move(owned->request), std::move(owned->completion)};
        owned.reset();
        start(std::move(again), false);
    }

    void cancel(RequestId id)
    {
        const auto found
            = std::find_if(active_.begin(), active_.end(), [&](const auto& transfer) { return transfer->id == id; });
        // Done already: its completion has run.
        if (found != active_.end())
            finish(**found, failure(cancelled(), TransportFailure::Cancelled));
        const auto waiting
            = std::find_if(parked_.begin(), parked_.end(), [&](const Pending& pending) { return pending.id == id; });
        if (waiting != parked_.end()) {
            Pending pending = std::move(*waiting);
            parked_.erase(waiting);
            for (auto& header : pending.request.headers)
                wipeSecret(header.second);
            pending.completion(failure(cancelled(), TransportFailure::Cancelled));
        }
    }

    static Clock::time_point idleEnd(const Transfer& transfer)
    {
        return transfer.lastMoved + transfer.request.idleTimeout;
    }
    static Clock::time_point deadline(const Transfer& transfer)
    {
        return transfer.startedAt + transfer.request.deadline;
    }

    void expireIdle()
    {
        const auto now = Clock::now();
        std::vector<Transfer*> expired;
        for (const auto& transfer : active_) {
            if (now >= idleEnd(*transfer) || now >= deadline(*transfer))
                expired.push_back(transfer.get());
        }
        for (Transfer* transfer : expired) {
            if (now >= idleEnd(*transfer)) {
                const auto idle = std::chrono::duration_cast<milliseconds>(now - transfer->lastMoved);
                finish(*transfer,
                    failure(QCoreApplication::translate("CurlTransport",
                                "Operation timed out: no data moved for %1 milliseconds, %2 bytes received")
                                .arg(idle.count())
                                .arg(transfer->body.size())
                                .toStdString(),
                        TransportFailure::IdleTimeOut));
            } else {
                const auto took = std::chrono::duration_cast<milliseconds>(now - transfer->startedAt);
                finish(*transfer,
                    failure(QCoreApplication::translate("CurlTransport",
                                "Operation timed out: not done after %1 milliseconds, %2 bytes received")
                                .arg(took.count())
                                .arg(transfer->body.size())
                                .toStdString(),
                        TransportFailure::Deadline));
            }
        }
    }

    int pollTimeout() const
    {
        // With nothing running, only a new request (which wakes the poll) brings work.
        auto wait = milliseconds(INT_MAX);
        const auto now = Clock::now();
        for (const auto& transfer : active_) {
            const auto end = std::min(idleEnd(*transfer), deadline(*transfer));
            wait = std::min(wait, std::chrono::ceil<milliseconds>(end - now));
        }
        // A handshake's own bound is looked at now and then.
        const bool handshaking
            = std::any_of(warm_.begin(), warm_.end(), [](const auto& warm) { return warm.second->handshaking(); });
        if (!parked_.empty() || handshaking)
            wait = std::min(wait, milliseconds(100));
        return static_cast<int>(std::max(wait, milliseconds(0)).count());
    }

    // Takes the transfer out of curl and off the list before its completion
    // runs, so a completion that sends a new request finds a consistent state.
    void finish(Transfer& transfer, HttpResponse response)
    {
        if (transfer.warm && response.transportError)
            transfer.warm->abandon();
        curl_multi_remove_handle(multi_, transfer.easy);
        const auto found = std::find_if(
            active_.begin(), active_.end(), [&](const auto& candidate) { return candidate.get() == &transfer; });
        std::unique_ptr<Transfer> owned = std::move(*found);
        active_.erase(found);
        Completion completion = std::move(owned->completion);
        owned.reset();
        completion(std::move(response));
    }

    // A cancelled request's completion may send another one; that one is
    // cancelled too, so every completion still runs exactly once.
    void cancelAll(std::vector<Pending> notStarted)
    {
        std::move(parked_.begin(), parked_.end(), std::back_inserter(notStarted));
        parked_.clear();
        while (!active_.empty())
            finish(*active_.front(), failure(cancelled(), TransportFailure::Cancelled));
        for (;;) {
            Inbox::Work late = inbox_.take();
            std::move(late.incoming.begin(), late.incoming.end(), std::back_inserter(notStarted));
            if (notStarted.empty())
                return;
            for (auto& pending : notStarted)
                pending.completion(failure(cancelled(), TransportFailure::Cancelled));
            notStarted.clear();
        }
    }

    Inbox& inbox_;
    const std::string caFile_;
    std::shared_ptr<SSL_CTX> tlsContext_; // made at the first warm-up
    std::vector<std::pair<CURL*, std::string>> connecting_; // warm-ups up to TCP, and their hosts
    std::map<std::string, std::shared_ptr<WarmTls>> warm_; // by host, as requests name it
    std::vector<Pending> parked_; // requests waiting for the connection made ahead
    CURLM* const multi_;
    std::vector<std::unique_ptr<Transfer>> active_;
};

CurlTransport::CurlTransport(const Config& config)
{
    initCurlOnce();
    CURLM* multi = curl_multi_init();
    if (!multi)
        throw std::bad_alloc();
    inbox_ = std::make_shared<Inbox>(multi);
    worker_ = std::make_unique<Worker>(multi, *inbox_, config.extraCaFile);
    thread_ = std::thread([this] { worker_->run(); });
}

void CurlTransport::warmUp(const std::string& host)
{
    inbox_->warmUp(host);
}

CurlTransport::~CurlTransport()
{
    inbox_->stop();
    thread_.join();
}

void CurlTransport::send(HttpRequest request, Completion completion)
{
    std::shared_ptr<HttpCancellation> cancellation = request.cancellation;
    const RequestId id = inbox_->add(std::move(request), std::move(completion));
    if (cancellation) {
        cancellation->whenCancelled([inbox = std::weak_ptr(inbox_), id] {
            if (auto alive = inbox.lock())
                alive->cancel(id);
        });
    }
}

} // namespace parlivo
