#pragma once

#include "platform/SecretStore.h"

#include <map>
#include <set>
#include <utility>

namespace parlivo::test {

// Secret items held in memory, found by attributes like the real store. Each
// operation can be made to fail, so tests can see what a locked or missing
// keyring does to the callers.
class MemorySecretStore final : public SecretStore {
public:
    Lookup find(const std::string& service, const std::optional<std::string>& account) override
    {
        ++findCalls;
        if (failFind || failFindFor.count(service))
            return {Status::Failure, {}};
        for (const auto& [attributes, data] : items) {
            if (attributes.first == service && (!account || attributes.second == *account))
                return {Status::Success, data};
        }
        return {Status::NotFound, {}};
    }

    Status store(const std::string& service, const std::string& account, const std::string& data) override
    {
        ++storeCalls;
        if (failStore)
            return Status::Failure;
        items[{service, account}] = data;
        return Status::Success;
    }

    Status remove(const std::string& service, const std::string& account) override
    {
        ++removeCalls;
        if (failRemove)
            return Status::Failure;
        return items.erase({service, account}) ? Status::Success : Status::NotFound;
    }

    // (service, account) -> bytes; std::map keeps "first match" deterministic.
    std::map<std::pair<std::string, std::string>, std::string> items;
    bool failFind = false;
    std::set<std::string> failFindFor; // services whose lookups fail, as a timed-out one does
    bool failStore = false;
    bool failRemove = false;
    int findCalls = 0;
    int storeCalls = 0;
    int removeCalls = 0;
};

} // namespace parlivo::test
