#include "translation/DeepLSender.h"

#include "platform/api/MainQueue.h"
#include "platform/api/Services.h"
#include "translation/DeepLRequest.h"
#include "translation/KeyStoreCards.h"

#include <QCoreApplication>

namespace parlivo {

std::optional<std::string> keyProblem(const StoredKey& stored)
{
    switch (stored.state) {
    case StoredKey::State::Locked:
        return QCoreApplication::translate(
            "DeepL", "Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.")
            .toStdString();
    case StoredKey::State::NoAnswer:
        return keyringSilentCard().body;
    case StoredKey::State::Absent:
    case StoredKey::State::Found:
        break;
    }
    if (stored.key.empty())
        return QCoreApplication::translate("DeepL", "Add your DeepL API key in Parlivo → Settings…").toStdString();
    // Header injection: a line break in the key would start a header of its own.
    if (!isSendableKey(stored.key))
        return QCoreApplication::translate("DeepL", unsendableKeyMessage).toStdString();
    return std::nullopt;
}

void withSender(std::function<void(std::shared_ptr<const Sender>)> ready,
    std::function<void(std::string problem)> failed, std::shared_ptr<HttpCancellation> cancellation, HeldKey held)
{
    if (held) {
        // Read for this press already: one fetch of the secret is enough.
        services().mainQueue->async([ready = std::move(ready), failed = std::move(failed),
                                        cancellation = std::move(cancellation), held = std::move(held)] {
            if (auto problem = keyProblem(*held)) {
                failed(std::move(*problem));
                return;
            }
            ready(std::make_shared<const Sender>(Sender{
                *services().http, *services().mainQueue, services().config, held->key, std::move(cancellation)}));
        });
        return;
    }
    inKeyringAction(lookUpDeepLKey,
        [ready = std::move(ready), failed = std::move(failed), cancellation = std::move(cancellation)](
            StoredKey stored) mutable {
            if (auto problem = keyProblem(stored)) {
                failed(std::move(*problem));
                return;
            }
            auto sender = std::make_shared<const Sender>(Sender{
                *services().http, *services().mainQueue, services().config, stored.key, std::move(cancellation)});
            wipeSecret(stored.key);
            ready(std::move(sender));
        });
}

} // namespace parlivo
