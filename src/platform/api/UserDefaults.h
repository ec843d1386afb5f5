#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace parlivo {

// The per-user settings store. Values keep their type where the backing store
// can; the typed readers convert the way the original store does (a number read
// as a string gives its decimal text, a numeric string read as a number parses).
class UserDefaults {
public:
    using Value = std::variant<bool, std::int64_t, std::string>;

    virtual ~UserDefaults() = default;

    // The raw value under `key`, or nothing when the key is absent.
    virtual std::optional<Value> object(std::string_view key) const = 0;
    virtual void setObject(std::string_view key, Value value) = 0;
    virtual void removeObject(std::string_view key) = 0;

    // Why the last write or removal did not reach the backing store (a full
    // disk, a file that cannot be written), in the user's language; nothing
    // when it did. After a failure the store holds, and reads back, what it
    // held before.
    virtual std::optional<std::string> lastWriteFailure() const = 0;

    // A string, or nothing when the key is absent or holds a boolean.
    std::optional<std::string> stringForKey(std::string_view key) const;
    // A whole number, or nothing when absent or not convertible.
    std::optional<std::int64_t> integerForKey(std::string_view key) const;
    // A boolean, or nothing when absent or not convertible.
    std::optional<bool> boolForKey(std::string_view key) const;

    void setString(std::string_view key, std::string value) { setObject(key, std::move(value)); }
    void setInteger(std::string_view key, std::int64_t value) { setObject(key, value); }
    void setBool(std::string_view key, bool value) { setObject(key, value); }
};

} // namespace parlivo
