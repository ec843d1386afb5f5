#pragma once

#include "platform/Config.h"
#include "platform/HttpTransport.h"

#include <optional>
#include <string>
#include <string_view>

namespace parlivo {

// What one translate reply means. Exactly one of `translation` and `error` is set.
struct TranslateOutcome {
    std::optional<std::string> translation; // as DeepL sent it, possibly empty
    std::optional<std::string> detectedSource; // DeepL's code, e.g. "DE"
    std::optional<std::string> error; // a message for the user

    bool operator==(const TranslateOutcome&) const = default;
};

// The shown text when a stored key cannot go into a header, as written: its
// translation is QCoreApplication::translate("DeepL", unsendableKeyMessage).
extern const char* const unsendableKeyMessage;

// The DeepL host for this key: free-plan keys end in ":fx" (case matters).
std::string deeplHost(std::string_view key, const Config& config);

// False when the key holds a character that must never reach an HTTP header:
// C0 controls (CR and LF among them), DEL or C1 controls.
bool isSendableKey(std::string_view key);

// The value of the "Authorization" header for `key`, which must be sendable.
std::string deeplAuthorization(std::string_view key);

// DeepL's source-language code for a language code or tag: its language part
// in upper case ("PT-BR" and "pt" give "PT"), which is all DeepL takes there.
std::string deeplSourceCode(std::string_view language);

// POST /v2/translate of one text into `target`, with a 10-second idle time-out.
// `key` must be sendable; `text` is sent exactly as given. DeepL detects the
// source language itself unless `sourceLang` names it.
HttpRequest buildTranslateRequest(std::string_view key, const std::string& text, const std::string& target,
    const Config& config, const std::optional<std::string>& sourceLang = std::nullopt);

// Reads a /v2/translate reply, whatever it holds; never throws.
TranslateOutcome interpretTranslateReply(const HttpResponse& response);

} // namespace parlivo
