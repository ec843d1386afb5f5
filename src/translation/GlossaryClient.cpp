#include "translation/GlossaryClient.h"

#include "platform/api/MainQueue.h"
#include "translation/DeepLRequest.h"
#include "translation/DeepLSender.h"

#include <QByteArray>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <memory>

namespace parlivo {

namespace {

using nlohmann::json;

HttpRequest glossaryRequest(std::string_view key, const Config& config, std::string method, const std::string& path)
{
    HttpRequest request;
    request.method = std::move(method);
    request.url = "https://" + deeplHost(key, config) + "/v2/glossaries" + path;
    request.headers.emplace_back("Authorization", deeplAuthorization(key));
    request.idleTimeout = translateIdleTimeout;
    request.deadline = translateDeadline;
    return request;
}

// An id as one path segment: whatever it holds cannot reach another path.
std::string pathOf(const std::string& id)
{
    return "/" + QUrl::toPercentEncoding(QString::fromStdString(id)).toStdString();
}

bool succeeded(const HttpResponse& response)
{
    return !response.transportError && response.status >= 200 && response.status < 300;
}

std::optional<GlossaryInfo> glossaryOf(const json& item)
{
    if (!item.is_object())
        return std::nullopt;
    const auto text = [&item](const char* name) -> std::optional<std::string> {
        const auto found = item.find(name);
        if (found == item.end() || !found->is_string())
            return std::nullopt;
        return found->get<std::string>();
    };
    const auto id = text("glossary_id");
    const auto name = text("name");
    const auto source = text("source_lang");
    const auto target = text("target_lang");
    const auto count = item.find("entry_count");
    if (!id || id->empty() || !name || !source || !target || count == item.end() || !count->is_number_integer())
        return std::nullopt;
    return GlossaryInfo{*id, *name, *source, *target, count->get<std::int64_t>()};
}

std::string badReply(const HttpResponse& response)
{
    HttpResponse unreadable = response;
    unreadable.body.clear();
    return deeplFailureMessage(unreadable);
}

// Runs `exchange` with a sender, or hands the key's problem to `failed`;
// the reply is read on the transport's thread and delivered on the main queue.
template <typename Outcome>
void withKey(std::function<HttpRequest(const Sender&)> request, std::function<Outcome(const HttpResponse&)> interpret,
    std::function<void(Outcome)> completion, std::function<Outcome(std::string)> failure)
{
    withSender(
        [request = std::move(request), interpret = std::move(interpret), completion](
            const std::shared_ptr<const Sender>& sender) {
            sender->send(request(*sender), [sender, interpret, completion](const HttpResponse& response) {
                sender->mainQueue.async(
                    [completion, outcome = interpret(response)]() mutable { completion(std::move(outcome)); });
            });
        },
        [completion, failure = std::move(failure)](const std::string& problem) { completion(failure(problem)); });
}

} // namespace

const std::vector<std::string>& glossaryLanguages()
{
    static const std::vector<std::string> codes{"AR", "BG", "CS", "DA", "DE", "EL", "EN", "ES", "ET", "FI", "FR", "HE",
        "HU", "ID", "IT", "JA", "KO", "LT", "LV", "NB", "NL", "PL", "PT", "RO", "RU", "SK", "SL", "SV", "TH", "TR",
        "UK", "VI", "ZH"};
    return codes;
}

std::string glossaryPairText(const GlossaryInfo& glossary)
{
    return deeplSourceCode(glossary.source) + " → " + deeplSourceCode(glossary.target);
}

bool glossaryServes(const GlossaryInfo& glossary, const std::string& source, const std::string& target)
{
    return deeplSourceCode(glossary.source) == deeplSourceCode(source)
        && deeplSourceCode(glossary.target) == deeplSourceCode(target);
}

HttpRequest buildGlossaryListRequest(std::string_view key, const Config& config)
{
    return glossaryRequest(key, config, "GET", "");
}

HttpRequest buildGlossaryEntriesRequest(std::string_view key, const Config& config, const std::string& id)
{
    HttpRequest request = glossaryRequest(key, config, "GET", pathOf(id) + "/entries");
    // The one format DeepL gives the entries in.
    request.headers.emplace_back("Accept", "text/tab-separated-values");
    return request;
}

HttpRequest buildGlossaryCreateRequest(std::string_view key, const Config& config, const std::string& name,
    const std::string& source, const std::string& target, const GlossaryTerms& entries)
{
    HttpRequest request = glossaryRequest(key, config, "POST", "");
    request.headers.emplace_back("Content-Type", "application/json");
    const json body = {{"name", name}, {"source_lang", deeplSourceCode(source)},
        {"target_lang", deeplSourceCode(target)}, {"entries", glossaryTsv(entries)}, {"entries_format", "tsv"}};
    request.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return request;
}

HttpRequest buildGlossaryDeleteRequest(std::string_view key, const Config& config, const std::string& id)
{
    return glossaryRequest(key, config, "DELETE", pathOf(id));
}

GlossaryListOutcome interpretGlossaryList(const HttpResponse& response)
{
    if (!succeeded(response))
        return {{}, deeplFailureMessage(response)};
    const json reply = json::parse(response.body, nullptr, /*allow_exceptions=*/false);
    const auto list = reply.is_object() ? reply.find("glossaries") : reply.end();
    if (!reply.is_object() || list == reply.end() || !list->is_array())
        return {{}, badReply(response)};
    GlossaryListOutcome outcome;
    for (const json& item : *list) {
        if (auto glossary = glossaryOf(item))
            outcome.glossaries.push_back(std::move(*glossary));
    }
    return outcome;
}

GlossaryOutcome interpretCreatedGlossary(const HttpResponse& response)
{
    if (!succeeded(response))
        return {std::nullopt, deeplFailureMessage(response)};
    auto glossary = glossaryOf(json::parse(response.body, nullptr, /*allow_exceptions=*/false));
    if (!glossary)
        return {std::nullopt, badReply(response)};
    return {std::move(glossary), std::nullopt};
}

GlossaryEntriesOutcome interpretGlossaryEntries(const HttpResponse& response)
{
    if (!succeeded(response))
        return {{}, deeplFailureMessage(response)};
    // DeepL's own entries always read; the checks are for a damaged reply.
    GlossaryFile file = readGlossaryFile(response.body, EntriesFormat::Tsv, {}, {});
    if (!file.errors.empty() && !response.body.empty())
        return {{}, badReply(response)};
    return {std::move(file.entries), std::nullopt};
}

std::optional<std::string> interpretGlossaryDeleted(const HttpResponse& response)
{
    if (succeeded(response))
        return std::nullopt;
    return deeplFailureMessage(response);
}

void listGlossaries(std::function<void(GlossaryListOutcome)> completion)
{
    withKey<GlossaryListOutcome>(
        [](const Sender& sender) { return buildGlossaryListRequest(sender.key, sender.config); }, interpretGlossaryList,
        std::move(completion),
        [](std::string problem) {
            return GlossaryListOutcome{{}, std::move(problem)};
        });
}

void glossaryEntries(const std::string& id, std::function<void(GlossaryEntriesOutcome)> completion)
{
    withKey<GlossaryEntriesOutcome>(
        [id](const Sender& sender) { return buildGlossaryEntriesRequest(sender.key, sender.config, id); },
        interpretGlossaryEntries, std::move(completion),
        [](std::string problem) {
            return GlossaryEntriesOutcome{{}, std::move(problem)};
        });
}

void createGlossary(const std::string& name, const std::string& source, const std::string& target,
    const GlossaryTerms& entries, std::function<void(GlossaryOutcome)> completion)
{
    withKey<GlossaryOutcome>(
        [=](const Sender& sender) {
            return buildGlossaryCreateRequest(sender.key, sender.config, name, source, target, entries);
        },
        interpretCreatedGlossary, std::move(completion),
        [](std::string problem) {
            return GlossaryOutcome{std::nullopt, std::move(problem)};
        });
}

void deleteGlossary(const std::string& id, std::function<void(std::optional<std::string>)> completion)
{
    withKey<std::optional<std::string>>(
        [id](const Sender& sender) { return buildGlossaryDeleteRequest(sender.key, sender.config, id); },
        interpretGlossaryDeleted, std::move(completion),
        [](std::string problem) { return std::optional<std::string>(std::move(problem)); });
}

} // namespace parlivo
