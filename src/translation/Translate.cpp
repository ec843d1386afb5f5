#include "translation/Translate.h"

#include "platform/api/HttpTransport.h"
#include "platform/api/LanguageRecognizer.h"
#include "platform/api/MainQueue.h"
#include "platform/api/SecretWipe.h"
#include "platform/api/Services.h"
#include "translation/DeepLRequest.h"
#include "translation/DeepLSender.h"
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
                completion({std::nullopt, std::nullopt, std::move(reply.error), reply.notFound});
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

// A glossary one request carries, with the source language DeepL then needs.
struct GlossaryUse {
    std::string id;
    std::string name;
    std::string sourceLang; // sent with it
    std::string from, into; // the pair it was chosen for
    bool stored = false; // the user's choice for the pair, not one named for this translation
};

std::string glossaryGoneNotice(const std::string& name)
{
    //: One line on the card under the translation; %1 is the glossary's name.
    return QCoreApplication::translate("DeepL", "The glossary “%1” no longer exists on DeepL and was removed.")
        .arg(QString::fromStdString(name))
        .toStdString();
}

// One translation with its glossary, when there is one. A chosen glossary
// DeepL no longer has is dropped from the choice, and the text is sent once
// more without it, with a notice that says so: never a failed translation.
void sendWithGlossary(const std::shared_ptr<const Sender>& sender, const std::string& text, const std::string& target,
    const std::optional<std::string>& sourceLang, const RequestControls& controls,
    const std::optional<GlossaryUse>& glossary,
    std::function<void(TranslateOutcome, std::optional<std::string> notice)> completion)
{
    if (!glossary) {
        sendTranslation(
            sender, text, target, sourceLang, controls, [completion = std::move(completion)](TranslateOutcome outcome) {
                completion(std::move(outcome), std::nullopt);
            });
        return;
    }
    RequestControls withGlossary = controls;
    withGlossary.glossaryId = glossary->id;
    sendTranslation(sender, text, target, glossary->sourceLang, withGlossary,
        [=, completion = std::move(completion)](TranslateOutcome outcome) {
            if (!outcome.notFound || !glossary->stored) {
                completion(std::move(outcome), std::nullopt);
                return;
            }
            sender->mainQueue.async([use = *glossary] {
                // Unless the user chose another one meanwhile.
                if (const auto chosen = Prefs::glossaryFor(use.from, use.into); chosen && chosen->id == use.id)
                    Prefs::setGlossaryFor(use.from, use.into, std::nullopt);
            });
            sendTranslation(sender, text, target, sourceLang, controls,
                [completion, notice = glossaryGoneNotice(glossary->name)](
                    TranslateOutcome retried) { completion(std::move(retried), notice); });
        });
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
            completion(std::nullopt, "Auto", target, tooLongToTranslateMessage(), std::nullopt);
        });
        return;
    }
    // The text's language, where the caller or the recogniser knows it.
    std::optional<std::string> language = choice.source;
    std::string target;
    if (choice.target) {
        target = *choice.target;
    } else {
        if (!language)
            language = services().languageRecognizer->dominantLanguage(choice.html ? plainTextOfHtml(text) : text);
        target = targetFor(language, home, other);
    }
    std::optional<std::string> sourceLang;
    if (choice.source)
        sourceLang = deeplSourceCode(*choice.source);
    // The formality goes with the target, and a corrected target (home or
    // other) takes its own: both are read here, on the main thread.
    const auto controlsOf = [&choice](const std::string& code) {
        return RequestControls{
            formalityParameter(choice.formality.value_or(Prefs::formalityFor(code))), choice.html, std::nullopt};
    };
    const RequestControls controls = controlsOf(target);
    const RequestControls homeControls = controlsOf(home);
    const RequestControls otherControls = controlsOf(other);
    const auto controlsFor = [home, homeControls, otherControls](const std::string& corrected) {
        return corrected == home ? homeControls : otherControls;
    };
    // The glossaries chosen for the two directions between the user's
    // languages, read here for a corrected request as well.
    const auto storedUse = [](const std::string& from, const std::string& into) -> std::optional<GlossaryUse> {
        auto chosen = Prefs::glossaryFor(from, into);
        if (!chosen)
            return std::nullopt;
        return GlossaryUse{std::move(chosen->id), std::move(chosen->name), deeplSourceCode(from), from, into, true};
    };
    const std::optional<GlossaryUse> homeToOther = storedUse(home, other);
    const std::optional<GlossaryUse> otherToHome = storedUse(other, home);
    const auto glossaryBetween = [home, other, homeToOther, otherToHome](
                                     const std::optional<std::string>& from, const std::string& into) {
        const auto same = [](const std::string& a, const std::string& b) { return languageBase(a) == languageBase(b); };
        if (!from || same(home, other))
            return std::optional<GlossaryUse>();
        if (same(*from, home) && into == other)
            return homeToOther;
        if (same(*from, other) && into == home)
            return otherToHome;
        return std::optional<GlossaryUse>();
    };
    std::optional<GlossaryUse> glossary;
    if (choice.glossary) {
        // Named for this translation: DeepL needs a source, its own one where none is known.
        const std::string from = language.value_or(choice.glossary->source);
        glossary = GlossaryUse{choice.glossary->id, choice.glossary->name, sourceLang.value_or(deeplSourceCode(from)),
            from, target, false};
    } else {
        glossary = glossaryBetween(language, target);
        if (glossary && sourceLang)
            glossary->sourceLang = *sourceLang;
    }
    // With its source named, DeepL detects nothing that could correct the target.
    const bool correctable = !choice.target && !choice.source && !glossary;

    auto failed = [target, completion](
                      const std::string& problem) { completion(std::nullopt, "Auto", target, problem, std::nullopt); };
    withSender(
        [=, completion = std::move(completion)](const std::shared_ptr<const Sender>& sender) {
            sendWithGlossary(sender, text, target, sourceLang, controls, glossary,
                [=](TranslateOutcome first, std::optional<std::string> notice) {
                    const auto corrected = correctable ? correctedTarget(first, target, home, other) : std::nullopt;
                    if (!corrected) {
                        completion(std::move(first.translation), sourceName(first.detectedSource), target,
                            std::move(first.error), std::move(notice));
                        return;
                    }
                    // One more request at most: whatever the second reply says is the outcome.
                    sendWithGlossary(sender, text, *corrected, std::nullopt, controlsFor(*corrected),
                        glossaryBetween(first.detectedSource, *corrected),
                        [corrected = *corrected, firstDetected = first.detectedSource, firstNotice = notice,
                            completion](TranslateOutcome second, std::optional<std::string> secondNotice) {
                            auto detected = second.translation ? second.detectedSource : std::nullopt;
                            if (second.translation && !detected)
                                detected = firstDetected;
                            completion(std::move(second.translation), sourceName(detected), corrected,
                                std::move(second.error), secondNotice ? std::move(secondNotice) : firstNotice);
                        });
                });
        },
        std::move(failed), std::move(cancellation), std::move(key));
}

} // namespace parlivo
