#include "translation/Translate.h"

#include "platform/api/HttpTransport.h"
#include "platform/api/LanguageRecognizer.h"
#include "platform/api/MainQueue.h"
#include "platform/api/SecretWipe.h"
#include "platform/api/Services.h"
#include "translation/DeepLRequest.h"
#include "translation/HtmlCleaning.h"
#include "translation/HtmlPlainText.h"
#include "translation/KeyStore.h"
#include "translation/KeyStoreCards.h"
#include "translation/LanguageName.h"
#include "translation/LongTextSplit.h"
#include "translation/Prefs.h"

#include <QCoreApplication>
#include <QString>

#include <iterator>
#include <memory>
#include <vector>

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

TranslateOutcome cancelledOutcome()
{
    return {std::nullopt, std::nullopt,
        QCoreApplication::translate("DeepL", "The translation was cancelled.").toStdString()};
}

using OutcomeCompletion = std::function<void(TranslateOutcome)>;

// A text too long for one request, in pieces: the requests go one after
// another, each once the one before has answered.
struct LongTranslation {
    std::shared_ptr<const Sender> sender;
    std::string text; // valid UTF-8: the pieces are cut at its characters
    std::string target;
    std::optional<std::string> sourceLang;
    RequestControls controls;
    std::vector<PieceBatch> batches;
    std::vector<std::string> translations; // of the pieces answered so far, in order
    std::optional<std::string> detectedSource; // the first reply's
};

// The translations in the text's place, with what lies between the pieces as it was.
std::string joined(const LongTranslation& long_)
{
    std::string result;
    std::size_t end = 0;
    std::size_t index = 0;
    for (const PieceBatch& batch : long_.batches) {
        for (const TextPiece& piece : batch) {
            result.append(long_.text, end, piece.offset - end);
            result += long_.translations[index++];
            end = piece.offset + piece.length;
        }
    }
    result.append(long_.text, end);
    return result;
}

void sendBatch(const std::shared_ptr<LongTranslation>& long_, std::size_t index, OutcomeCompletion completion)
{
    if (long_->sender->cancelled()) {
        completion(cancelledOutcome());
        return;
    }
    const PieceBatch& batch = long_->batches[index];
    std::vector<std::string> texts;
    texts.reserve(batch.size());
    for (const TextPiece& piece : batch)
        texts.push_back(long_->text.substr(piece.offset, piece.length));
    const Sender& sender = *long_->sender;
    sender.send(
        buildTranslateRequest(sender.key, texts, long_->target, sender.config, long_->sourceLang, long_->controls),
        [long_, index, count = texts.size(), completion = std::move(completion)](const HttpResponse& response) {
            TranslateBatchOutcome reply = interpretTranslateReplies(response, count);
            if (reply.error) {
                completion({std::nullopt, std::nullopt, std::move(reply.error)});
                return;
            }
            if (index == 0)
                long_->detectedSource = std::move(reply.detectedSource);
            std::move(reply.translations.begin(), reply.translations.end(), std::back_inserter(long_->translations));
            if (index + 1 < long_->batches.size()) {
                sendBatch(long_, index + 1, completion);
                return;
            }
            completion({joined(*long_), long_->detectedSource, std::nullopt});
        });
}

// One request when the text fits in one, else one after another for its pieces.
void sendTranslation(const std::shared_ptr<const Sender>& sender, const std::string& text, const std::string& target,
    const std::optional<std::string>& sourceLang, const RequestControls& controls, OutcomeCompletion completion)
{
    if (sender->cancelled()) {
        completion(cancelledOutcome());
        return;
    }
    const RequestBounds bounds = translateRequestBounds(target, sourceLang, controls);
    HttpRequest whole = buildTranslateRequest(sender->key, text, target, sender->config, sourceLang, controls);
    if (whole.body.size() <= bounds.maxBodyBytes) {
        sender->send(std::move(whole), [completion = std::move(completion)](const HttpResponse& response) {
            completion(interpretTranslateReply(response));
        });
        return;
    }
    auto long_ = std::make_shared<LongTranslation>();
    long_->sender = sender;
    // Malformed UTF-8 would become U+FFFD in the request anyway; here it also
    // keeps the cuts between characters.
    long_->text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
    long_->target = target;
    long_->sourceLang = sourceLang;
    long_->controls = controls;
    long_->batches = splitIntoRequests(long_->text, bounds);
    sendBatch(long_, 0, std::move(completion));
}

