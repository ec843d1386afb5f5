#pragma once

#include <optional>
#include <string>

namespace parlivo {

// The per-user store of secrets, addressed by service and account, the way
// generic-password items are. Secrets are raw bytes: they may hold anything,
// including invalid UTF-8, and come back unchanged.
class SecretStore {
public:
    enum class Status { Success, NotFound, Failure };

    struct Lookup {
        Status status = Status::NotFound;
        std::string data; // the item's bytes; meaningful only on Success
    };

    virtual ~SecretStore() = default;

    // The first item with this service and, when given, this account.
    // NotFound when none matches; Failure when the store could not be asked.
    virtual Lookup find(const std::string& service, const std::optional<std::string>& account) = 0;

    // Writes the item with exactly these attributes, replacing an existing one
    // in place, so a failed write leaves the previous item as it was.
    virtual Status store(const std::string& service, const std::string& account, const std::string& data) = 0;

    // Removes the items with exactly these attributes. NotFound when there was none.
    virtual Status remove(const std::string& service, const std::string& account) = 0;
};

} // namespace parlivo
