#pragma once

#include "platform/api/SecretStore.h"
#include "platform/core/LibsecretStore.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace parlivo::test {

// The private keyring session that scripts/with-keyring sets up, seen from a
// test: its daemon, and secret-tool as an independent reader and writer.

struct ToolResult {
    int exitCode = -1;
    std::string out; // stdout, byte for byte
};

// Runs a program to completion, feeding it `input` on stdin.
ToolResult runTool(const QString& program, const QStringList& arguments, const std::string& input = {});

// secret-tool store: `secret` exactly as given becomes the item service/account.
bool secretToolStore(const std::string& service, const std::string& account, const std::string& secret);

// secret-tool clear: removes every item of this service, whatever its account.
bool secretToolClear(const std::string& service);

// secret-tool lookup: the item's bytes, or nothing with a non-zero exit code.
ToolResult secretToolLookup(const std::string& service, const std::string& account);

// How many items secret-tool finds with this service and account.
int secretToolCount(const std::string& service, const std::string& account);

// Whether scripts/with-keyring started a daemon for this session.
bool inKeyringSession();

// The process id of the daemon that owns the Secret Service name now, or 0.
pid_t keyringDaemonPid();

// Ends the daemon and waits until its name has left the bus.
bool endKeyringDaemon();

// Starts a new daemon on the same keyrings, unlocked, and waits until it answers.
bool startKeyringDaemon();

// An item of a keyring file written by hand.
struct PlainItem {
    std::string service;
    std::string account;
    std::string secret; // text without line breaks
    long long modified; // seconds since the epoch
};

// Adds a collection `name` holding `items`, the way an older keyring or
// another program leaves one beside the login keyring: a keyring file without
// a password, which the daemon loads when it starts. Restarts the daemon and
// unlocks the new collection (no prompt: it has no password).
bool addPlainCollection(const std::string& name, const std::vector<PlainItem>& items);

// The D-Bus method calls made on the session bus while `call` runs, by member
// name in the order sent, as dbus-monitor sees them (bus housekeeping such as
// AddMatch included).
std::vector<std::string> methodCallsDuring(const std::function<void()>& call);

// Stops the daemon with SIGSTOP for its lifetime, the way a wedged daemon
// behaves: connected, and never answering.
class StoppedDaemon {
public:
    explicit StoppedDaemon(pid_t pid);
    ~StoppedDaemon();
    StoppedDaemon(const StoppedDaemon&) = delete;
    StoppedDaemon& operator=(const StoppedDaemon&) = delete;

private:
    pid_t pid_;
};

// The real store, each call a user action of its own with the full budget.
class KeyringStore {
public:
    SecretStore::Lookup find(const std::string& service, const std::optional<std::string>& account)
    {
        return keyring.find(service, account, SecretStore::deadlineForAction());
    }
    SecretStore::Status contains(const std::string& service, const std::optional<std::string>& account)
    {
        return keyring.contains(service, account, SecretStore::deadlineForAction());
    }
    SecretStore::Status store(const std::string& service, const std::string& account, const std::string& data)
    {
        return keyring.store(service, account, service, data, SecretStore::deadlineForAction());
    }
    SecretStore::Status remove(const std::string& service, const std::string& account)
    {
        return keyring.remove(service, account, SecretStore::deadlineForAction());
    }

    LibsecretStore keyring;
};

// Seconds taken by `call`, which leaves its result in place.
template <typename Call> double secondsTaken(Call&& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace parlivo::test

namespace parlivo {
// Lets failed expectations name the status.
void PrintTo(SecretStore::Status status, std::ostream* out);
} // namespace parlivo
