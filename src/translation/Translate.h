#pragma once

#include <functional>
#include <optional>
#include <string>

namespace parlivo {

// (translation, detected source code, error message): exactly one of
// translation and error message is set.
using TranslateCompletion = std::function<void(std::optional<std::string> translation,
    std::optional<std::string> detectedSource, std::optional<std::string> error)>;

// (translation, source language name or "Auto", target code, error message).
using SmartTranslateCompletion = std::function<void(std::optional<std::string> translation, std::string sourceName,
    std::string target, std::optional<std::string> error)>;

// What a caller settles itself instead of leaving it to the recogniser and
// the preferences. With either one set, DeepL's detection corrects nothing.
struct LanguageChoice {
    // The target, sent exactly as given.
    std::optional<std::string> target;
    // The text's language: the target follows from it as from a recognised
    // one, and DeepL is told to translate from it.
    std::optional<std::string> source;
};

// Sends `text` to DeepL for `target` with the stored key, which is read away
// from the calling thread: call on the main thread. The completion runs once:
// on the transport's thread after a reply, or from the main queue when no
// usable key could be read (nothing is sent then), never before this returns.
void deeplTranslate(const std::string& text, const std::string& target, TranslateCompletion completion);

// Translates text in the home language into the other language, and anything
// else into the home language; text with no recognisable language counts as
// home-language text. When DeepL's reply names a language that calls for the
// other target, the text is sent once more with that target and the second
// reply is the outcome, whatever it says. Completes once, like deeplTranslate,
// with the target of the last request.
void translateSmart(const std::string& text, SmartTranslateCompletion completion);
void translateSmart(const std::string& text, const LanguageChoice& choice, SmartTranslateCompletion completion);

} // namespace parlivo
