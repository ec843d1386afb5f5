#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace parlivo {

// The per-user store of secrets, addressed by service and account, the way
// generic-password items are. Secrets are raw bytes: they may hold anything,
// including invalid UTF-8, and come back unchanged.
//
// Every operation may wait on another process, so each takes a deadline: one
// user action hands the same deadline to all of its calls, and a call that
// cannot finish by then gives up with Failure. Operations may be called from
// any thread.
class SecretStore {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    enum class Status {
        Success,
        NotFound,
        // The items are there, but their collection is locked.
        Locked,
        // The store could not be asked: no store, no answer by the deadline, an error.
        Failure,
    };

    struct Lookup {
        Status status = Status::NotFound;
        std::string data; // the item's bytes; meaningful only on Success
    };

    // How long one user action may wait on the store in all.
    static constexpr std::chrono::milliseconds actionBudget{2000};
    static Deadline deadlineForAction() { return std::chrono::steady_clock::now() + actionBudget; }

    virtual ~SecretStore() = default;

    // The most recently modified readable item with this service and, when
    // given, this account. NotFound when none matches; Locked when only locked
    // items match.
    virtual Lookup find(const std::string& service, const std::optional<std::string>& account, Deadline deadline) = 0;

    // Whether find() would find an item, from the search alone: no secret
    // leaves the store. Success, NotFound, Locked or Failure as find() answers.
    virtual Status contains(const std::string& service, const std::optional<std::string>& account, Deadline deadline)
        = 0;

    // Writes the item with exactly these attributes, replacing an existing one
    // in place, so a failed write leaves the previous item as it was. Once the
    // write succeeded, every other item with these attributes is removed,
    // wherever it lives. `label` is what the desktop's keyring browser shows
    // for the item.
    virtual Status store(const std::string& service, const std::string& account, const std::string& label,
        const std::string& data, Deadline deadline)
        = 0;

    // Removes the items with exactly these attributes. NotFound when there was
    // none; Locked when locked ones are left.
    virtual Status remove(const std::string& service, const std::string& account, Deadline deadline) = 0;

    // Asks the desktop to unlock whatever holds the locked items with this
    // service and, when given, this account: the desktop shows its own prompt.
    // Returns at once; nothing waits for the answer.
    virtual void requestUnlock(const std::string& service, const std::optional<std::string>& account) = 0;

    // Opens in the background what the first call would otherwise wait for
    // (a connection, a session). Returns at once.
    virtual void warmUp() { }

    // Runs `job` away from the calling thread, after the jobs submitted before
    // it, so that a store that does not answer holds no one but the job.
    virtual void submit(std::function<void()> job) = 0;
};

} // namespace parlivo
