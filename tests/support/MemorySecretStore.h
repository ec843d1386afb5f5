#pragma once

#include "platform/api/MainQueue.h"
#include "platform/api/SecretStore.h"
#include "platform/api/Services.h"

#include <map>
#include <set>
#include <utility>

namespace parlivo::test {

// Secret items held in memory, found by attributes like the real store. Each
// operation can be made to fail, or the store locked, so tests can see what a
// locked or silent keyring does to the callers. Submitted jobs run later on the
// installed main queue, as the real store's run later on its worker.
class MemorySecretStore final : public SecretStore {
public:
    Lookup find(const std::string& service, const std::optional<std::string>& account, Deadline) override
    {
        ++findCalls;
        if (failFind || failFindFor.count(service))
            return {Status::Failure, {}};
        for (const auto& [attributes, data] : items) {
            if (attributes.first == service && (!account || attributes.second == *account))
                return {locked ? Status::Locked : Status::Success, locked ? std::string() : data};
        }
        return {Status::NotFound, {}};
    }

    Status contains(const std::string& service, const std::optional<std::string>& account, Deadline) override
    {
        ++containsCalls;
        if (failFind || failFindFor.count(service))
            return Status::Failure;
        for (const auto& attributes : items) {
            if (attributes.first.first == service && (!account || attributes.first.second == *account))
                return locked ? Status::Locked : Status::Success;
        }
        return Status::NotFound;
    }

    Status store(const std::string& service, const std::string& account, const std::string& label,
        const std::string& data, Deadline) override
    {
        labels[{service, account}] = label;
        ++storeCalls;
        if (failStore)
            return Status::Failure;
        if (locked)
            return Status::Locked;
        items[{service, account}] = data;
        return Status::Success;
    }

    Status remove(const std::string& service, const std::string& account, Deadline) override
    {
        ++removeCalls;
        if (failRemove)
            return Status::Failure;
        if (locked && items.count({service, account}))
            return Status::Locked;
        return items.erase({service, account}) ? Status::Success : Status::NotFound;
    }

    void requestUnlock(const std::string& service, const std::optional<std::string>&) override
    {
        unlockRequests.insert(service);
    }

    void submit(std::function<void()> job) override
    {
        ++submitted;
        services().mainQueue->async(std::move(job));
    }

    // (service, account) -> bytes; std::map keeps "first match" deterministic.
    std::map<std::pair<std::string, std::string>, std::string> items;
    std::map<std::pair<std::string, std::string>, std::string> labels; // of the last write of each item
    bool failFind = false;
    std::set<std::string> failFindFor; // services whose lookups fail, as a timed-out one does
    bool failStore = false;
    bool failRemove = false;
    bool locked = false; // every item is there but unreadable
    int findCalls = 0; // reads that hand out the secret
    int containsCalls = 0;
    int storeCalls = 0;
    int removeCalls = 0;
    int submitted = 0;
    std::set<std::string> unlockRequests; // services whose unlock was asked for
};

} // namespace parlivo::test
