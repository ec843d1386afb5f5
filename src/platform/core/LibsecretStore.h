#pragma once

#include "platform/api/SecretStore.h"

#include <memory>

namespace parlivo {

// Secrets in the desktop's Secret Service (gnome-keyring, KWallet) through
// libsecret: items carrying the attributes "service" and "account" and nothing
// else, so they are the same items `secret-tool` reads and writes. Reads and
// writes never prompt: a locked collection answers Locked, and only
// requestUnlock() puts up the desktop's prompt. Submitted jobs and unlock
// requests run on one worker thread of the store's own.
class LibsecretStore final : public SecretStore {
public:
    LibsecretStore();
    ~LibsecretStore() override;
    LibsecretStore(const LibsecretStore&) = delete;
    LibsecretStore& operator=(const LibsecretStore&) = delete;

    // The connection and the encrypted session, opened on the worker.
    void warmUp() override;

    // With no account, the most recently modified of the matching items.
    Lookup find(const std::string& service, const std::optional<std::string>& account, Deadline deadline) override;
    Status contains(const std::string& service, const std::optional<std::string>& account, Deadline deadline) override;
    Status store(const std::string& service, const std::string& account, const std::string& label,
        const std::string& data, Deadline deadline) override;
    Status remove(const std::string& service, const std::string& account, Deadline deadline) override;
    void requestUnlock(const std::string& service, const std::optional<std::string>& account) override;
    void submit(std::function<void()> job) override;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace parlivo
