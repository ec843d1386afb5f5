#include "translation/Translate.h"

#include "platform/HttpTransport.h"
#include "platform/LanguageRecognizer.h"
#include "platform/SecretWipe.h"
#include "platform/Services.h"
#include "translation/DeepLRequest.h"
#include "translation/KeyStore.h"
#include "translation/KeyStoreCards.h"
#include "translation/LanguageName.h"
#include "translation/Prefs.h"

#include <QCoreApplication>

#include <memory>

namespace parlivo {

namespace {

// Why the key that was read cannot be sent, or nothing when it can.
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

// What one translation needs to send a request, taken on the main thread so
// that a second request sent from the transport's thread reads nothing shared.
struct Sender {
    HttpTransport& http;
    Config config;
    std::string key;

    // The key stays in memory only as long as a request may still need it.
    ~Sender() { wipeSecret(key); }

    void send(const std::string& text, const std::string& target, const std::optional<std::string>& sourceLang,
        std::function<void(TranslateOutcome)> completion) const
    {
        http.send(buildTranslateRequest(key, text, target, config, sourceLang),
            [completion = std::move(completion)](
                const HttpResponse& response) { completion(interpretTranslateReply(response)); });
    }
};

// Reads the key as a keyring action of its own, so that a keyring that takes
// its time holds up this translation and not the interface. On the main
// queue, `ready` gets a sender with the key, or `failed` why there is none.
void withSender(
    std::function<void(std::shared_ptr<const Sender>)> ready, std::function<void(std::string problem)> failed)
{
    inKeyringAction(lookUpDeepLKey, [ready = std::move(ready), failed = std::move(failed)](StoredKey stored) mutable {
        if (auto problem = keyProblem(stored)) {
            failed(std::move(*problem));
            return;
        }
        auto sender = std::make_shared<const Sender>(Sender{*services().http, services().config, stored.key});
        wipeSecret(stored.key);
        ready(std::move(sender));
    });
}

// Text in the home language goes to the other language, anything else, and
// text of no known language, to the home language.
std::string targetFor(const std::optional<std::string>& language, const std::string& home, const std::string& other)
{
    return (language && languageBase(*language) != languageBase(home)) ? home : other;
}

std::string sourceName(const std::optional<std::string>& detected)
{
    //: The header's source language when DeepL did not say which one it found, as in "Auto → English".
    return detected ? languageName(*detected) : QCoreApplication::translate("OutcomeCard", "Auto").toStdString();
}

// The target DeepL's detected language calls for, when it is not the one the
// text was just sent to.
std::optional<std::string> correctedTarget(
    const TranslateOutcome& reply, const std::string& sent, const std::string& home, const std::string& other)
{
    if (!reply.translation || !reply.detectedSource || reply.detectedSource->empty())
        return std::nullopt;
    std::string wanted = targetFor(reply.detectedSource, home, other);
    if (wanted == sent)
        return std::nullopt;
    return wanted;
}

} // namespace

void deeplTranslate(const std::string& text, const std::string& target, TranslateCompletion completion)
{
    auto failed = [completion](const std::string& problem) { completion(std::nullopt, std::nullopt, problem); };
    withSender(
        [text, target, completion = std::move(completion)](const std::shared_ptr<const Sender>& sender) {
            sender->send(text, target, std::nullopt, [completion](TranslateOutcome outcome) {
                completion(std::move(outcome.translation), std::move(outcome.detectedSource), std::move(outcome.error));
            });
        },
        std::move(failed));
}

void translateSmart(const std::string& text, SmartTranslateCompletion completion)
{
    translateSmart(text, LanguageChoice{}, std::move(completion));
}

void translateSmart(const std::string& text, const LanguageChoice& choice, SmartTranslateCompletion completion)
{
    const std::string home = Prefs::homeLang();
    const std::string other = Prefs::otherLang();
    std::string target;
    std::optional<std::string> sourceLang;
    if (choice.target) {
        target = *choice.target;
    } else if (choice.source) {
        target = targetFor(choice.source, home, other);
    } else {
        target = targetFor(services().languageRecognizer->dominantLanguage(text), home, other);
    }
    if (choice.source)
        sourceLang = deeplSourceCode(*choice.source);
    const bool correctable = !choice.target && !choice.source;

    auto failed
        = [target, completion](const std::string& problem) { completion(std::nullopt, "Auto", target, problem); };
    withSender(
        [=, completion = std::move(completion)](const std::shared_ptr<const Sender>& sender) {
            sender->send(text, target, sourceLang, [=](TranslateOutcome first) {
                const auto corrected = correctable ? correctedTarget(first, target, home, other) : std::nullopt;
                if (!corrected) {
                    completion(
                        std::move(first.translation), sourceName(first.detectedSource), target, std::move(first.error));
                    return;
                }
                // One more request at most: whatever the second reply says is the outcome.
                sender->send(text, *corrected, std::nullopt,
                    [corrected = *corrected, firstDetected = first.detectedSource, completion](
                        TranslateOutcome second) {
                        auto detected = second.translation ? second.detectedSource : std::nullopt;
                        if (second.translation && !detected)
                            detected = firstDetected;
                        completion(
                            std::move(second.translation), sourceName(detected), corrected, std::move(second.error));
                    });
            });
        },
        std::move(failed));
}

} // namespace parlivo
