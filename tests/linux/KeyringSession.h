#pragma once

#include "platform/SecretStore.h"

#include <QStringList>

#include <chrono>
#include <ostream>
#include <string>
#include <sys/types.h>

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
