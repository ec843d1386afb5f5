#include "translation/DeepLRequest.h"

#include "translation/LanguageName.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace parlivo {

namespace {

using nlohmann::json;

// Real replies are three levels deep. The parser and the destructor cope with
// any depth, but copying, comparing or printing a value recurses, so a body
// nested far deeper than any reply is refused as not JSON.
constexpr int maxJsonDepth = 512;

// The parsed body, or nothing when it is not JSON.
std::optional<json> parseBody(const std::string& body)
{
    bool tooDeep = false;
    json::parser_callback_t limitDepth = [&tooDeep](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
            && depth >= maxJsonDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    json parsed = json::parse(body, limitDepth, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || tooDeep)
        return std::nullopt;
    return parsed;
}

const std::string* stringMember(const json& object, const char* name)
{
    auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        return nullptr;
    return found->get_ptr<const std::string*>();
}

// The first translation's object when it carries a string "text".
const json* usableTranslation(const json& reply)
{
    auto translations = reply.find("translations");
    if (translations == reply.end() || !translations->is_array() || translations->empty())
        return nullptr;
    const json& first = translations->front();
    if (!first.is_object() || !stringMember(first, "text"))
        return nullptr;
    return &first;
}

TranslateOutcome failure(std::string message)
{
    return {std::nullopt, std::nullopt, std::move(message)};
}

std::string text(const char* source)
{
    return QCoreApplication::translate("DeepL", source).toStdString();
}

// A text with the HTTP status in place of %1.
std::string withStatus(const char* source, long status)
{
    return QCoreApplication::translate("DeepL", source).arg(status).toStdString();
}

std::string badResponse(long status)
{
    //: %1 is the HTTP status code, as "502".
    return withStatus(QT_TRANSLATE_NOOP("DeepL", "Bad response from DeepL (HTTP %1)."), status);
}

} // namespace

const char* const unsendableKeyMessage = QT_TRANSLATE_NOOP("DeepL",
    "Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → "
    "Settings…");

std::string deeplHost(std::string_view key, const Config& config)
{
    return key.ends_with(":fx") ? config.deeplFreeHost : config.deeplProHost;
}

bool isSendableKey(std::string_view key)
{
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto byte = static_cast<unsigned char>(key[i]);
        if (byte < 0x20 || byte == 0x7F)
            return false;
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
        if (byte == 0xC2 && i + 1 < key.size()) {
            const auto next = static_cast<unsigned char>(key[i + 1]);
            if (next >= 0x80 && next <= 0x9F)
                return false;
        }
    }
    return true;
}

std::string deeplAuthorization(std::string_view key)
{
    // Built in place: a temporary would leave a copy of the key in freed memory.
    constexpr std::string_view scheme = "DeepL-Auth-Key ";
    std::string value;
    value.reserve(scheme.size() + key.size());
    value.append(scheme).append(key);
    return value;
}

std::string deeplSourceCode(std::string_view language)
{
    std::string code = languageBase(language);
    for (char& c : code) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return code;
}

namespace {

json translateBody(json texts, const std::string& target, const std::optional<std::string>& sourceLang,
    const RequestControls& controls)
{
    json body = {{"text", std::move(texts)}, {"target_lang", target}};
    if (sourceLang)
        body["source_lang"] = *sourceLang;
    if (controls.formality)
        body["formality"] = *controls.formality;
    if (controls.html)
        body["tag_handling"] = "html";
    if (controls.glossaryId)
        body["glossary_id"] = *controls.glossaryId;
    return body;
}

} // namespace

HttpRequest buildTranslateRequest(std::string_view key, const std::string& text, const std::string& target,
    const Config& config, const std::optional<std::string>& sourceLang, const RequestControls& controls)
{
    return buildTranslateRequest(key, std::vector<std::string>{text}, target, config, sourceLang, controls);
}

HttpRequest buildTranslateRequest(std::string_view key, const std::vector<std::string>& texts,
    const std::string& target, const Config& config, const std::optional<std::string>& sourceLang,
    const RequestControls& controls)
{
    const json body = translateBody(texts, target, sourceLang, controls);
    HttpRequest request;
    request.method = "POST";
    request.url = "https://" + deeplHost(key, config) + "/v2/translate";
    // Moved in, not copied from a list: the key leaves no copy behind.
    request.headers.emplace_back("Authorization", deeplAuthorization(key));
    request.headers.emplace_back("Content-Type", "application/json");
    // Malformed UTF-8 in the text becomes U+FFFD instead of failing the request.
    request.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    request.idleTimeout = translateIdleTimeout;
    request.deadline = translateDeadline;
    return request;
}

