#pragma once

#include "platform/api/MainQueue.h"
#include "platform/api/SecretStore.h"
#include "platform/api/Services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace parlivo {

// The DeepL API key, kept in the user's secret store and read afresh every
// time; this program holds no copy. An empty key means no key to every caller.

// What one read of the keyring found. "No key" and "could not read" differ:
// a key that could not be read may well exist, and nothing may act as if it
// did not (take over the legacy key, clear it on Save).
struct StoredKey {
    enum class State {
        Found,
        Absent,
        // The keyring holds the key but is locked.
        Locked,
        // The keyring could not be asked, or did not answer in time.
        NoAnswer,
    };
    State state = State::Absent;
    std::string key; // meaningful when Found

    // Whether the keyring answered, so that Absent really means no key.
    bool answered() const { return state == State::Found || state == State::Absent; }
};

enum class KeySaveResult {
    Saved,
    Locked,
    // Refused, or no answer in time.
    Failed,
};

// The stored key exactly as saved, or Absent. When there is no current item,
// a key left by an older version under its own service name is taken over.
// Every keyring call of the read shares `deadline`.
StoredKey lookUpDeepLKey(SecretStore& store, SecretStore::Deadline deadline);

// Whether a key is stored, from searches alone: no secret is read. Found
// when the current item or the legacy one is there (the read takes the legacy
// one over); whether the key is empty only its read can tell.
StoredKey::State deepLKeyPresence(SecretStore& store, SecretStore::Deadline deadline);

// A key read once for one press and handed on, wiped when the last holder
// lets go of it.
using HeldKey = std::shared_ptr<const StoredKey>;
HeldKey holdKey(StoredKey stored);

// One press's key as one keyring action: whether one is stored goes to
// `checked` on the main queue as soon as the search has answered, and only
// when one is, its one read follows and goes to `fetched`, so that the press
// goes on while the secret is on its way.
void readPressKey(std::function<void(StoredKey::State)> checked, std::function<void(HeldKey)> fetched);

// The stored key, or nothing when there is none or it could not be read.
std::optional<std::string> readDeepLKey();

// Stores `key` exactly as given, replacing the stored one; the empty key
// removes it. A failed write keeps the previous key.
KeySaveResult saveDeepLKey(SecretStore& store, const std::string& key, SecretStore::Deadline deadline);
// True when the store now holds what was asked for.
bool saveDeepLKey(const std::string& key);

// Asks the desktop to unlock the keyring that holds the key, with its own
// prompt. Returns at once.
void requestDeepLKeyUnlock();

// One user action on the keyring, away from the main thread: `work` runs on
// the secret store's worker with the store and the action's deadline, and
// `done` gets its result on the main queue. The interface keeps painting
// while the keyring takes its time. The work reaches nothing through
// services(), which the main thread may be taking down.
template <typename Work, typename Done> void inKeyringAction(Work work, Done done)
{
    MainQueue* mainQueue = services().mainQueue;
    SecretStore* store = services().secretStore;
    store->submit([work = std::move(work), done = std::move(done), mainQueue, store,
                      deadline = SecretStore::deadlineForAction()]() {
        mainQueue->async([done, result = work(*store, deadline)]() mutable { done(std::move(result)); });
    });
}

} // namespace parlivo
