// deepl-standin: a local HTTPS server answering DeepL's /v2/translate and
// /v2/usage from a phrase table, for tests and the demo.
//
//   deepl-standin --cert-dir DIR [--port N] [--port-file FILE]
//                 [--key KEY]... [--exhausted-key KEY]... [--keys-file FILE]
//                 [--character-limit N]
//
// DIR holds server.pem and server-key.pem (see make-certs). Port 0, the
// default, picks a free port. The port is printed as "PORT=N" on stdout and,
// with --port-file, written to FILE once the server accepts connections.
// A keys file has one key per line, optionally followed by " exhausted".

#include "StandinServer.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

[[noreturn]] void usageError(const std::string& problem)
{
    std::cerr << "deepl-standin: " << problem << "\n"
              << "usage: deepl-standin --cert-dir DIR [--port N] [--port-file FILE] [--key KEY]...\n"
                 "                     [--exhausted-key KEY]... [--keys-file FILE] [--character-limit N]\n";
    std::exit(2);
}

long number(const std::string& text, const char* option)
{
    try {
        std::size_t used = 0;
        const long value = std::stol(text, &used);
        if (used == text.size() && value >= 0)
            return value;
    } catch (const std::exception&) {
    }
    usageError(std::string(option) + " needs a non-negative number");
}

} // namespace

int main(int argc, char** argv)
{
    // A test that crashes must not leave its server behind: an orphan keeps the
    // test runner's output pipe open and the whole run waits for it.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        return 1;

    std::string certDir;
    std::string portFile;
    int port = 0;
    long characterLimit = 500000;
    std::vector<std::string> keys;
    std::vector<std::string> exhaustedKeys;
    std::string keysFile;

    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            usageError("missing value after " + option);
        const std::string value = argv[++i];
        if (option == "--cert-dir")
            certDir = value;
        else if (option == "--port")
            port = static_cast<int>(number(value, "--port"));
        else if (option == "--port-file")
            portFile = value;
        else if (option == "--key")
            keys.push_back(value);
        else if (option == "--exhausted-key")
            exhaustedKeys.push_back(value);
        else if (option == "--keys-file")
            keysFile = value;
        else if (option == "--character-limit")
            characterLimit = number(value, "--character-limit");
        else
            usageError("unknown option " + option);
    }
    if (certDir.empty())
        usageError("--cert-dir is required");

    if (!keysFile.empty()) {
        std::ifstream file(keysFile);
        if (!file)
            usageError("cannot read " + keysFile);
        for (std::string line; std::getline(file, line);) {
            std::istringstream words(line);
            std::string key, state;
            words >> key >> state;
            if (key.empty() || key[0] == '#')
                continue;
            (state == "exhausted" ? exhaustedKeys : keys).push_back(key);
        }
    }
    std::map<std::string, long> accounts;
    for (const std::string& key : keys)
        accounts[key] = 0;
    for (const std::string& key : exhaustedKeys)
        accounts[key] = characterLimit;

    const std::string cert = certDir + "/server.pem";
    const std::string privateKey = certDir + "/server-key.pem";
    httplib::SSLServer server(cert.c_str(), privateKey.c_str());
    if (!server.is_valid()) {
        std::cerr << "deepl-standin: cannot load " << cert << " and " << privateKey << "\n";
        return 1;
    }
    // Without it every reply waits for the client's delayed ACK.
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1000);
    server.set_keep_alive_timeout(60);
    // Stalled and dripping replies each hold a thread for their whole length.
    server.new_task_queue = [] { return new httplib::ThreadPool(64); };

    parlivo::standin::StandinServer standin(std::move(accounts), characterLimit);
    standin.install(server);

    if (port == 0) {
        port = server.bind_to_any_port("127.0.0.1");
    } else if (!server.bind_to_port("127.0.0.1", port)) {
        port = -1;
    }
    if (port <= 0) {
        std::cerr << "deepl-standin: cannot listen on 127.0.0.1\n";
        return 1;
    }
    if (!portFile.empty()) {
        const std::string partial = portFile + ".partial";
        std::ofstream(partial) << port << "\n";
        std::rename(partial.c_str(), portFile.c_str());
    }
    std::cout << "PORT=" << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
