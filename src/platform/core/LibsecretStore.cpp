#include "platform/core/LibsecretStore.h"

// The D-Bus path calls: a read is one search and one fetch of the secrets,
// where the object API would build proxies for every item and collection.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

// After GLib: Qt's "signals" keyword would rewrite a GDBus field name.
#include "platform/api/Log.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

namespace parlivo {

namespace {

using Status = SecretStore::Status;

// libsecret's blocking calls wait for each D-Bus reply with no limit of their
// own, so a stopped daemon would hold the caller for 25 s per message. The
// watchdog cancels the whole operation once its deadline has passed;
// cancelling is safe from any thread.
class CallDeadline {
public:
    explicit CallDeadline(SecretStore::Deadline deadline)
        : cancellable_(g_cancellable_new())
        , watchdog_([this, deadline] {
            std::unique_lock lock(mutex_);
            if (!finished_.wait_until(lock, deadline, [this] { return done_; }))
                g_cancellable_cancel(cancellable_);
        })
    {
    }

    ~CallDeadline()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        watchdog_.join();
        g_object_unref(cancellable_);
    }

    CallDeadline(const CallDeadline&) = delete;
    CallDeadline& operator=(const CallDeadline&) = delete;

    GCancellable* cancellable() const { return cancellable_; }
    bool passed() const { return g_cancellable_is_cancelled(cancellable_); }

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

GVariant* attributesVariant(GHashTable* attributes)
{
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a{ss}"));
    GHashTableIter iter;
    gpointer name = nullptr;
    gpointer value = nullptr;
    g_hash_table_iter_init(&iter, attributes);
    while (g_hash_table_iter_next(&iter, &name, &value))
        g_variant_builder_add(&builder, "{ss}", static_cast<const char*>(name), static_cast<const char*>(value));
    return g_variant_builder_end(&builder);
}

// The shared connection to the service with an open session for secrets, or
// null when there is no bus, no service, or no answer in time. Once open, it
// costs no message.
SecretService* connect(GCancellable* cancellable)
{
    g_autoptr(GError) error = nullptr;
    SecretService* secrets = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &error);
    if (!secrets)
        qCWarning(lcKeyring) << "No Secret Service:" << (error ? error->message : "no answer");
    return secrets;
}

SecretStore::Status statusOf(SecretStore::Status status)
{
    return status;
}
SecretStore::Status statusOf(const SecretStore::Lookup& lookup)
{
    return lookup.status;
}

// Runs one operation on the service by the deadline; `failed` is its answer
// when the service cannot be reached. libsecret keeps one connection and
// session for the whole process; after the daemon restarts they belong to a
// service that is gone. So a failure drops them, and one that came before the
// deadline is tried once more on a fresh connection (every operation here may
// safely run twice).
template <typename Result, typename Operation>
Result withService(SecretStore::Deadline deadline, const char* what, Result failed, Operation operation)
{
    CallDeadline call(deadline);
    for (int attempt = 1;; ++attempt) {
        g_autoptr(SecretService) secrets = connect(call.cancellable());
        Result result = secrets ? operation(secrets, call.cancellable()) : failed;
        if (statusOf(result) != Status::Failure)
            return result;
        if (secrets)
            secret_service_disconnect();
        if (attempt == 2 || call.passed()) {
            if (call.passed())
                qCWarning(lcKeyring) << "The keyring did not answer in time:" << what;
            return result;
        }
    }
}

struct Paths {
    Paths() = default;
    ~Paths()
    {
        g_strfreev(unlocked);
        g_strfreev(locked);
    }
    Paths(const Paths&) = delete;
    Paths& operator=(const Paths&) = delete;

