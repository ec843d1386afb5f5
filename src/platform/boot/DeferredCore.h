#pragma once

#include "platform/api/Config.h"
#include "platform/api/HttpTransport.h"
#include "platform/api/LanguageRecognizer.h"
#include "platform/api/SecretStore.h"
#include "platform/api/TextRecognizer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace parlivo {

class CoreModule;

// The file of the core module beside the running program (Modules.h).
std::string coreModulePath();

// The core module (CoreModule.h), loaded on a thread of its own once
// something first asks for it; the program asks right after its tray icon is
// up. A module that cannot be loaded says why in the log, and every service
// then reports failure.
class CoreModuleLoader {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    CoreModuleLoader(const Config& config, std::string path);
    // Waits for a load under way and for the tasks handed over before it, then
    // tears the module's services down. The module itself stays mapped.
    ~CoreModuleLoader();
    CoreModuleLoader(const CoreModuleLoader&) = delete;
    CoreModuleLoader& operator=(const CoreModuleLoader&) = delete;

    // Starts the load unless it has started. Returns at once.
    void load();

    // The module: waits for it until `deadline`, starting the load if need be.
    // Nothing when it could not be loaded or was not loaded by then.
    CoreModule* wait(Deadline deadline);

    // Runs `task` once the load is over, with the module or with nothing when
    // it could not be loaded, after every task handed over before it: on the
    // calling thread once the module is there, on the loader's thread before
    // then and after a failed load. Starts the load.
    void whenLoaded(std::function<void(CoreModule*)> task);

    // How long a call may wait for the load: normally it takes a tenth of a
    // second, but a library that hangs while it is mapped must not hold a
    // keyring action or a request for ever.
    static constexpr std::chrono::seconds loadBound{5};

    // whenLoaded(), except that a task still waiting for the load once
    // `deadline` has passed runs then with nothing, on a thread kept for that.
    void whenLoadedBy(Deadline deadline, std::function<void(CoreModule*)> task);

    // Why the module could not be loaded; empty until a load failed.
    std::string failure() const;

private:
    enum class State { Idle, Loading, Draining, Loaded, Failed };

    void run();
    void open();
    void keepDeadlines();

    const Config config_;
    const std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Idle; // guarded by mutex_
    bool stopping_ = false; // guarded by mutex_
    std::deque<std::function<void(CoreModule*)>> tasks_; // guarded by mutex_
    std::unique_ptr<CoreModule> module_; // set by the loader's thread before it leaves Loading
    std::string failure_; // likewise
    std::thread thread_;
    // A task of whenLoadedBy() whose deadline may come before the module.
    struct Bounded {
        Deadline deadline;
        std::shared_ptr<std::atomic<bool>> taken; // run already, by the load or at the deadline
        std::shared_ptr<std::function<void(CoreModule*)>> task;
    };
    std::vector<Bounded> bounded_; // guarded by mutex_
    // Runs the bounded tasks at their deadlines while the load lasts.
    std::thread keeper_;
};

// The stand-ins installed in services() while the module loads, and for as
// long as the program runs: each hands its calls to the module's own service.

// Reads, writes and removals wait for the module until their deadline; a job
// submitted before it is there runs on the module's store in the order it
// was submitted, or, when the module cannot be loaded, on the loader's thread.
class DeferredSecretStore final : public SecretStore {
public:
    explicit DeferredSecretStore(CoreModuleLoader& module);

    Lookup find(const std::string& service, const std::optional<std::string>& account, Deadline deadline) override;
    Status contains(const std::string& service, const std::optional<std::string>& account, Deadline deadline) override;
    Status store(const std::string& service, const std::string& account, const std::string& label,
        const std::string& data, Deadline deadline) override;
    Status remove(const std::string& service, const std::string& account, Deadline deadline) override;
    void requestUnlock(const std::string& service, const std::optional<std::string>& account) override;
    // Starts the load, then warms the module's store.
    void warmUp() override;
    void submit(std::function<void()> job) override;

private:
    CoreModuleLoader& module_;
};

// Waits for the module for as long as one user action may wait on the
// keyring; nothing when it is not there by then.
class DeferredLanguageRecognizer final : public LanguageRecognizer {
public:
    explicit DeferredLanguageRecognizer(CoreModuleLoader& module);

    std::optional<std::string> dominantLanguage(std::string_view utf8Text) override;

private:
    CoreModuleLoader& module_;
};

// A request sent before the module is there goes out once it is; when the
// module cannot be loaded, it completes with a transport error on the
// loader's thread.
class DeferredHttpTransport final : public HttpTransport {
public:
    explicit DeferredHttpTransport(CoreModuleLoader& module);

    void send(HttpRequest request, Completion completion) override;
    // Starts the load; the module's transport warms up once it is there.
    void warmUp(const std::string& host) override;

private:
    CoreModuleLoader& module_;
};

// A reading asked for before the module is there starts once it is; when the
// module cannot be loaded, it completes as Failed on the loader's thread.
class DeferredTextRecognizer final : public TextRecognizer {
public:
    explicit DeferredTextRecognizer(CoreModuleLoader& module);

    void recognize(ScreenImage image, std::vector<std::string> languages, Completion completion) override;

private:
    CoreModuleLoader& module_;
};

} // namespace parlivo
