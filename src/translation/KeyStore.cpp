#include "translation/KeyStore.h"

#include "platform/api/MainQueue.h"
#include "platform/api/SecretStore.h"
#include "platform/api/SecretWipe.h"
#include "platform/api/Services.h"
#include "translation/Whitespace.h"

#include <unicode/ustring.h>

#include <cstdint>

namespace parlivo {

namespace {

constexpr const char* keychainService = "com.tavrinor.Parlivo.deepl";
// What a keyring browser (Seahorse, KWalletManager) shows for the item.
constexpr const char* keyringLabel = "Parlivo DeepL key";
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

StoredKey fromStatus(SecretStore::Status status)
{
    switch (status) {
    case SecretStore::Status::Locked:
        return {StoredKey::State::Locked, {}};
    case SecretStore::Status::Failure:
        return {StoredKey::State::NoAnswer, {}};
    case SecretStore::Status::Success:
    case SecretStore::Status::NotFound:
        break;
    }
    return {StoredKey::State::Absent, {}};
}

StoredKey migrateLegacyKey(SecretStore& store, SecretStore::Deadline deadline)
{
    auto legacy = store.find(legacyService, std::nullopt, deadline);
    if (legacy.status != SecretStore::Status::Success)
        return fromStatus(legacy.status);
    if (!isValidUtf8(legacy.data))
        return {};
    std::string key = trimmedWhitespaceAndNewlines(legacy.data);
    if (key.empty())
        return {};
    // Not stored means the next read simply migrates again.
    saveDeepLKey(store, key, deadline);
    return {StoredKey::State::Found, std::move(key)};
}

KeySaveResult saveResultOf(SecretStore::Status status)
{
    switch (status) {
    case SecretStore::Status::Success:
    case SecretStore::Status::NotFound:
        return KeySaveResult::Saved;
    case SecretStore::Status::Locked:
        return KeySaveResult::Locked;
    case SecretStore::Status::Failure:
        break;
    }
    return KeySaveResult::Failed;
}

} // namespace

HeldKey holdKey(StoredKey stored)
{
    std::shared_ptr<StoredKey> held(new StoredKey(std::move(stored)), [](StoredKey* key) {
        wipeSecret(key->key);
        delete key;
    });
    return held;
}

StoredKey lookUpDeepLKey(SecretStore& store, SecretStore::Deadline deadline)
{
    auto current = store.find(keychainService, keychainAccount, deadline);
    if (current.status == SecretStore::Status::Success) {
        // An unreadable current key is not silently swapped for the legacy one.
        if (!isValidUtf8(current.data))
            return {};
        return {StoredKey::State::Found, std::move(current.data)};
    }
    // Only a store that really has no current item may take over the legacy
    // key: after a lookup that failed (timed out, locked) the current key may
    // well exist, and the legacy key must not be written over it.
    if (current.status != SecretStore::Status::NotFound)
        return fromStatus(current.status);
    return migrateLegacyKey(store, deadline);
}

StoredKey::State deepLKeyPresence(SecretStore& store, SecretStore::Deadline deadline)
{
    SecretStore::Status status = store.contains(keychainService, keychainAccount, deadline);
    // As in the read: only a store that has no current item may offer the legacy one.
    if (status == SecretStore::Status::NotFound)
        status = store.contains(legacyService, std::nullopt, deadline);
    return status == SecretStore::Status::Success ? StoredKey::State::Found : fromStatus(status).state;
}

void readPressKey(std::function<void(StoredKey::State)> checked, std::function<void(HeldKey)> fetched)
{
    MainQueue* mainQueue = services().mainQueue;
    SecretStore* store = services().secretStore;
    store->submit([checked = std::move(checked), fetched = std::move(fetched), mainQueue, store,
                      deadline = SecretStore::deadlineForAction()] {
        const StoredKey::State state = deepLKeyPresence(*store, deadline);
        mainQueue->async([checked, state] { checked(state); });
        if (state != StoredKey::State::Found)
            return;
        mainQueue->async([fetched, key = holdKey(lookUpDeepLKey(*store, deadline))] { fetched(key); });
    });
}

std::optional<std::string> readDeepLKey()
{
    StoredKey stored = lookUpDeepLKey(*services().secretStore, SecretStore::deadlineForAction());
    if (stored.state != StoredKey::State::Found)
        return std::nullopt;
    return std::move(stored.key);
}

KeySaveResult saveDeepLKey(SecretStore& store, const std::string& key, SecretStore::Deadline deadline)
{
    if (key.empty())
        return saveResultOf(store.remove(keychainService, keychainAccount, deadline));
    // Written over the old item in place, so a failed write leaves the old key.
    return saveResultOf(store.store(keychainService, keychainAccount, keyringLabel, key, deadline));
}

void requestDeepLKeyUnlock()
{
    // The locked item may be the current one or the legacy one.
    services().secretStore->requestUnlock(keychainService, keychainAccount);
    services().secretStore->requestUnlock(legacyService, std::nullopt);
}

bool saveDeepLKey(const std::string& key)
{
    return saveDeepLKey(*services().secretStore, key, SecretStore::deadlineForAction()) == KeySaveResult::Saved;
}

} // namespace parlivo