    GStrv unlocked = nullptr;
    GStrv locked = nullptr;
};

// One SearchItems message. False when the service could not be asked.
bool searchPaths(SecretService* secrets, GHashTable* attributes, GCancellable* cancellable, Paths& paths)
{
    g_autoptr(GError) error = nullptr;
    if (secret_service_search_for_dbus_paths_sync(
            secrets, nullptr, attributes, cancellable, &paths.unlocked, &paths.locked, &error))
        return true;
    qCWarning(lcKeyring) << "Keyring search failed:" << (error ? error->message : "no answer");
    return false;
}

bool anyPath(const GStrv paths)
{
    return paths && paths[0];
}

// The item's Modified time (seconds), read as a property: one message.
std::uint64_t modifiedTime(SecretService* secrets, const char* path, GCancellable* cancellable)
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(g_dbus_proxy_get_connection(G_DBUS_PROXY(secrets)),
        g_dbus_proxy_get_name(G_DBUS_PROXY(secrets)), path, "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Modified"), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE,
        -1, cancellable, &error);
    if (!reply)
        return 0;
    g_autoptr(GVariant) boxed = nullptr;
    g_variant_get(reply, "(v)", &boxed);
    return g_variant_is_of_type(boxed, G_VARIANT_TYPE_UINT64) ? g_variant_get_uint64(boxed) : 0;
}

// The most recently modified of the paths; ties go to the greatest path, so
// repeated reads agree. Only asks when there is a choice.
const char* newestPath(SecretService* secrets, const GStrv paths, GCancellable* cancellable)
{
    if (!paths[1])
        return paths[0];
    const char* newest = nullptr;
    std::tuple<std::uint64_t, std::string_view> newestOrder;
    for (gchar* const* path = paths; *path; ++path) {
        const auto order = std::tuple(modifiedTime(secrets, *path, cancellable), std::string_view(*path));
        if (!newest || order > newestOrder) {
            newest = *path;
            newestOrder = order;
        }
    }
    return newest;
}

// The item's secret, from one GetSecrets message in the service's session.
// Asked here rather than through secret_service_get_secrets_for_dbus_paths:
// libsecret 0.20.5 (Debian 12) never releases that call's reply, 1.3 kB of
// memory lost on every read of the key.
SecretValue* fetchSecret(SecretService* secrets, const char* path, GCancellable* cancellable, GError** error)
{
    // Opens the session only after a reconnection; otherwise no message.
    if (!secret_service_ensure_session_sync(secrets, cancellable, error))
        return nullptr;
    const char* session = secret_service_get_session_dbus_path(secrets);
    if (!session)
        return nullptr;
    const char* paths[] = {path, nullptr};
    g_autoptr(GVariant) reply = g_dbus_proxy_call_sync(G_DBUS_PROXY(secrets), "GetSecrets",
        g_variant_new("(^aoo)", const_cast<gchar**>(paths), session), G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, cancellable,
        error);
    if (!reply || !g_variant_is_of_type(reply, G_VARIANT_TYPE("(a{o(oayays)})")))
        return nullptr;
    // A locked item is left out of the reply.
    g_autoptr(GVariant) secretsByPath = g_variant_get_child_value(reply, 0);
    g_autoptr(GVariant) encoded = g_variant_lookup_value(secretsByPath, path, G_VARIANT_TYPE("(oayays)"));
    return encoded ? secret_service_decode_dbus_secret(secrets, encoded) : nullptr;
}

// What one search found: Success when a readable item is among the paths.
Status searchedFor(SecretService* secrets, GHashTable* attributes, GCancellable* cancellable, Paths& paths)
{
    if (!searchPaths(secrets, attributes, cancellable, paths))
        return Status::Failure;
    if (anyPath(paths.unlocked))
        return Status::Success;
    if (!anyPath(paths.locked))
        return Status::NotFound;
    qCWarning(lcKeyring) << "The keyring is locked";
    return Status::Locked;
}

SecretStore::Lookup lookUp(SecretService* secrets, GHashTable* attributes, GCancellable* cancellable)
{
    Paths paths;
    if (const Status found = searchedFor(secrets, attributes, cancellable, paths); found != Status::Success)
        return {found, {}};

    const char* chosen = newestPath(secrets, paths.unlocked, cancellable);
    g_autoptr(GError) error = nullptr;
    g_autoptr(SecretValue) value = fetchSecret(secrets, chosen, cancellable, &error);
    if (!value) {
        qCWarning(lcKeyring) << "Could not fetch a secret:" << (error ? error->message : "not returned");
        return {Status::Failure, {}};
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    return {Status::Success, std::string(bytes, length)};
}

// Deletes the paths other than `keep`; Locked when some could not be deleted
// because they are locked, Failure on any other refusal.
Status deletePaths(SecretService* secrets, const GStrv paths, const char* keep, GCancellable* cancellable)
{
    Status status = Status::Success;
    for (GStrv path = paths; path && *path; ++path) {
        if (keep && std::string_view(*path) == keep)
            continue;
        g_autoptr(GError) error = nullptr;
        if (!secret_service_delete_item_dbus_path_sync(secrets, *path, cancellable, &error)) {
            qCWarning(lcKeyring) << "Could not remove a keyring item:" << (error ? error->message : "no answer");
            if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED))
                status = status == Status::Success ? Status::Locked : status;
            else
                status = Status::Failure;
        }
    }
    return status;
}

