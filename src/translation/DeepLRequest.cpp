#include "translation/DeepLRequest.h"

#include "translation/LanguageName.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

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

HttpRequest buildTranslateRequest(std::string_view key, const std::string& text, const std::string& target,
    const Config& config, const std::optional<std::string>& sourceLang)
{
    json body = {{"text", json::array({text})}, {"target_lang", target}};
    if (sourceLang)
        body["source_lang"] = *sourceLang;
    HttpRequest request;
    request.method = "POST";
    request.url = "https://" + deeplHost(key, config) + "/v2/translate";
    // Moved in, not copied from a list: the key leaves no copy behind.
    request.headers.emplace_back("Authorization", deeplAuthorization(key));
    request.headers.emplace_back("Content-Type", "application/json");
    // Malformed UTF-8 in the text becomes U+FFFD instead of failing the request.
    request.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    request.idleTimeout = std::chrono::seconds{10};
    return request;
}

TranslateOutcome interpretTranslateReply(const HttpResponse& response)
{
    if (response.transportError)
        return failure(*response.transportError);

    const long status = response.status;
    const auto reply = parseBody(response.body);
    if (!reply || !reply->is_object())
        return failure(badResponse(status));

    // A usable translation wins whatever the status says.
    if (const json* translation = usableTranslation(*reply)) {
        const std::string* detected = stringMember(*translation, "detected_source_language");
        return {*stringMember(*translation, "text"), detected ? std::optional(*detected) : std::nullopt, std::nullopt};
    }
    if (status == 456)
        return failure(text(QT_TRANSLATE_NOOP("DeepL", "DeepL monthly quota used up.")));
    if (status == 403)
        return failure(text(QT_TRANSLATE_NOOP("DeepL", "DeepL rejected the API key.")));
    if (const std::string* message = stringMember(*reply, "message"))
        return failure(*message);
    return failure(withStatus(QT_TRANSLATE_NOOP("DeepL", "DeepL error (HTTP %1)"), status));
}

} // namespace parlivo
