#pragma once

#include "platform/api/Config.h"
#include "platform/api/HttpTransport.h"
#include "translation/GlossaryEntries.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlivo {

// One glossary of the account, as DeepL lists it. The languages are DeepL's
// glossary codes, which name a language without its region ("en").
struct GlossaryInfo {
    std::string id;
    std::string name;
    std::string source;
    std::string target;
    std::int64_t entryCount = 0;

    bool operator==(const GlossaryInfo&) const = default;
};

// The languages DeepL makes glossaries between, as its upper-case codes ("DE").
const std::vector<std::string>& glossaryLanguages();

// "EN → DE": a glossary's language pair as the settings and the command line show it.
std::string glossaryPairText(const GlossaryInfo& glossary);

// Whether a glossary serves translations from `source` into `target`
// (language codes; "EN-GB" is served by an "en" glossary).
bool glossaryServes(const GlossaryInfo& glossary, const std::string& source, const std::string& target);

// The requests, each for a sendable `key`, with the translate request's bounds.
HttpRequest buildGlossaryListRequest(std::string_view key, const Config& config);
HttpRequest buildGlossaryEntriesRequest(std::string_view key, const Config& config, const std::string& id);
HttpRequest buildGlossaryCreateRequest(std::string_view key, const Config& config, const std::string& name,
    const std::string& source, const std::string& target, const GlossaryTerms& entries);
HttpRequest buildGlossaryDeleteRequest(std::string_view key, const Config& config, const std::string& id);

// What a reply means: its value, or the words for why there is none
// (deeplFailureMessage). Never throws.
struct GlossaryListOutcome {
    std::vector<GlossaryInfo> glossaries;
    std::optional<std::string> error;
};
struct GlossaryOutcome {
    std::optional<GlossaryInfo> glossary;
    std::optional<std::string> error;
};
struct GlossaryEntriesOutcome {
    GlossaryTerms entries;
    std::optional<std::string> error;
};
GlossaryListOutcome interpretGlossaryList(const HttpResponse& response);
GlossaryOutcome interpretCreatedGlossary(const HttpResponse& response);
GlossaryEntriesOutcome interpretGlossaryEntries(const HttpResponse& response);
// Nothing when the glossary was deleted.
std::optional<std::string> interpretGlossaryDeleted(const HttpResponse& response);

// The exchanges with the stored key, which is read away from the calling
// thread: call on the main thread. Each completion runs once, on the main
// queue, with the key's problem as the error when it cannot be sent.
void listGlossaries(std::function<void(GlossaryListOutcome)> completion);
void glossaryEntries(const std::string& id, std::function<void(GlossaryEntriesOutcome)> completion);
void createGlossary(const std::string& name, const std::string& source, const std::string& target,
    const GlossaryTerms& entries, std::function<void(GlossaryOutcome)> completion);
void deleteGlossary(const std::string& id, std::function<void(std::optional<std::string> error)> completion);

} // namespace parlivo
