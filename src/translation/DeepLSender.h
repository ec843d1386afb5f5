#pragma once

#include "platform/api/Config.h"
#include "platform/api/HttpTransport.h"
#include "platform/api/SecretWipe.h"
#include "translation/KeyStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace parlivo {

class MainQueue;

// Why the key that was read cannot be sent, or nothing when it can.
std::optional<std::string> keyProblem(const StoredKey& stored);

// What one exchange with DeepL needs to send its requests, taken on the main
// thread so that a request sent from the transport's thread reads nothing shared.
struct Sender {
    HttpTransport& http;
    MainQueue& mainQueue;
    Config config;
    std::string key;
    std::shared_ptr<HttpCancellation> cancellation; // carried by every request; may be none

    // The key stays in memory only as long as a request may still need it.
    ~Sender() { wipeSecret(key); }

    bool cancelled() const { return cancellation && cancellation->cancelled(); }

    void send(HttpRequest request, HttpTransport::Completion completion) const
    {
        request.cancellation = cancellation;
        http.send(std::move(request), std::move(completion));
    }
};

// Reads the key as a keyring action of its own, so that a keyring that takes
// its time holds up this exchange and not the interface. On the main queue,
// `ready` gets a sender with the key, or `failed` why there is none. Call on
// the main thread.
void withSender(std::function<void(std::shared_ptr<const Sender>)> ready,
    std::function<void(std::string problem)> failed, std::shared_ptr<HttpCancellation> cancellation = nullptr,
    HeldKey held = nullptr);

} // namespace parlivo
