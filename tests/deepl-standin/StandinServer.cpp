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
// DeepL's limit on a translate request's body.
constexpr std::size_t maxTranslateBodyBytes = std::size_t{128} * 1024;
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

// "EN-GB" -> "EN": glossaries and their pairs name base languages only.
std::string baseCode(std::string_view code)
{
    std::string base(code.substr(0, code.find('-')));
    std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return std::toupper(c); });
    return base;
}

bool isGlossaryCode(std::string_view code)
{
    static const std::vector<std::string_view> codes{"AR", "BG", "CS", "DA", "DE", "EL", "EN", "ES", "ET", "FI", "FR",
        "HE", "HU", "ID", "IT", "JA", "KO", "LT", "LV", "NB", "NL", "PL", "PT", "RO", "RU", "SK", "SL", "SV", "TH",
        "TR", "UK", "VI", "ZH"};
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// One field of a CSV line, quotes as CSV has them; nothing on a broken quote.
std::optional<std::string> csvField(std::string_view line, std::size_t& at)
{
    std::string field;
    if (at < line.size() && line[at] == '"') {
        for (++at;; ++at) {
            if (at >= line.size())
                return std::nullopt;
            if (line[at] == '"') {
                if (at + 1 < line.size() && line[at + 1] == '"') {
                    field += '"';
                    ++at;
                    continue;
                }
                ++at;
                break;
            }
            field += line[at];
        }
        return field;
    }
    while (at < line.size() && line[at] != ',')
        field += line[at++];
    return field;
}

// DeepL's entry formats: one "source<sep>target" a line, no empty phrase, no source twice.
std::optional<std::vector<std::pair<std::string, std::string>>> parseEntries(std::string_view text, char separator)
{
    std::vector<std::pair<std::string, std::string>> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        std::string from, to;
        if (separator == '\t') {
            const std::size_t tab = line.find('\t');
            if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos)
                return std::nullopt;
            from = line.substr(0, tab);
            to = line.substr(tab + 1);
        } else {
            std::size_t at = 0;
            const auto first = csvField(line, at);
            if (!first || at >= line.size() || line[at] != ',')
                return std::nullopt;
            ++at;
            const auto second = csvField(line, at);
            // A third field is DeepL's optional language pair; it is not checked here.
            if (!second || (at < line.size() && line[at] != ','))
                return std::nullopt;
            from = *first;
            to = *second;
        }
        const bool duplicate
            = std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == from; });
        if (from.empty() || to.empty() || duplicate)
            return std::nullopt;
        entries.emplace_back(std::move(from), std::move(to));
    }
    if (entries.empty())
        return std::nullopt;
    return entries;
}

