#pragma once

#include "platform/UserDefaults.h"

#include <map>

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
    void setObject(std::string_view key, Value value) override { values_[std::string(key)] = std::move(value); }
    void removeObject(std::string_view key) override { values_.erase(std::string(key)); }

    bool contains(std::string_view key) const { return values_.count(std::string(key)) != 0; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace parlivo::test
