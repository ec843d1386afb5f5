#include "StandinServer.h"

#include "PhraseBook.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <thread>

namespace parlivo::standin {

namespace {

using nlohmann::json;

constexpr std::string_view authPrefix = "DeepL-Auth-Key ";
constexpr int longestWaitMs = 10 * 60 * 1000;

std::optional<std::size_t> byteCount(const json& value)
{
    if (value.is_number_unsigned() || (value.is_number_integer() && value.get<long long>() >= 0))
        return value.get<std::size_t>();
    return std::nullopt;
}

std::optional<int> milliseconds(const json& value)
{
    const auto count = byteCount(value);
    if (!count || *count > static_cast<std::size_t>(longestWaitMs))
        return std::nullopt;
    return static_cast<int>(*count);
}

std::string messageBody(std::string_view message)
{
    return json{{"message", message}}.dump();
}

// Two or three letters, then optionally a hyphen and a region, script or variant: "EN-US", "ZH-HANS", "ES-419".
bool isTargetCode(std::string_view code)
{
    const std::string_view language = code.substr(0, code.find('-'));
    const std::string_view rest = code.substr(language.size());
    const bool plainLanguage = language.size() >= 2 && language.size() <= 3
        && std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); });
    return plainLanguage
        && (rest.empty()
            || (rest.size() >= 3 && rest.size() <= 9
                && std::all_of(rest.begin() + 1, rest.end(), [](unsigned char c) { return std::isalnum(c); })));
}

// What DeepL takes as source_lang: the language alone, "DE", "PT".
bool isSourceCode(std::string_view code)
{
    return code.size() >= 2 && code.size() <= 3
        && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isupper(c); });
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

void sleepFor(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

std::optional<Scripted> Scripted::fromJson(const json& object)
{
    if (!object.is_object())
        return std::nullopt;
    Scripted scripted;
    bool replacesAnswer = false;
    for (const auto& [name, value] : object.items()) {
        std::optional<int> ms;
        std::optional<std::size_t> bytes;
        if (name == "status" && value.is_number_integer() && value.get<long long>() >= 100
            && value.get<long long>() <= 599) {
            scripted.status = value.get<int>();
            replacesAnswer = true;
        } else if (name == "body" && value.is_string()) {
            scripted.body = value.get<std::string>();
            replacesAnswer = true;
        } else if (name == "body" && (value.is_object() || value.is_array())) {
            scripted.body = value.dump();
            replacesAnswer = true;
        } else if (name == "content_type" && value.is_string()) {
            scripted.contentType = value.get<std::string>();
        } else if (name == "delay_ms" && (ms = milliseconds(value))) {
            scripted.delayMs = *ms;
        } else if (name == "stall_ms" && (ms = milliseconds(value))) {
            scripted.stallMs = *ms;
        } else if (name == "drip_ms" && (ms = milliseconds(value))) {
            scripted.dripMs = *ms;
        } else if (name == "stall_after_bytes" && (bytes = byteCount(value))) {
            scripted.stallAfterBytes = *bytes;
        } else if (name == "cut_after_bytes" && (bytes = byteCount(value))) {
            scripted.cutAfterBytes = *bytes;
        } else {
            return std::nullopt;
        }
    }
    if (replacesAnswer && !scripted.status)
        scripted.status = 200;
    return scripted;
}

StandinServer::StandinServer(std::map<std::string, long> accounts, long characterLimit)
    : used_(std::move(accounts))
    , characterLimit_(characterLimit)
{
}

void StandinServer::install(httplib::Server& server)
{
    server.Post("/v2/translate",
        [this](const httplib::Request& request, httplib::Response& response) { serveDeepL(request, response, true); });
    server.Get("/v2/usage",
        [this](const httplib::Request& request, httplib::Response& response) { serveDeepL(request, response, false); });

    server.Post("/standin/next", [this](const httplib::Request& request, httplib::Response& response) {
        const auto scripted = Scripted::fromJson(json::parse(request.body, nullptr, false));
        if (!scripted) {
            response.status = 400;
            response.set_content(messageBody("Not a valid script for the next answer."), "application/json");
            return;
        }
        std::lock_guard lock(mutex_);
        scripted_.push_back(*scripted);
        response.set_content(json{{"queued", scripted_.size()}}.dump(), "application/json");
    });
    // Teaches the detected language of whole texts: {"text": "DE", ...}.
    server.Post("/standin/languages", [this](const httplib::Request& request, httplib::Response& response) {
        const json taught = json::parse(request.body, nullptr, false);
        const bool valid = taught.is_object() && std::all_of(taught.begin(), taught.end(), [](const json& code) {
            return code.is_string() && isSourceCode(code.get<std::string>());
        });
        if (!valid) {
            response.status = 400;
            response.set_content(messageBody("Expected an object of texts and language codes."), "application/json");
            return;
        }
        std::lock_guard lock(mutex_);
        for (const auto& [text, code] : taught.items())
            languageOfText_[text] = code.get<std::string>();
        response.set_content(json{{"taught", languageOfText_.size()}}.dump(), "application/json");
    });
    server.Get("/standin/last", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        if (!last_) {
            response.status = 404;
            response.set_content(messageBody("No request yet."), "application/json");
            return;
        }
        response.set_content(last_->dump(), "application/json");
    });
}

