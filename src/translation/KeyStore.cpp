#include "translation/KeyStore.h"

#include "platform/SecretStore.h"
#include "platform/Services.h"
#include "translation/Whitespace.h"

#include <unicode/ustring.h>

#include <cstdint>

namespace parlivo {

namespace {

constexpr const char* keychainService = "com.tavrinor.Parlivo.deepl";
constexpr const char* keychainAccount = "default";
constexpr const char* legacyService = "deepl-translate";

bool isValidUtf8(const std::string& bytes)
{
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return false;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // Preflight only: counts UTF-16 units and stops at the first malformed byte.
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    return status != U_INVALID_CHAR_FOUND && status != U_ILLEGAL_ARGUMENT_ERROR;
}

std::optional<std::string> migrateLegacyKey()
{
    auto legacy = services().secretStore->find(legacyService, std::nullopt);
    if (legacy.status != SecretStore::Status::Success || !isValidUtf8(legacy.data))
        return std::nullopt;
    std::string key = trimmedWhitespaceAndNewlines(legacy.data);
    if (key.empty())
        return std::nullopt;
    // Not stored means the next read simply migrates again.
    saveDeepLKey(key);
    return key;
}

} // namespace

std::optional<std::string> readDeepLKey()
{
    auto current = services().secretStore->find(keychainService, keychainAccount);
    if (current.status == SecretStore::Status::Success) {
        // An unreadable current key is not silently swapped for the legacy one.
        if (!isValidUtf8(current.data))
            return std::nullopt;
        return std::move(current.data);
    }
    // Only a store that really has no current item may take over the legacy
    // key: after a lookup that failed (timed out, locked) the current key may
    // well exist, and the legacy key must not be written over it.
    if (current.status == SecretStore::Status::Failure)
        return std::nullopt;
    return migrateLegacyKey();
}

bool saveDeepLKey(const std::string& key)
{
    auto& store = *services().secretStore;
    if (key.empty())
        return store.remove(keychainService, keychainAccount) != SecretStore::Status::Failure;
    // Written over the old item in place, so a failed write leaves the old key.
    return store.store(keychainService, keychainAccount, key) == SecretStore::Status::Success;
}

} // namespace parlivo
