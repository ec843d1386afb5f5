#pragma once

#include "platform/SecretStore.h"

namespace parlivo {

// Secrets in the desktop's Secret Service (gnome-keyring, KWallet) through
// libsecret: items carrying the attributes "service" and "account" and nothing
// else, so they are the same items `secret-tool` reads and writes. A locked
// collection is a Failure: nothing here asks the user to unlock it. Every call
// gives up after 2 s, so a hung daemon costs the caller that long instead of
// the 25 s D-Bus waits for each message.
class LibsecretStore final : public SecretStore {
public:
    // With no account, the earliest created of the matching items is taken.
    Lookup find(const std::string& service, const std::optional<std::string>& account) override;
    Status store(const std::string& service, const std::string& account, const std::string& data) override;
    Status remove(const std::string& service, const std::string& account) override;
};

} // namespace parlivo
