#include "StandinProcess.h"

#include <httplib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace parlivo::test {

namespace {

pid_t spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t* actions)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    return pid;
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return status;
}

// Reads the "PORT=N" line the stand-in prints once it listens.
int readPort(int fd)
{
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (output.find('\n') == std::string::npos) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            throw std::runtime_error("the DeepL stand-in did not report its port");
        char buffer[64];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            throw std::runtime_error("the DeepL stand-in ended before reporting its port");
        output.append(buffer, static_cast<std::size_t>(count));
    }
    if (output.rfind("PORT=", 0) != 0)
        throw std::runtime_error("unexpected output from the DeepL stand-in: " + output);
    return std::stoi(output.substr(5));
}

} // namespace

void StandinProcess::makeCertificates(const std::string& directory)
{
    const int status = waitFor(spawn({PARLIVO_MAKE_CERTS, directory}, nullptr));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("make-certs failed");
}

StandinProcess::StandinProcess(const Accounts& accounts, std::optional<long> characterLimit)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "parlivo-standin-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    directory_ = pattern;
    try {
        start(accounts, characterLimit);
    } catch (...) {
        stop();
        throw;
    }
}

void StandinProcess::start(const Accounts& accounts, std::optional<long> characterLimit)
{
    makeCertificates(directory_);
    std::vector<std::string> arguments{PARLIVO_STANDIN_EXECUTABLE, "--cert-dir", directory_};
    for (const std::string& key : accounts.keys)
        arguments.insert(arguments.end(), {"--key", key});
    for (const std::string& key : accounts.exhaustedKeys)
        arguments.insert(arguments.end(), {"--exhausted-key", key});
    if (characterLimit)
        arguments.insert(arguments.end(), {"--character-limit", std::to_string(*characterLimit)});

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe");
    output_ = pipeEnds[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    try {
        pid_ = spawn(arguments, &actions);
    } catch (...) {
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        throw;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    port_ = readPort(output_);
}

StandinProcess::~StandinProcess()
{
    stop();
}

void StandinProcess::stop()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitFor(pid_);
        pid_ = -1;
    }
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

std::unique_ptr<httplib::SSLClient> StandinProcess::controlClient() const
{
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port_);
    client->set_ca_cert_path(caFile().c_str());
    client->enable_server_certificate_verification(true);
    return client;
}

void StandinProcess::scriptNext(const nlohmann::json& script) const
{
    const auto result = controlClient()->Post("/standin/next", script.dump(), "application/json");
    if (!result || result->status != 200)
        throw std::runtime_error("the DeepL stand-in refused the script " + script.dump());
}

void StandinProcess::teachLanguages(const std::map<std::string, std::string>& languageOfText) const
{
    const auto result
        = controlClient()->Post("/standin/languages", nlohmann::json(languageOfText).dump(), "application/json");
    if (!result || result->status != 200)
        throw std::runtime_error("the DeepL stand-in refused the languages it was taught");
}

nlohmann::json StandinProcess::lastRequest() const
{
    const auto result = controlClient()->Get("/standin/last");
    if (!result)
        throw std::runtime_error("the DeepL stand-in did not answer /standin/last");
    return result->status == 200 ? nlohmann::json::parse(result->body) : nlohmann::json::object();
}

} // namespace parlivo::test
