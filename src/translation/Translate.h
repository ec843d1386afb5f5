#pragma once

#include "platform/api/HttpTransport.h"
#include "translation/Formality.h"
#include "translation/GlossaryClient.h"
#include "translation/KeyStore.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace parlivo {

// (translation, detected source code, error message): exactly one of
// translation and error message is set.
using TranslateCompletion = std::function<void(std::optional<std::string> translation,
    std::optional<std::string> detectedSource, std::optional<std::string> error)>;

// (translation, source language name or "Auto", target code, error message,
// notice): the notice, when there is one, is a line the user reads beside
// the outcome (a chosen glossary that DeepL no longer has).
using SmartTranslateCompletion = std::function<void(std::optional<std::string> translation, std::string sourceName,
    std::string target, std::optional<std::string> error, std::optional<std::string> notice)>;

// What a caller settles itself instead of leaving it to the recogniser and
// the preferences. With either one set, DeepL's detection corrects nothing.
struct LanguageChoice {
    // Each one left out is the caller's to leave to the preferences.
    LanguageChoice(std::optional<std::string> target_ = std::nullopt, std::optional<std::string> source_ = std::nullopt,
        std::optional<Formality> formality_ = std::nullopt)
        : target(std::move(target_))
        , source(std::move(source_))
        , formality(formality_)
    {
    }

    // The target, sent exactly as given.
    std::optional<std::string> target;
    // The text's language: the target follows from it as from a recognised
    // one, and DeepL is told to translate from it.
    std::optional<std::string> source;
    // The address, for whatever target; else the one stored for the target.
    std::optional<Formality> formality;
    // The text is HTML: it goes cleaned (cleanedHtml) with DeepL's tag
    // handling, the recogniser reads its plain text, and the translation is HTML.
    bool html = false;
    // The glossary to translate with, instead of the one chosen for the
    // pair; its source language goes with it where the text's is not known.
    std::optional<GlossaryInfo> glossary;
};

// The most text one translation sends, in bytes of UTF-8. A longer text is
// refused with tooLongToTranslateMessage() before anything is sent: DeepL
// would take it in many requests, and a person would wait long for a card
// they could not read through.
constexpr std::size_t maxTranslatedBytes = std::size_t{1024} * 1024;
std::string tooLongToTranslateMessage();

// Sends `text` to DeepL for `target` with the stored key, which is read away
// from the calling thread: call on the main thread. The completion runs once:
// on the transport's thread after a reply, or from the main queue when no
// usable key could be read or the text is too long (nothing is sent then),
// never before this returns. A text over DeepL's limit on one request goes in
// several, one after another, and the translation is the pieces joined.
void deeplTranslate(const std::string& text, const std::string& target, TranslateCompletion completion);

// Translates text in the home language into the other language, and anything
// else into the home language; text with no recognisable language counts as
// home-language text. When DeepL's reply names a language that calls for the
// other target, the text is sent once more with that target and the second
// reply is the outcome, whatever it says. Completes once, like deeplTranslate,
// with the target of the last request.
//
// A request between the user's two languages carries the glossary chosen
// for its direction (Prefs::glossaryFor), with the text's language as its
// source: the recognised one, and for a corrected request DeepL's detected
// one. A chosen glossary DeepL answers 404 for is dropped from the choice
// and the text sent again without it; the notice says so.
void translateSmart(const std::string& text, SmartTranslateCompletion completion);
//
// `cancellation`, when given, ends the translation early from any thread:
// the request in flight ends, no other is sent, and the completion runs once
// with an error. `key`, when given, is the key the caller read for this
// translation, used instead of reading it again.
void translateSmart(const std::string& text, const LanguageChoice& choice, SmartTranslateCompletion completion,
    std::shared_ptr<HttpCancellation> cancellation = nullptr, HeldKey key = nullptr);

} // namespace parlivo
