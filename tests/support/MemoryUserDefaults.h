#pragma once

#include "platform/api/UserDefaults.h"

#include <map>
#include <optional>
#include <string>

namespace parlivo::test {

// User defaults held in memory, with the types they were written with.
class MemoryUserDefaults final : public UserDefaults {
public:
    std::optional<Value> object(std::string_view key) const override
    {
        auto found = values_.find(std::string(key));
        if (found == values_.end())
            return std::nullopt;
        return found->second;
    }
    // While `failWrites` holds a reason, writes and removals fail with it and change nothing, as on a full disk.
    void setObject(std::string_view key, Value value) override
    {
        failure_ = failWrites;
        if (!failWrites)
            values_[std::string(key)] = std::move(value);
    }
    void removeObject(std::string_view key) override
    {
        failure_ = failWrites;
        if (!failWrites)
            values_.erase(std::string(key));
    }
    std::optional<std::string> lastWriteFailure() const override { return failure_; }

    std::optional<std::string> failWrites;

    bool contains(std::string_view key) const { return values_.count(std::string(key)) != 0; }

private:
    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::string> failure_;
};

} // namespace parlivo::test
