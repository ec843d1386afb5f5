#include "platform/linux/LibsecretStore.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <tuple>

namespace parlivo {

namespace {

// Far above what a healthy daemon takes (milliseconds), short enough that the
// main thread is not held long when one hangs.
constexpr std::chrono::milliseconds callTimeout{2000};

// libsecret's blocking calls wait for each D-Bus reply with no limit of their
// own, so a stopped daemon would hold the caller for 25 s per message. The
// watchdog cancels the whole operation once its time is up; cancelling is
// safe from any thread.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds limit)
        : cancellable_(g_cancellable_new())
        , watchdog_([this, limit] {
            std::unique_lock lock(mutex_);
            if (!finished_.wait_for(lock, limit, [this] { return done_; }))
                g_cancellable_cancel(cancellable_);
        })
    {
    }

    ~Deadline()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        watchdog_.join();
        g_object_unref(cancellable_);
    }

    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    GCancellable* cancellable() const { return cancellable_; }

private:
    GCancellable* cancellable_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watchdog_; // last, so it starts once the rest exists
};

// Only our two attributes: an item stored with a schema would also carry
// "xdg:schema", and then storing over an item written by secret-tool (which
// has none) would add a second item instead of replacing it.
GHashTable* attributesOf(const std::string& service, const std::string* account)
{
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("service"), const_cast<char*>(service.c_str()));
    if (account)
        g_hash_table_insert(attributes, const_cast<char*>("account"), const_cast<char*>(account->c_str()));
    return attributes;
}

// The shared connection to the service with an open session for secrets, or
// null when there is no bus, no service, or no answer in time.
SecretService* connect(GCancellable* cancellable)
{
    g_autoptr(GError) error = nullptr;
    return secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &error);
}

SecretStore::Status statusOf(SecretStore::Status status)
{
    return status;
}
SecretStore::Status statusOf(const SecretStore::Lookup& lookup)
{
    return lookup.status;
}

// Runs one operation on the service within the deadline; `failed` is its
// answer when the service cannot be reached. libsecret keeps one connection
// and session for the whole process; after the daemon restarts they belong to
// a service that is gone. So a failure drops them, and one that came before
// the deadline is tried once more on a fresh connection (every operation here
// may safely run twice).
template <typename Result, typename Operation> Result withService(Result failed, Operation operation)
{
    Deadline deadline(callTimeout);
    for (int attempt = 1;; ++attempt) {
        g_autoptr(SecretService) secrets = connect(deadline.cancellable());
        if (!secrets)
            return failed;
        Result result = operation(secrets, deadline.cancellable());
        if (statusOf(result) != SecretStore::Status::Failure)
            return result;
        secret_service_disconnect();
        if (attempt == 2 || g_cancellable_is_cancelled(deadline.cancellable()))
            return result;
    }
}

SecretStore::Lookup lookUp(SecretService* secrets, GHashTable* attributes, GCancellable* cancellable)
{
    g_autoptr(GError) error = nullptr;
    // No unlocking: that would put up a password prompt, and the deadline
    // would take it away again before anyone could type.
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS);
    g_autolist(SecretItem) items = secret_service_search_sync(secrets, nullptr, attributes, flags, cancellable, &error);
    if (error)
        return {SecretStore::Status::Failure, {}};
    if (!items)
        return {SecretStore::Status::NotFound, {}};

    // The service lists items in no fixed order; take the earliest created one
    // whose secret could be read, so repeated reads agree.
    SecretItem* chosen = nullptr;
    auto order = [](SecretItem* item) {
        return std::tuple(
            secret_item_get_created(item), std::string_view(g_dbus_proxy_get_object_path(G_DBUS_PROXY(item))));
    };
    for (GList* link = items; link; link = link->next) {
        auto* item = static_cast<SecretItem*>(link->data);
        g_autoptr(SecretValue) value = secret_item_get_secret(item);
        if (value && (!chosen || order(item) < order(chosen)))
            chosen = item;
    }
    // Items match, but every one of them is locked.
    if (!chosen)
        return {SecretStore::Status::Failure, {}};

    g_autoptr(SecretValue) value = secret_item_get_secret(chosen);
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    return {SecretStore::Status::Success, std::string(bytes, length)};
}

} // namespace

SecretStore::Lookup LibsecretStore::find(const std::string& service, const std::optional<std::string>& account)
{
    g_autoptr(GHashTable) attributes = attributesOf(service, account ? &*account : nullptr);
    return withService(Lookup{Status::Failure, {}},
        [&](SecretService* secrets, GCancellable* cancellable) { return lookUp(secrets, attributes, cancellable); });
}

SecretStore::Status LibsecretStore::store(
    const std::string& service, const std::string& account, const std::string& data)
{
    g_autoptr(GHashTable) attributes = attributesOf(service, &account);
    // The content type only tells keyring browsers whether they may show it.
    const bool text = g_utf8_validate(data.data(), static_cast<gssize>(data.size()), nullptr);
    g_autoptr(SecretValue) value = secret_value_new(
        data.data(), static_cast<gssize>(data.size()), text ? "text/plain" : "application/octet-stream");
    return withService(Status::Failure, [&](SecretService* secrets, GCancellable* cancellable) {
        g_autoptr(GError) error = nullptr;
        // The label is the service name, as a keychain names an unlabelled
        // item. Storing over the same attributes replaces the item in place.
        const bool stored = secret_service_store_sync(
            secrets, nullptr, attributes, SECRET_COLLECTION_DEFAULT, service.c_str(), value, cancellable, &error);
        return stored ? Status::Success : Status::Failure;
    });
}

SecretStore::Status LibsecretStore::remove(const std::string& service, const std::string& account)
{
    g_autoptr(GHashTable) attributes = attributesOf(service, &account);
    return withService(Status::Failure, [&](SecretService* secrets, GCancellable* cancellable) {
        g_autoptr(GError) error = nullptr;
        if (secret_service_clear_sync(secrets, nullptr, attributes, cancellable, &error))
            return Status::Success;
        if (error)
            return Status::Failure;
        // Locked items are passed over without an error; they are still there.
        g_autolist(SecretItem) left
            = secret_service_search_sync(secrets, nullptr, attributes, SECRET_SEARCH_ALL, cancellable, &error);
        return !left && !error ? Status::NotFound : Status::Failure;
    });
}

} // namespace parlivo
