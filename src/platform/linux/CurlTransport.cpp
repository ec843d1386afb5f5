#include "platform/linux/CurlTransport.h"

#include "platform/SecretWipe.h"

#include <QCoreApplication>

#include <curl/curl.h>
#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <optional>
#include <string_view>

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
    if (request.method != "GET" && request.method != "POST")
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

HttpResponse failure(std::string message)
{
    HttpResponse response;
    response.transportError = std::move(message);
    return response;
}

} // namespace

class CurlTransport::Worker {
public:
    Worker(CurlTransport& owner, std::string caFile)
        : owner_(owner)
        , caFile_(std::move(caFile))
        , multi_(curl_multi_init())
    {
        if (!multi_)
            throw std::bad_alloc();
    }

    ~Worker() { curl_multi_cleanup(multi_); }

    void wakeUp() { curl_multi_wakeup(multi_); }

    void run()
    {
        for (;;) {
            std::vector<Pending> incoming;
            bool stopping;
            {
                std::lock_guard lock(owner_.mutex_);
                incoming.swap(owner_.incoming_);
                stopping = owner_.stopping_;
            }
            if (stopping) {
                cancelAll(std::move(incoming));
                return;
            }
            for (auto& pending : incoming)
                start(std::move(pending));

            int running = 0;
            curl_multi_perform(multi_, &running);
            finishCompleted();
            expireIdle();
            curl_multi_poll(multi_, nullptr, 0, pollTimeout(), nullptr);
        }
    }

private:
    struct Transfer {
        HttpRequest request; // owns the body curl sends from
        Completion completion;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        std::string body;
        bool tooLarge = false;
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

    void start(Pending pending)
    {
        if (auto problem = problemWith(pending.request)) {
            pending.completion(failure(std::move(*problem)));
            return;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(pending.request);
        transfer->completion = std::move(pending.completion);
        transfer->easy = curl_easy_init();
        if (!transfer->easy)
            throw std::bad_alloc();
        configure(*transfer);
        transfer->lastMoved = Clock::now();
        curl_multi_add_handle(multi_, transfer->easy);
        active_.push_back(std::move(transfer));
    }

    void configure(Transfer& transfer)
    {
        CURL* easy = transfer.easy;
        const HttpRequest& request = transfer.request;
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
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
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);

        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    void finishCompleted()
    {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            const CURLcode result = message->data.result;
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
                response = failure(transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result));
            }
            finish(*transfer, std::move(response));
        }
    }

    void expireIdle()
    {
        const auto now = Clock::now();
        std::vector<Transfer*> expired;
        for (const auto& transfer : active_) {
            if (now - transfer->lastMoved >= transfer->request.idleTimeout)
                expired.push_back(transfer.get());
        }
        for (Transfer* transfer : expired) {
            const auto idle = std::chrono::duration_cast<milliseconds>(now - transfer->lastMoved);
            finish(*transfer,
                failure(QCoreApplication::translate(
                    "CurlTransport", "Operation timed out: no data moved for %1 milliseconds, %2 bytes received")
                            .arg(idle.count())
                            .arg(transfer->body.size())
                            .toStdString()));
        }
    }

    int pollTimeout() const
    {
        // With nothing running, only a new request (which wakes the poll) brings work.
        auto wait = milliseconds(INT_MAX);
        const auto now = Clock::now();
        for (const auto& transfer : active_) {
            const auto deadline = transfer->lastMoved + transfer->request.idleTimeout;
            wait = std::min(wait, std::chrono::ceil<milliseconds>(deadline - now));
        }
        return static_cast<int>(std::max(wait, milliseconds(0)).count());
    }

    // Takes the transfer out of curl and off the list before its completion
    // runs, so a completion that sends a new request finds a consistent state.
    void finish(Transfer& transfer, HttpResponse response)
    {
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
        while (!active_.empty())
            finish(*active_.front(), failure(cancelled()));
        for (;;) {
            {
                std::lock_guard lock(owner_.mutex_);
                std::move(owner_.incoming_.begin(), owner_.incoming_.end(), std::back_inserter(notStarted));
                owner_.incoming_.clear();
            }
            if (notStarted.empty())
                return;
            for (auto& pending : notStarted)
                pending.completion(failure(cancelled()));
            notStarted.clear();
        }
    }

    CurlTransport& owner_;
    const std::string caFile_;
    CURLM* const multi_;
    std::vector<std::unique_ptr<Transfer>> active_;
};

CurlTransport::CurlTransport(const Config& config)
{
    initCurlOnce();
    worker_ = std::make_unique<Worker>(*this, config.extraCaFile);
    thread_ = std::thread([this] { worker_->run(); });
}

CurlTransport::~CurlTransport()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    worker_->wakeUp();
    thread_.join();
}

void CurlTransport::send(HttpRequest request, Completion completion)
{
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back({std::move(request), std::move(completion)});
    }
    worker_->wakeUp();
}

} // namespace parlivo
