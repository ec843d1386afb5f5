#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlivo::standin {

// What the next request gets instead of (or on top of) the normal answer, as
// posted to /standin/next. Every member is optional.
struct Scripted {
    std::optional<int> status; // replaces the normal answer...
    std::string body; // ...with this body
    std::string contentType = "application/json";
    int delayMs = 0; // wait before sending anything
    std::optional<std::size_t> stallAfterBytes; // send headers and this much body, then nothing...
    int stallMs = 60000; // ...for this long, then the rest
    int dripMs = 0; // send the body one byte at a time, this far apart
    std::optional<std::size_t> cutAfterBytes; // send headers and this much body, then close

    // Nothing when the object has a member we do not know or a wrong type.
    static std::optional<Scripted> fromJson(const nlohmann::json& object);
};

// DeepL's endpoints /v2/translate, /v2/usage and /v2/glossaries over a few accounts,
// and the stand-in's own control endpoints under /standin/. Like DeepL, it
// refuses a translate request whose body is over 128 KiB with a 413.
class StandinServer {
public:
    // `accounts`: API key -> characters already used this period.
    StandinServer(std::map<std::string, long> accounts, long characterLimit);

    void install(httplib::Server& server);

private:
    struct Answer {
        int status;
        std::string body;
        std::string contentType = "application/json";
    };

    struct Glossary {
        std::string id, name, source, target, created;
        std::vector<std::pair<std::string, std::string>> entries;
        nlohmann::json info() const;
    };
    enum class Endpoint { Translate, Usage, Glossaries };

    void serveDeepL(const httplib::Request& request, httplib::Response& response, Endpoint endpoint);
    Answer translate(const httplib::Request& request, const std::string& key);
    Answer usage(const std::string& key);
    Answer glossaries(const httplib::Request& request, const std::string& key);
    Answer createGlossary(const httplib::Request& request, const std::string& key);
    void record(const httplib::Request& request);

    std::mutex mutex_;
    std::map<std::string, long> used_; // guarded by mutex_
    const long characterLimit_;
    std::deque<Scripted> scripted_; // guarded by mutex_
    std::map<std::string, std::string> languageOfText_; // as taught at /standin/languages; guarded by mutex_
    std::optional<nlohmann::json> last_; // guarded by mutex_
    std::map<std::string, std::map<std::string, Glossary>> glossaries_; // key -> id -> glossary; guarded by mutex_
    long glossariesMade_ = 0; // guarded by mutex_
};

} // namespace parlivo::standin