// Reads the key as a keyring action of its own, so that a keyring that takes
// its time holds up this translation and not the interface. On the main
// queue, `ready` gets a sender with the key, or `failed` why there is none.
void withSender(std::function<void(std::shared_ptr<const Sender>)> ready,
    std::function<void(std::string problem)> failed, std::shared_ptr<HttpCancellation> cancellation,
    HeldKey held = nullptr)
{
    if (held) {
        // Read for this press already: one fetch of the secret is enough.
        services().mainQueue->async([ready = std::move(ready), failed = std::move(failed),
                                        cancellation = std::move(cancellation), held = std::move(held)] {
            if (auto problem = keyProblem(*held)) {
                failed(std::move(*problem));
                return;
            }
            ready(std::make_shared<const Sender>(
                Sender{*services().http, services().config, held->key, std::move(cancellation)}));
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
            auto sender = std::make_shared<const Sender>(
                Sender{*services().http, services().config, stored.key, std::move(cancellation)});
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

std::string tooLongToTranslateMessage()
{
    return QCoreApplication::translate(
        "DeepL", "The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.")
        .toStdString();
}

void deeplTranslate(const std::string& text, const std::string& target, TranslateCompletion completion)
{
    if (text.size() > maxTranslatedBytes) {
        services().mainQueue->async([completion = std::move(completion)] {
            completion(std::nullopt, std::nullopt, tooLongToTranslateMessage());
        });
        return;
    }
    auto failed = [completion](const std::string& problem) { completion(std::nullopt, std::nullopt, problem); };
    withSender(
        [text, target, completion = std::move(completion)](const std::shared_ptr<const Sender>& sender) {
            sendTranslation(sender, text, target, std::nullopt, {}, [completion](TranslateOutcome outcome) {
                completion(std::move(outcome.translation), std::move(outcome.detectedSource), std::move(outcome.error));
            });
        },
        std::move(failed), nullptr);
}

void translateSmart(const std::string& text, SmartTranslateCompletion completion)
{
    translateSmart(text, LanguageChoice{}, std::move(completion));
}

void translateSmart(const std::string& given, const LanguageChoice& choice, SmartTranslateCompletion completion,
    std::shared_ptr<HttpCancellation> cancellation, HeldKey key)
{
    const std::string home = Prefs::homeLang();
    const std::string other = Prefs::otherLang();
    // Before the recogniser reads the whole text.
    const std::string text = choice.html && given.size() <= maxTranslatedBytes ? cleanedHtml(given) : given;
    if (text.size() > maxTranslatedBytes) {
        services().mainQueue->async([target = choice.target.value_or(home), completion = std::move(completion)] {
            completion(std::nullopt, "Auto", target, tooLongToTranslateMessage());
        });
        return;
    }
    std::string target;
    std::optional<std::string> sourceLang;
    if (choice.target) {
        target = *choice.target;
    } else if (choice.source) {
        target = targetFor(choice.source, home, other);
    } else {
        target = targetFor(
            services().languageRecognizer->dominantLanguage(choice.html ? plainTextOfHtml(text) : text), home, other);
    }
    if (choice.source)
        sourceLang = deeplSourceCode(*choice.source);
    const bool correctable = !choice.target && !choice.source;
    // The formality goes with the target, and a corrected target (home or
    // other) takes its own: both are read here, on the main thread.
    const auto controlsOf = [&choice](const std::string& code) {
        return RequestControls{formalityParameter(choice.formality.value_or(Prefs::formalityFor(code))), choice.html};
    };
    const RequestControls controls = controlsOf(target);
    const RequestControls homeControls = controlsOf(home);
    const RequestControls otherControls = controlsOf(other);
    const auto controlsFor = [home, homeControls, otherControls](const std::string& corrected) {
        return corrected == home ? homeControls : otherControls;
    };

    auto failed
        = [target, completion](const std::string& problem) { completion(std::nullopt, "Auto", target, problem); };
    withSender(
        [=, completion = std::move(completion)](const std::shared_ptr<const Sender>& sender) {
            sendTranslation(sender, text, target, sourceLang, controls, [=](TranslateOutcome first) {
                const auto corrected = correctable ? correctedTarget(first, target, home, other) : std::nullopt;
                if (!corrected) {
                    completion(
                        std::move(first.translation), sourceName(first.detectedSource), target, std::move(first.error));
                    return;
                }
                // One more request at most: whatever the second reply says is the outcome.
                sendTranslation(sender, text, *corrected, std::nullopt, controlsFor(*corrected),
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
        std::move(failed), std::move(cancellation), std::move(key));
}

} // namespace parlivo
