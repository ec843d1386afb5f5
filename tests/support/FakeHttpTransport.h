#pragma once

#include "platform/api/HttpTransport.h"

#include <mutex>
#include <thread>
#include <vector>

namespace parlivo::test {

// Records every request and answers only when the test says so. Like the real
// transport, the completion runs on a thread of its own, never the caller's.
class FakeHttpTransport final : public HttpTransport {
public:
    void send(HttpRequest request, Completion completion) override
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({std::move(request), std::move(completion)});
        requests.push_back(pending_.back().request);
    }

    void warmUp(const std::string& host) override
    {
        std::lock_guard lock(mutex_);
        warmedUp.push_back(host);
    }

    std::size_t pendingCount() const
    {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

    // Answers the oldest unanswered request on a worker thread and waits until
    // its completion has returned.
    void respond(HttpResponse response)
    {
        Completion completion;
        {
            std::lock_guard lock(mutex_);
            completion = std::move(pending_.front().completion);
            pending_.erase(pending_.begin());
        }
        std::thread worker([&] { completion(std::move(response)); });
        worker.join();
    }

    std::vector<HttpRequest> requests; // every request sent, in order
    std::vector<std::string> warmedUp; // every host warmed up, in order

private:
    struct Pending {
        HttpRequest request;
        Completion completion;
    };
    mutable std::mutex mutex_;
    std::vector<Pending> pending_;
};

} // namespace parlivo::test
