// The core module loaded after start-up: the stand-ins hand every call to the
// module once it is there, calls made before wait for it, and a module that
// cannot be loaded leaves each service reporting failure.
#include "platform/linux/DeferredCore.h"
#include "platform/linux/CoreModule.h"
#include "platform/linux/Modules.h"
#include "platform/linux/WaylandModule.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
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

TEST(Modules, TheWaylandModuleLoadsAndAnswersOnlyToItsVersion)
{
    std::string error;
    auto get
        = reinterpret_cast<GetWaylandModule>(moduleEntry(PARLIVO_TEST_WAYLAND_MODULE, getWaylandModuleSymbol, error));
    ASSERT_NE(get, nullptr) << error;
    EXPECT_EQ(get("0.0.0-other"), nullptr);
    const WaylandModule* module = get(moduleVersion());
    ASSERT_NE(module, nullptr);
    const auto why = module->displayUnavailable("parlivo-no-such-display");
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("parlivo-no-such-display"), std::string::npos) << *why;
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
    EXPECT_EQ(core.secretStore.store("service", "account", "data", deadline), SecretStore::Status::Failure);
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