RequestBounds translateRequestBounds(
    const std::string& target, const std::optional<std::string>& sourceLang, const RequestControls& controls)
{
    constexpr std::size_t deeplMaxBodyBytes = std::size_t{128} * 1024;
    constexpr std::size_t headroomBytes = std::size_t{8} * 1024;
    constexpr std::size_t deeplMaxTexts = 50;
    return {deeplMaxBodyBytes - headroomBytes, translateBody(json::array(), target, sourceLang, controls).dump().size(),
        deeplMaxTexts};
}

TranslateBatchOutcome interpretTranslateReplies(const HttpResponse& response, std::size_t count)
{
    if (!response.transportError) {
        const auto reply = parseBody(response.body);
        const json* translations = nullptr;
        if (reply && reply->is_object()) {
            auto found = reply->find("translations");
            if (found != reply->end() && found->is_array())
                translations = &*found;
        }
        const bool complete = translations && translations->size() == count
            && std::all_of(translations->begin(), translations->end(),
                [](const json& item) { return item.is_object() && stringMember(item, "text"); });
        if (complete && count > 0) {
            TranslateBatchOutcome outcome;
            for (const json& item : *translations)
                outcome.translations.push_back(*stringMember(item, "text"));
            if (const std::string* detected = stringMember(translations->front(), "detected_source_language"))
                outcome.detectedSource = *detected;
            return outcome;
        }
    }
    TranslateOutcome single = interpretTranslateReply(response);
    // A reply with translations for some of the texts is no answer for the rest.
    return {{}, std::nullopt, single.error ? std::move(single.error) : badResponse(response.status), single.notFound};
}

namespace {

// The card's words for a failure below HTTP; the transport's own where a
// person could do nothing more with them.
std::string transportMessage(const HttpResponse& response)
{
    const auto seconds = [](std::chrono::milliseconds bound) {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(bound).count());
    };
    switch (response.failure) {
    case TransportFailure::IdleTimeOut:
        //: %1 is a number of seconds, 10.
        return QCoreApplication::translate(
            "DeepL", "DeepL did not answer within %1 seconds. Check the connection and try again.")
            .arg(seconds(translateIdleTimeout))
            .toStdString();
    case TransportFailure::Deadline:
        //: %1 is a number of seconds, 30.
        return QCoreApplication::translate(
            "DeepL", "DeepL did not finish answering within %1 seconds. Check the connection and try again.")
            .arg(seconds(translateDeadline))
            .toStdString();
    case TransportFailure::ConnectionRefused:
        return text(QT_TRANSLATE_NOOP("DeepL", "DeepL's server refused the connection. Try again in a moment."));
    case TransportFailure::HostNotFound:
        return text(QT_TRANSLATE_NOOP(
            "DeepL", "DeepL's server could not be found. Check the internet connection and try again."));
    case TransportFailure::NoRoute:
        return text(QT_TRANSLATE_NOOP(
            "DeepL", "There is no way to DeepL's server from here. Check the internet connection and try again."));
    case TransportFailure::None:
    case TransportFailure::Cancelled:
    case TransportFailure::Other:
        break;
    }
    return *response.transportError;
}

} // namespace

std::string deeplFailureMessage(const HttpResponse& response)
{
    if (response.transportError)
        return transportMessage(response);
    const long status = response.status;
    if (status == 456)
        return text(QT_TRANSLATE_NOOP("DeepL", "DeepL monthly quota used up."));
    if (status == 403)
        return text(QT_TRANSLATE_NOOP("DeepL", "DeepL rejected the API key."));
    const auto reply = parseBody(response.body);
    if (!reply || !reply->is_object())
        return badResponse(status);
    if (const std::string* message = stringMember(*reply, "message"))
        return *message;
    return withStatus(QT_TRANSLATE_NOOP("DeepL", "DeepL error (HTTP %1)"), status);
}

TranslateOutcome interpretTranslateReply(const HttpResponse& response)
{
    if (response.transportError)
        return failure(transportMessage(response));

    const auto reply = parseBody(response.body);
    if (!reply || !reply->is_object())
        return failure(badResponse(response.status));

    // A usable translation wins whatever the status says.
    if (const json* translation = usableTranslation(*reply)) {
        const std::string* detected = stringMember(*translation, "detected_source_language");
        return {*stringMember(*translation, "text"), detected ? std::optional(*detected) : std::nullopt, std::nullopt};
    }
    TranslateOutcome outcome = failure(deeplFailureMessage(response));
    outcome.notFound = response.status == 404;
    return outcome;
}

} // namespace parlivo
