#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace httplib {
class SSLClient;
}

namespace parlivo::test {

// The DeepL stand-in running as a child process for the life of this object,
// on a free port of 127.0.0.1 with a throwaway CA made for it alone.
class StandinProcess {
public:
    struct Accounts {
        std::vector<std::string> keys;
        std::vector<std::string> exhaustedKeys;
    };

    // Throws std::runtime_error when the certificates or the server cannot be made.
    // Without a character limit, the stand-in's own default applies.
    explicit StandinProcess(const Accounts& accounts, std::optional<long> characterLimit = std::nullopt);
    ~StandinProcess();
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    int port() const { return port_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); } // as PARLIVO_DEEPL_*_HOST
    std::string url(const std::string& path) const { return "https://" + host() + path; }
    std::string caFile() const { return directory_ + "/ca.pem"; }

    // Makes the next DeepL request answer as told (see /standin/next).
    void scriptNext(const nlohmann::json& script) const;
    // Makes the stand-in report these texts, sent exactly so, as written in
    // the given languages ("DE"), as DeepL's detection would.
    void teachLanguages(const std::map<std::string, std::string>& languageOfText) const;
    // The last DeepL request the stand-in received, an empty object before the first.
    nlohmann::json lastRequest() const;

    // Makes a CA and server certificate in `directory` with make-certs.
    static void makeCertificates(const std::string& directory);

private:
    void start(const Accounts& accounts, std::optional<long> characterLimit);
    void stop();
    std::unique_ptr<httplib::SSLClient> controlClient() const;

    std::string directory_;
    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
};

} // namespace parlivo::test