// The terms go in before the text is translated, so they come out as the glossary has them.
std::string applyGlossary(std::string text, const std::vector<std::pair<std::string, std::string>>& entries)
{
    for (const auto& [from, to] : entries) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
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
    server.Post("/v2/translate", [this](const httplib::Request& request, httplib::Response& response) {
        serveDeepL(request, response, Endpoint::Translate);
    });
    server.Get("/v2/usage", [this](const httplib::Request& request, httplib::Response& response) {
        serveDeepL(request, response, Endpoint::Usage);
    });
    const auto glossary = [this](const httplib::Request& request, httplib::Response& response) {
        serveDeepL(request, response, Endpoint::Glossaries);
    };
    server.Post("/v2/glossaries", glossary);
    server.Get("/v2/glossaries", glossary);
    server.Get(R"(/v2/glossaries/([^/]+))", glossary);
    server.Get(R"(/v2/glossaries/([^/]+)/entries)", glossary);
    server.Delete(R"(/v2/glossaries/([^/]+))", glossary);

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

void StandinServer::serveDeepL(const httplib::Request& request, httplib::Response& response, Endpoint endpoint)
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
        if (endpoint == Endpoint::Translate && request.body.size() > maxTranslateBodyBytes)
            answer = {413, messageBody("The request size exceeds the limit.")};
        else if (!known)
            answer = {403, messageBody("Authorization failed. Please supply a valid DeepL-Auth-Key.")};
        else
            answer = endpoint == Endpoint::Translate ? translate(request, key)
                : endpoint == Endpoint::Usage        ? usage(key)
                                                     : glossaries(request, key);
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
    std::optional<std::string> formality;
    std::optional<std::string> glossaryId;
    std::optional<std::string> tagHandling;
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
        const auto formalityValue = body.find("formality");
        if (formalityValue != body.end()) {
            if (!formalityValue->is_string())
                return {400, messageBody("Value for 'formality' not supported.")};
            formality = formalityValue->get<std::string>();
        }
        const auto glossaryValue = body.find("glossary_id");
        if (glossaryValue != body.end()) {
            if (!glossaryValue->is_string())
                return {400, messageBody("Value for 'glossary_id' not supported.")};
            glossaryId = glossaryValue->get<std::string>();
        }
        const auto tagHandlingValue = body.find("tag_handling");
        if (tagHandlingValue != body.end()) {
            if (!tagHandlingValue->is_string())
                return {400, messageBody("Value for 'tag_handling' not supported.")};
            tagHandling = tagHandlingValue->get<std::string>();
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
        if (request.has_param("formality"))
            formality = request.get_param_value("formality");
        if (request.has_param("tag_handling"))
            tagHandling = request.get_param_value("tag_handling");
        if (request.has_param("glossary_id"))
            glossaryId = request.get_param_value("glossary_id");
    } else {
        return {400, messageBody("Unsupported Content-Type.")};
    }
    if (!isTargetCode(target))
        return {400, messageBody("Value for 'target_lang' not supported.")};
    if (source && !isSourceCode(*source))
        return {400, messageBody("Value for 'source_lang' not supported.")};
    std::vector<std::pair<std::string, std::string>> entries;
    if (glossaryId) {
        if (!source)
            return {400, messageBody("Use of a glossary requires the source_lang parameter to be set.")};
        std::lock_guard lock(mutex_);
        const auto& own = glossaries_[key];
        const auto found = own.find(*glossaryId);
        if (found == own.end())
            return {404, messageBody("Glossary not found.")};
        // An EN or PT glossary serves either variant of the target.
        if (found->second.source != baseCode(*source) || found->second.target != baseCode(target))
            return {400, messageBody("Language pair of the glossary does not match the request.")};
        entries = found->second.entries;
    }
    // "more" and "less" fail for a target without formality; the prefer_ forms fall back to the default.
    Address address = Address::Default;
    if (formality) {
        const std::string& value = *formality;
        if (value != "default" && value != "more" && value != "less" && value != "prefer_more"
            && value != "prefer_less")
            return {400, messageBody("Value for 'formality' not supported.")};
        const bool strict = value == "more" || value == "less";
        if (strict && !hasFormality(target))
            return {400, messageBody("'formality' is not supported for given 'target_lang'.")};
        if (hasFormality(target) && value != "default")
            address = value.ends_with("more") ? Address::Formal : Address::Informal;
    }

    if (tagHandling && *tagHandling != "html" && *tagHandling != "xml")
        return {400, messageBody("Value for 'tag_handling' not supported.")};
    // Both keep the tags, translate the text between them and bill only that.
    const bool html = tagHandling.has_value();

    long characters = 0;
    for (const std::string& text : texts)
        characters += html ? countHtmlCharacters(text) : countCharacters(text);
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
        const std::string termed = applyGlossary(text, entries);
        Translation result
            = html ? standin::translateHtml(termed, target, address) : standin::translate(termed, target, address);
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

nlohmann::json StandinServer::Glossary::info() const
{
    // DeepL names a glossary's languages in lower case ("en"), whatever case they were given in.
    const auto lower = [](std::string code) {
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
        return code;
    };
    return json{{"glossary_id", id}, {"name", name}, {"ready", true}, {"source_lang", lower(source)},
        {"target_lang", lower(target)}, {"creation_time", created}, {"entry_count", entries.size()}};
}

StandinServer::Answer StandinServer::glossaries(const httplib::Request& request, const std::string& key)
{
    if (request.method == "POST")
        return createGlossary(request, key);
    std::lock_guard lock(mutex_);
    auto& own = glossaries_[key];
    if (request.matches.size() < 2) {
        json list = json::array();
        for (const auto& [id, glossary] : own)
            list.push_back(glossary.info());
        return {200, json{{"glossaries", list}}.dump()};
    }
    const auto found = own.find(request.matches[1].str());
    if (found == own.end())
        return {404, messageBody("Glossary not found.")};
    if (request.method == "DELETE") {
        own.erase(found);
        return {204, "", ""};
    }
    if (startsWith(request.path, "/v2/glossaries/" + found->first + "/entries")) {
        std::string tsv;
        for (const auto& [from, to] : found->second.entries)
            tsv += from + "\t" + to + "\n";
        return {200, tsv, "text/tab-separated-values"};
    }
    return {200, found->second.info().dump()};
}

StandinServer::Answer StandinServer::createGlossary(const httplib::Request& request, const std::string& key)
{
    std::map<std::string, std::string> fields;
    const bool isJson = startsWith(request.get_header_value("Content-Type"), "application/json");
    const json body = isJson ? json::parse(request.body, nullptr, false) : json();
    for (const char* name : {"name", "source_lang", "target_lang", "entries", "entries_format"}) {
        if (isJson && body.is_object() && body.contains(name) && body.at(name).is_string())
            fields[name] = body.at(name).get<std::string>();
        else if (!isJson && request.has_param(name))
            fields[name] = request.get_param_value(name);
    }
    for (const char* name : {"name", "source_lang", "target_lang", "entries", "entries_format"}) {
        if (fields[name].empty())
            return {400, messageBody(std::string("Missing or invalid argument: ") + name)};
    }
    const std::string source = baseCode(fields["source_lang"]);
    const std::string target = baseCode(fields["target_lang"]);
    if (!isGlossaryCode(source) || !isGlossaryCode(target) || source == target)
        return {400, messageBody("Unsupported glossary source and target language pair")};
    const std::string& format = fields["entries_format"];
    if (format != "tsv" && format != "csv")
        return {400, messageBody("Value for 'entries_format' not supported.")};
    const auto entries = parseEntries(fields["entries"], format == "csv" ? ',' : '\t');
    if (!entries)
        return {400, messageBody("Invalid glossary entries provided")};

    std::lock_guard lock(mutex_);
    Glossary glossary{"standin-glossary-" + std::to_string(++glossariesMade_), fields["name"], source, target,
        "2026-01-01T00:00:00.000Z", *entries};
    const json info = glossary.info();
    glossaries_[key][glossary.id] = std::move(glossary);
    return {201, info.dump()};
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