void StandinServer::serveDeepL(const httplib::Request& request, httplib::Response& response, bool translation)
{
    std::optional<Scripted> scripted;
    {
        std::lock_guard lock(mutex_);
        record(request);
        if (!scripted_.empty()) {
            scripted = scripted_.front();
            scripted_.pop_front();
        }
    }

    Answer answer;
    if (scripted && scripted->status) {
        answer = {*scripted->status, scripted->body, scripted->contentType};
    } else {
        const std::string authorization = request.get_header_value("Authorization");
        const std::string key = startsWith(authorization, authPrefix) ? authorization.substr(authPrefix.size()) : "";
        bool known;
        {
            std::lock_guard lock(mutex_);
            known = used_.count(key) > 0;
        }
        if (!known)
            answer = {403, messageBody("Authorization failed. Please supply a valid DeepL-Auth-Key.")};
        else
            answer = translation ? translate(request, key) : usage(key);
    }

    if (scripted && scripted->delayMs > 0)
        sleepFor(scripted->delayMs);
    response.status = answer.status;
    if (!scripted || answer.body.empty()
        || (!scripted->stallAfterBytes && !scripted->dripMs && !scripted->cutAfterBytes)) {
        response.set_content(answer.body, answer.contentType);
        return;
    }

    // The body goes out piece by piece so that the client sees it stall, drip or break off.
    auto body = std::make_shared<const std::string>(std::move(answer.body));
    auto stalled = std::make_shared<bool>(false);
    const Scripted how = *scripted;
    response.set_content_provider(body->size(), answer.contentType,
        [body, stalled, how](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (how.cutAfterBytes && offset >= *how.cutAfterBytes)
                return false;
            std::size_t end = body->size();
            if (how.cutAfterBytes)
                end = std::min(end, *how.cutAfterBytes);
            if (how.stallAfterBytes && offset <= *how.stallAfterBytes) {
                if (offset < *how.stallAfterBytes) {
                    end = std::min(end, *how.stallAfterBytes);
                } else if (!*stalled) {
                    *stalled = true;
                    sleepFor(how.stallMs);
                }
            }
            if (how.dripMs > 0) {
                sleepFor(how.dripMs);
                end = offset + 1;
            }
            return sink.write(body->data() + offset, end - offset);
        });
}

StandinServer::Answer StandinServer::translate(const httplib::Request& request, const std::string& key)
{
    std::vector<std::string> texts;
    std::string target;
    std::optional<std::string> source;
    const std::string contentType = request.get_header_value("Content-Type");
    if (startsWith(contentType, "application/json")) {
        const json body = json::parse(request.body, nullptr, false);
        if (!body.is_object())
            return {400, messageBody("The request body is not a JSON object.")};
        const auto text = body.find("text");
        if (text == body.end())
            return {400, messageBody("Parameter 'text' not specified.")};
        if (!text->is_array() || text->empty()
            || !std::all_of(text->begin(), text->end(), [](const json& item) { return item.is_string(); }))
            return {400, messageBody("Value for 'text' not supported.")};
        for (const json& item : *text)
            texts.push_back(item.get<std::string>());
        const auto targetLang = body.find("target_lang");
        if (targetLang == body.end())
            return {400, messageBody("Parameter 'target_lang' not specified.")};
        if (!targetLang->is_string())
            return {400, messageBody("Value for 'target_lang' not supported.")};
        target = targetLang->get<std::string>();
        const auto sourceLang = body.find("source_lang");
        if (sourceLang != body.end()) {
            if (!sourceLang->is_string())
                return {400, messageBody("Value for 'source_lang' not supported.")};
            source = sourceLang->get<std::string>();
        }
    } else if (startsWith(contentType, "application/x-www-form-urlencoded")) {
        for (std::size_t i = 0; i < request.get_param_value_count("text"); ++i)
            texts.push_back(request.get_param_value("text", i));
        if (texts.empty())
            return {400, messageBody("Parameter 'text' not specified.")};
        if (!request.has_param("target_lang"))
            return {400, messageBody("Parameter 'target_lang' not specified.")};
        target = request.get_param_value("target_lang");
        if (request.has_param("source_lang"))
            source = request.get_param_value("source_lang");
    } else {
        return {400, messageBody("Unsupported Content-Type.")};
    }
    if (!isTargetCode(target))
        return {400, messageBody("Value for 'target_lang' not supported.")};
    if (source && !isSourceCode(*source))
        return {400, messageBody("Value for 'source_lang' not supported.")};

    long characters = 0;
    for (const std::string& text : texts)
        characters += countCharacters(text);
    {
        std::lock_guard lock(mutex_);
        long& used = used_[key];
        if (used + characters > characterLimit_)
            return {456, messageBody("Quota Exceeded")};
        used += characters;
    }

    // Like DeepL, a named source language is what it reports as detected.
    json translations = json::array();
    for (const std::string& text : texts) {
        Translation result = standin::translate(text, target);
        if (source) {
            result.detectedSource = *source;
        } else {
            std::lock_guard lock(mutex_);
            if (const auto taught = languageOfText_.find(text); taught != languageOfText_.end())
                result.detectedSource = taught->second;
        }
        translations.push_back({{"detected_source_language", result.detectedSource}, {"text", result.text}});
    }
    return {200, json{{"translations", translations}}.dump()};
}

StandinServer::Answer StandinServer::usage(const std::string& key)
{
    std::lock_guard lock(mutex_);
    return {200, json{{"character_count", used_[key]}, {"character_limit", characterLimit_}}.dump()};
}

// Keeps what the client sent for /standin/last. (httplib drops headers with an empty value.)
void StandinServer::record(const httplib::Request& request)
{
    json headers = json::object();
    for (const auto& [name, value] : request.headers) {
        auto& slot = headers[name];
        slot = slot.is_null() ? value : slot.get<std::string>() + ", " + value;
    }
    last_ = json{{"method", request.method}, {"target", request.target}, {"headers", headers}, {"body", request.body},
        {"remote_port", request.remote_port}};
}

} // namespace parlivo::standin