Status storeItem(SecretService* secrets, GHashTable* attributes, const std::string& label, SecretValue* value,
    GCancellable* cancellable)
{
    g_autoptr(GError) error = nullptr;
    g_autofree gchar* collection = secret_service_read_alias_dbus_path_sync(secrets, "default", cancellable, &error);
    if (!collection) {
        qCWarning(lcKeyring) << "No default keyring to store into:" << (error ? error->message : "none set");
        return Status::Failure;
    }
    g_autoptr(GHashTable) properties
        = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, reinterpret_cast<GDestroyNotify>(g_variant_unref));
    g_hash_table_insert(properties, const_cast<char*>("org.freedesktop.Secret.Item.Label"),
        g_variant_ref_sink(g_variant_new_string(label.c_str())));
    g_hash_table_insert(properties, const_cast<char*>("org.freedesktop.Secret.Item.Attributes"),
        g_variant_ref_sink(attributesVariant(attributes)));
    // Replacing keeps one item in this collection; copies elsewhere go below.
    g_autofree gchar* item = secret_service_create_item_dbus_path_sync(
        secrets, collection, properties, value, SECRET_ITEM_CREATE_REPLACE, cancellable, &error);
    if (!item) {
        const bool locked = g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED);
        qCWarning(lcKeyring) << "Could not store in the keyring:" << (error ? error->message : "no answer");
        return locked ? Status::Locked : Status::Failure;
    }

    // An older copy in another collection would otherwise stay, and a read
    // might return it. The new key is stored whatever happens here.
    Paths paths;
    if (searchPaths(secrets, attributes, cancellable, paths)) {
        deletePaths(secrets, paths.unlocked, item, cancellable);
        if (anyPath(paths.locked))
            qCWarning(lcKeyring) << "An older copy of the item stays in a locked keyring";
    }
    return Status::Success;
}

Status removeItems(SecretService* secrets, GHashTable* attributes, GCancellable* cancellable)
{
    Paths paths;
    if (!searchPaths(secrets, attributes, cancellable, paths))
        return Status::Failure;
    if (!anyPath(paths.unlocked) && !anyPath(paths.locked))
        return Status::NotFound;
    const Status deleted = deletePaths(secrets, paths.unlocked, nullptr, cancellable);
    if (deleted != Status::Success)
        return deleted;
    if (anyPath(paths.locked)) {
        qCWarning(lcKeyring) << "Items in a locked keyring could not be removed";
        return Status::Locked;
    }
    return Status::Success;
}

} // namespace

// One thread with a GLib main loop of its own: jobs run there in order, and
// the unlock prompt's asynchronous steps are dispatched there while it idles.
class LibsecretStore::Worker {
public:
    Worker()
        : context_(g_main_context_new())
        , loop_(g_main_loop_new(context_, FALSE))
        , shutdown_(g_cancellable_new())
        , thread_([this] {
            g_main_context_push_thread_default(context_);
            g_main_loop_run(loop_);
            g_main_context_pop_thread_default(context_);
        })
    {
    }

