#pragma once

#include "platform/api/Config.h"
#include "platform/api/HttpTransport.h"
#include "translation/LongTextSplit.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlivo {

// What one translate reply means. Exactly one of `translation` and `error` is set.
struct TranslateOutcome {
    std::optional<std::string> translation; // as DeepL sent it, possibly empty
    std::optional<std::string> detectedSource; // DeepL's code, e.g. "DE"
    std::optional<std::string> error; // a message for the user
    bool notFound = false; // DeepL answered 404: what the request named (its glossary) is not there

    bool operator==(const TranslateOutcome&) const = default;
};

// What a reply to a request of several texts means: their translations in
// order, or why there are none.
struct TranslateBatchOutcome {
    std::vector<std::string> translations;
    std::optional<std::string> detectedSource; // the first text's, as DeepL sent it
    std::optional<std::string> error; // set when `translations` is empty
    bool notFound = false; // as in TranslateOutcome

    bool operator==(const TranslateBatchOutcome&) const = default;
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

// How long a translate request may stay silent, and take in all.
constexpr std::chrono::milliseconds translateIdleTimeout{10000};
constexpr std::chrono::milliseconds translateDeadline{30000};

// What a translate request carries beyond its texts and languages, each sent
// only when set.
struct RequestControls {
    std::optional<std::string> formality; // DeepL's value, "prefer_more"
    bool html = false; // the texts are HTML: DeepL keeps the tags and translates the text inside
    std::optional<std::string> glossaryId = std::nullopt; // DeepL needs the source language with it

    bool operator==(const RequestControls&) const = default;
};

// POST /v2/translate of one text into `target`, with the bounds above.
// `key` must be sendable; `text` is sent exactly as given. DeepL detects the
// source language itself unless `sourceLang` names it.
HttpRequest buildTranslateRequest(std::string_view key, const std::string& text, const std::string& target,
    const Config& config, const std::optional<std::string>& sourceLang = std::nullopt,
    const RequestControls& controls = {});
// The same with several texts, each a `text` entry of its own.
HttpRequest buildTranslateRequest(std::string_view key, const std::vector<std::string>& texts,
    const std::string& target, const Config& config, const std::optional<std::string>& sourceLang = std::nullopt,
    const RequestControls& controls = {});

// What one translate request of ours may carry: DeepL refuses a body over
// 128 KiB and takes at most 50 texts; ours stay 8 KiB below its limit, the
// room DeepL advises for what sits between a client and its servers.
RequestBounds translateRequestBounds(
    const std::string& target, const std::optional<std::string>& sourceLang, const RequestControls& controls = {});

// The words for a DeepL exchange that failed: the transport's (see
// interpretTranslateReply), a refused key, a quota used up, DeepL's own
// message, or the HTTP status.
std::string deeplFailureMessage(const HttpResponse& response);

// Reads a /v2/translate reply, whatever it holds; never throws. A time-out
// and a connection refused, a name that does not resolve or no route to the
// host are told in words a person reads.
TranslateOutcome interpretTranslateReply(const HttpResponse& response);
// Reads a reply to a request of `count` texts; never throws.
TranslateBatchOutcome interpretTranslateReplies(const HttpResponse& response, std::size_t count);

} // namespace parlivo
