// The core module loaded after start-up: the stand-ins hand every call to the
// module once it is there, calls made before wait for it, and a module that
// cannot be loaded leaves each service reporting failure.
#include "platform/boot/DeferredCore.h"
#include "platform/boot/Modules.h"
#include "platform/core/CoreModule.h"
#include "platform/wayland/WaylandModule.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace parlivo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string german = "Gestern haben wir im Garten gearbeitet und am Abend zusammen gegessen.";

// Nobody answers on this bus, so the keyring fails at once instead of asking a real one.
struct NoSessionBus {
    NoSessionBus() { setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/parlivo-bus", 1); }
};

struct StandIns {
    explicit StandIns(std::string path)
        : module(Config{}, std::move(path))
    {
    }
    NoSessionBus bus;
    CoreModuleLoader module;
    DeferredSecretStore secretStore{module};
    DeferredLanguageRecognizer recognizer{module};
    DeferredHttpTransport http{module};
};

HttpRequest unreachable()
{
    HttpRequest request;
    request.method = "GET";
    // Nothing listens on port 1: the transport answers with its own error.
    request.url = "https://127.0.0.1:1/";
    request.headers = {{"Authorization", "DeepL-Auth-Key not-a-key:fx"}};
    request.idleTimeout = 2000ms;
    return request;
}

HttpResponse sendAndWait(HttpTransport& http, std::thread::id* answeredOn = nullptr)
{
    std::promise<std::pair<HttpResponse, std::thread::id>> answered;
    http.send(unreachable(), [&answered](HttpResponse response) {
        answered.set_value({std::move(response), std::this_thread::get_id()});
    });
    auto future = answered.get_future();
    EXPECT_EQ(future.wait_for(10s), std::future_status::ready);
    auto [response, thread] = future.get();
    if (answeredOn)
        *answeredOn = thread;
    return response;
}

// A copy of `module` in `folder` as another build of the same code would have
// made it: the module under another build id.
std::string fromAnotherBuild(const std::string& module, const QTemporaryDir& folder)
{
    std::ifstream in(module, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string id = moduleBuildId();
    std::size_t found = 0;
    for (auto at = bytes.find(id); at != std::string::npos; at = bytes.find(id, at + id.size()), ++found)
        bytes[at] = bytes[at] == '0' ? '1' : '0';
    EXPECT_GT(found, 0u) << module << " does not hold the build id " << id;
    const std::string copy
        = folder.filePath(QString::fromStdString(std::filesystem::path(module).filename())).toStdString();
    std::ofstream(copy, std::ios::binary) << bytes;
    return copy;
}

TEST(Modules, TheWaylandModuleLoadsAndAnswersOnlyToItsBuild)
{
    std::string error;
    auto get
        = reinterpret_cast<GetWaylandModule>(moduleEntry(PARLIVO_TEST_WAYLAND_MODULE, getWaylandModuleSymbol, error));
    ASSERT_NE(get, nullptr) << error;
    EXPECT_EQ(get("another-build"), nullptr);
    EXPECT_EQ(get(nullptr), nullptr);
    const WaylandModule* module = get(moduleBuildId());
    ASSERT_NE(module, nullptr);
    const auto why = module->displayUnavailable("parlivo-no-such-display");
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("parlivo-no-such-display"), std::string::npos) << *why;
}

TEST(Modules, AModuleOfAnotherBuildRefusesToLoad)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    std::string error;
    const std::string wayland = fromAnotherBuild(PARLIVO_TEST_WAYLAND_MODULE, folder);
    auto get = reinterpret_cast<GetWaylandModule>(moduleEntry(wayland, getWaylandModuleSymbol, error));
    ASSERT_NE(get, nullptr) << error;
    EXPECT_EQ(get(moduleBuildId()), nullptr);

    StandIns core(fromAnotherBuild(PARLIVO_TEST_CORE_MODULE, folder));
    EXPECT_EQ(core.recognizer.dominantLanguage(german), std::nullopt);
    EXPECT_NE(core.module.failure().find("another build"), std::string::npos) << core.module.failure();
}

TEST(Modules, AMissingModuleSaysWhy)
{
    std::string error;
    EXPECT_EQ(moduleEntry("/nonexistent/parlivo-core.so", createCoreModuleSymbol, error), nullptr);
    EXPECT_NE(error.find("/nonexistent/parlivo-core.so"), std::string::npos) << error;
}

TEST(DeferredCore, EveryServiceReachesTheModule)
{
    StandIns core(PARLIVO_TEST_CORE_MODULE);
    EXPECT_EQ(core.recognizer.dominantLanguage(german), "de");
    const HttpResponse response = sendAndWait(core.http);
    ASSERT_TRUE(response.transportError);
    EXPECT_EQ(response.transportError->find("module"), std::string::npos) << *response.transportError;
    // No bus: libsecret's answer, not the stand-in's.
    EXPECT_EQ(core.secretStore.find("com.tavrinor.Parlivo.test", std::nullopt, SecretStore::deadlineForAction()).status,
        SecretStore::Status::Failure);
    EXPECT_TRUE(core.module.failure().empty());
}

TEST(DeferredCore, CallsMadeBeforeTheModuleIsThereWaitForIt)
{
    StandIns core(PARLIVO_TEST_CORE_MODULE);
    // Nothing has started the load: every call starts it, from many threads at once.
    std::vector<std::future<std::optional<std::string>>> recognized;
    for (int i = 0; i < 8; ++i)
        recognized.push_back(
            std::async(std::launch::async, [&core] { return core.recognizer.dominantLanguage(german); }));
    for (auto& language : recognized)
        EXPECT_EQ(language.get(), "de");
}