    ~Worker()
    {
        g_cancellable_cancel(shutdown_);
        post([this] { g_main_loop_quit(loop_); });
        thread_.join();
        g_object_unref(shutdown_);
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void post(std::function<void()> job)
    {
        g_main_context_invoke_full(
            context_, G_PRIORITY_DEFAULT,
            [](gpointer data) {
                (*static_cast<std::function<void()>*>(data))();
                return G_SOURCE_REMOVE;
            },
            new std::function<void()>(std::move(job)),
            [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    }

    // On the worker thread. One prompt at a time: a second press while the
    // first prompt is up must not stack another.
    void unlock(const std::string& service, const std::optional<std::string>& account)
    {
        if (unlocking_)
            return;
        g_autoptr(GHashTable) attributes = attributesOf(service, account ? &*account : nullptr);
        Paths paths;
        {
            CallDeadline call(SecretStore::deadlineForAction());
            g_autoptr(SecretService) secrets = connect(call.cancellable());
            if (!secrets || !searchPaths(secrets, attributes, call.cancellable(), paths) || !anyPath(paths.locked))
                return;
        }
        // The prompt waits for a person: no deadline, only the store's end.
        SecretService* secrets = secret_service_get_sync(SECRET_SERVICE_NONE, shutdown_, nullptr);
        if (!secrets)
            return;
        unlocking_ = true;
        secret_service_unlock_dbus_paths(
            secrets, const_cast<const gchar**>(paths.locked), shutdown_,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                g_autoptr(GError) error = nullptr;
                g_auto(GStrv) unlocked = nullptr;
                const gint count
                    = secret_service_unlock_dbus_paths_finish(SECRET_SERVICE(source), result, &unlocked, &error);
                if (count <= 0)
                    qCWarning(lcKeyring) << "The keyring stays locked:" << (error ? error->message : "dismissed");
                static_cast<Worker*>(data)->unlocking_ = false;
                g_object_unref(source);
            },
            this);
    }

private:
    GMainContext* context_;
    GMainLoop* loop_;
    GCancellable* shutdown_;
    bool unlocking_ = false; // touched on the worker thread only
    std::thread thread_; // last, so it starts once the rest exists
};

LibsecretStore::LibsecretStore()
    : worker_(std::make_unique<Worker>())
{
}

LibsecretStore::~LibsecretStore() = default;

void LibsecretStore::warmUp()
{
    worker_->post([] {
        CallDeadline call(deadlineForAction());
        g_autoptr(SecretService) secrets = connect(call.cancellable());
    });
}

SecretStore::Lookup LibsecretStore::find(
    const std::string& service, const std::optional<std::string>& account, Deadline deadline)
{
    g_autoptr(GHashTable) attributes = attributesOf(service, account ? &*account : nullptr);
    const auto start = std::chrono::steady_clock::now();
    Lookup found = withService(deadline, "read", Lookup{Status::Failure, {}},
        [&](SecretService* secrets, GCancellable* cancellable) { return lookUp(secrets, attributes, cancellable); });
    qCDebug(lcTiming) << "keyring read"
                      << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
                      << "ms";
    return found;
}

SecretStore::Status LibsecretStore::contains(
    const std::string& service, const std::optional<std::string>& account, Deadline deadline)
{
    g_autoptr(GHashTable) attributes = attributesOf(service, account ? &*account : nullptr);
    return withService(deadline, "search", Status::Failure, [&](SecretService* secrets, GCancellable* cancellable) {
        Paths paths;
        return searchedFor(secrets, attributes, cancellable, paths);
    });
}

SecretStore::Status LibsecretStore::store(const std::string& service, const std::string& account,
    const std::string& label, const std::string& data, Deadline deadline)
{
    g_autoptr(GHashTable) attributes = attributesOf(service, &account);
    // The content type only tells keyring browsers whether they may show it.
    const bool text = g_utf8_validate(data.data(), static_cast<gssize>(data.size()), nullptr);
    g_autoptr(SecretValue) value = secret_value_new(
        data.data(), static_cast<gssize>(data.size()), text ? "text/plain" : "application/octet-stream");
    return withService(deadline, "store", Status::Failure, [&](SecretService* secrets, GCancellable* cancellable) {
        return storeItem(secrets, attributes, label, value, cancellable);
    });
}

SecretStore::Status LibsecretStore::remove(const std::string& service, const std::string& account, Deadline deadline)
{
    g_autoptr(GHashTable) attributes = attributesOf(service, &account);
    return withService(deadline, "remove", Status::Failure, [&](SecretService* secrets, GCancellable* cancellable) {
        return removeItems(secrets, attributes, cancellable);
    });
}

void LibsecretStore::requestUnlock(const std::string& service, const std::optional<std::string>& account)
{
    worker_->post([worker = worker_.get(), service, account] { worker->unlock(service, account); });
}

void LibsecretStore::submit(std::function<void()> job)
{
    worker_->post(std::move(job));
}

} // namespace parlivo