TEST(DeferredCore, SubmittedJobsRunAwayFromTheCallerInTheirOrder)
{
    StandIns core(PARLIVO_TEST_CORE_MODULE);
    std::mutex mutex;
    std::condition_variable done;
    std::vector<int> order;
    std::atomic<bool> onCaller{false};
    const auto caller = std::this_thread::get_id();
    constexpr int jobs = 40;
    for (int i = 0; i < jobs; ++i) {
        core.secretStore.submit([&, i] {
            if (std::this_thread::get_id() == caller)
                onCaller = true;
            std::lock_guard lock(mutex);
            order.push_back(i);
            done.notify_all();
        });
        // Half before the module is there, half after.
        if (i == jobs / 2) {
            ASSERT_NE(core.module.wait(Clock::now() + 10s), nullptr);
        }
    }
    std::unique_lock lock(mutex);
    ASSERT_TRUE(done.wait_for(lock, 10s, [&] { return order.size() == jobs; }));
    for (int i = 0; i < jobs; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(onCaller);
}

TEST(DeferredCore, AModuleThatCannotBeLoadedLeavesEachServiceReportingFailure)
{
    StandIns core("/nonexistent/parlivo-core.so");
    const auto deadline = SecretStore::deadlineForAction();
    EXPECT_EQ(core.secretStore.find("service", std::nullopt, deadline).status, SecretStore::Status::Failure);
    EXPECT_EQ(core.secretStore.store("service", "account", "label", "data", deadline), SecretStore::Status::Failure);
    EXPECT_EQ(core.secretStore.remove("service", "account", deadline), SecretStore::Status::Failure);
    core.secretStore.requestUnlock("service", std::nullopt);
    core.secretStore.warmUp();
    EXPECT_EQ(core.recognizer.dominantLanguage(german), std::nullopt);
    EXPECT_NE(core.module.failure().find("/nonexistent/parlivo-core.so"), std::string::npos) << core.module.failure();

    std::thread::id answeredOn;
    const HttpResponse response = sendAndWait(core.http, &answeredOn);
    ASSERT_TRUE(response.transportError);
    EXPECT_NE(response.transportError->find("module"), std::string::npos) << *response.transportError;
    EXPECT_NE(answeredOn, std::this_thread::get_id());

    std::promise<std::thread::id> ran;
    core.secretStore.submit([&ran] { ran.set_value(std::this_thread::get_id()); });
    auto future = ran.get_future();
    ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
    EXPECT_NE(future.get(), std::this_thread::get_id());
}

// A module whose mapping never ends (here a FIFO nobody writes to, as a
// library that hangs while it loads): a keyring job and a request still
// complete, within the load's bound and the job's own, and not on the caller.
TEST(DeferredCore, AModuleThatNeverFinishesLoadingHoldsNoJobAndNoRequestForEver)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string fifo = folder.filePath("parlivo-core.so").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Once the checks are done, every open of the FIFO by the loader finds an
    // empty file, so the load fails and the loader can go.
    std::atomic<bool> checked{false};
    std::atomic<bool> gone{false};
    std::thread unblock([&] {
        while (!gone) {
            if (checked) {
                const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0)
                    ::close(writer);
            }
            std::this_thread::sleep_for(10ms);
        }
    });
    {
        StandIns core(fifo);
        const auto start = Clock::now();
        std::promise<SecretStore::Status> ran;
        core.secretStore.submit([&] {
            ran.set_value(core.secretStore.find("service", std::nullopt, SecretStore::deadlineForAction()).status);
        });
        std::promise<HttpResponse> answered;
        core.http.send(unreachable(), [&answered](HttpResponse response) { answered.set_value(std::move(response)); });
        auto job = ran.get_future();
        auto request = answered.get_future();
        const bool jobDone = job.wait_for(15s) == std::future_status::ready;
        const bool requestDone = request.wait_for(15s) == std::future_status::ready;
        const auto waited = Clock::now() - start;
        checked = true;
        EXPECT_TRUE(jobDone) << "the job waits for the load for ever";
        EXPECT_TRUE(requestDone) << "the request waits for the load for ever";
        if (jobDone && requestDone) {
            std::printf("[ figures  ] job and request answered after %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
            EXPECT_EQ(job.get(), SecretStore::Status::Failure);
            EXPECT_TRUE(request.get().transportError.has_value());
            EXPECT_LT(waited, CoreModuleLoader::loadBound + SecretStore::actionBudget + 2s);
        }
    }
    gone = true;
    unblock.join();
}

TEST(DeferredCore, AReadWaitsNoLongerThanItsDeadline)
{
    StandIns core(PARLIVO_TEST_CORE_MODULE);
    // A deadline already past: the read does not wait for the load.
    const auto start = Clock::now();
    const auto lookup = core.secretStore.find("service", std::nullopt, start);
    EXPECT_EQ(lookup.status, SecretStore::Status::Failure);
    EXPECT_LT(Clock::now() - start, 1s);
}

TEST(DeferredCore, TheLoaderCanGoWhileItLoads)
{
    for (int i = 0; i < 3; ++i) {
        StandIns core(PARLIVO_TEST_CORE_MODULE);
        core.module.load();
        core.http.send(unreachable(), [](HttpResponse) {});
    }
}

} // namespace
} // namespace parlivo
