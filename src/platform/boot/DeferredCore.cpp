#include "platform/boot/DeferredCore.h"

#include "platform/api/Log.h"
#include "platform/api/SecretWipe.h"
#include "platform/boot/Modules.h"
#include "platform/core/CoreModule.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

namespace parlivo {

std::string coreModulePath()
{
    return modulePath(coreModuleFileName);
}

CoreModuleLoader::CoreModuleLoader(const Config& config, std::string path)
    : config_(config)
    , path_(std::move(path))
{
}

CoreModuleLoader::~CoreModuleLoader()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (keeper_.joinable())
        keeper_.join();
    if (thread_.joinable())
        thread_.join();
    module_.reset();
}

void CoreModuleLoader::load()
{
    std::lock_guard lock(mutex_);
    if (state_ != State::Idle)
        return;
    state_ = State::Loading;
    // Both threads before the load begins: while dlopen maps a library glibc
    // starts no thread in the process, so a thread started then to bound a
    // task would wait for the very load it is there to bound.
    keeper_ = std::thread([this] { keepDeadlines(); });
    thread_ = std::thread([this] { run(); });
}

CoreModule* CoreModuleLoader::wait(Deadline deadline)
{
    load();
    std::unique_lock lock(mutex_);
    // Draining counts as there: the tasks handed over before are on their way
    // to the module's services, which are whole already.
    changed_.wait_until(lock, deadline, [this] { return state_ != State::Loading; });
    return state_ == State::Loading || state_ == State::Failed ? nullptr : module_.get();
}

void CoreModuleLoader::whenLoaded(std::function<void(CoreModule*)> task)
{
    load();
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Loaded) {
            tasks_.push_back(std::move(task));
            changed_.notify_all();
            return;
        }
    }
    task(module_.get());
}

void CoreModuleLoader::whenLoadedBy(Deadline deadline, std::function<void(CoreModule*)> task)
{
    // Whichever comes first runs it: the load, or the deadline.
    auto taken = std::make_shared<std::atomic<bool>>(false);
    auto shared = std::make_shared<std::function<void(CoreModule*)>>(std::move(task));
    whenLoaded([taken, shared](CoreModule* module) {
        if (!taken->exchange(true))
            (*shared)(module);
    });
    std::lock_guard lock(mutex_);
    if (state_ != State::Loading || stopping_ || taken->load())
        return;
    bounded_.push_back({deadline, taken, shared});
    changed_.notify_all();
}

void CoreModuleLoader::keepDeadlines()
{
    std::unique_lock lock(mutex_);
    while (state_ == State::Loading && !stopping_) {
        auto next = Deadline::max();
        for (const auto& task : bounded_)
            next = std::min(next, task.deadline);
        if (next == Deadline::max())
            changed_.wait(lock);
        else
            changed_.wait_until(lock, next);
        if (state_ != State::Loading || stopping_)
            break;
        const auto now = std::chrono::steady_clock::now();
        std::vector<Bounded> due;
        std::erase_if(bounded_, [&](Bounded& task) {
            if (task.deadline > now)
                return false;
            due.push_back(std::move(task));
            return true;
        });
        lock.unlock();
        for (const auto& task : due) {
            if (task.taken->exchange(true))
                continue;
            qCWarning(lcApp) << "The core module was not loaded within" << loadBound.count()
                             << "s: going on without it";
            (*task.task)(nullptr);
        }
        lock.lock();
    }
    // The load is over: whenLoaded() runs what is left.
    bounded_.clear();
}

std::string CoreModuleLoader::failure() const
{
    std::lock_guard lock(mutex_);
    return state_ == State::Failed ? failure_ : std::string();
}

void CoreModuleLoader::open()
{
    const auto start = std::chrono::steady_clock::now();
    auto create = reinterpret_cast<CreateCoreModule>(moduleEntry(path_, createCoreModuleSymbol, failure_));
    if (!create)
        return;
    module_.reset(create(moduleBuildId(), config_, failure_));
    if (!module_) {
        failure_ = path_ + ": " + failure_;
        return;
    }
    qCInfo(lcTiming, "core module loaded %.1f ms",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void CoreModuleLoader::run()
{
    open();
    std::unique_lock lock(mutex_);
    const bool loaded = module_ != nullptr;
    if (!loaded) {
        state_ = State::Failed;
        qCWarning(lcApp).noquote() << "The keyring, HTTPS, language recognition and OCR are unavailable:"
                                   << QString::fromStdString(failure_);
    } else {
        state_ = State::Draining;
    }
    changed_.notify_all();
    // The tasks handed over while loading, in their order; after a failure the
    // thread stays to run each later one away from its caller.
    for (;;) {
        if (tasks_.empty()) {
            if (loaded) {
                state_ = State::Loaded;
                return;
            }
            if (stopping_)
                return;
            changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            continue;
        }
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task(module_.get());
        lock.lock();
    }
}

namespace {

// Why a call found no module: the load failed (and said why once), or it
// was not over by the call's deadline.
void reportMissing(const CoreModuleLoader& module, const char* what)
{
    const std::string failure = module.failure();
    if (failure.empty())
        qCWarning(lcApp) << "The core module was not loaded in time for" << what;
    else
        qCWarning(lcApp) << "No core module for" << what;
}

} // namespace

DeferredSecretStore::DeferredSecretStore(CoreModuleLoader& module)
    : module_(module)
{
}

SecretStore::Lookup DeferredSecretStore::find(
    const std::string& service, const std::optional<std::string>& account, Deadline deadline)
{
    CoreModule* module = module_.wait(deadline);
    if (!module) {
        reportMissing(module_, "a keyring read");
        return {Status::Failure, {}};
    }
    return module->secretStore().find(service, account, deadline);
}

SecretStore::Status DeferredSecretStore::contains(
    const std::string& service, const std::optional<std::string>& account, Deadline deadline)
{
    CoreModule* module = module_.wait(deadline);
    if (!module) {
        reportMissing(module_, "a keyring search");
        return Status::Failure;
    }
    return module->secretStore().contains(service, account, deadline);
}

SecretStore::Status DeferredSecretStore::store(const std::string& service, const std::string& account,
    const std::string& label, const std::string& data, Deadline deadline)
{
    CoreModule* module = module_.wait(deadline);
    if (!module) {
        reportMissing(module_, "a keyring write");
        return Status::Failure;
    }
    return module->secretStore().store(service, account, label, data, deadline);
}

SecretStore::Status DeferredSecretStore::remove(
    const std::string& service, const std::string& account, Deadline deadline)
{
    CoreModule* module = module_.wait(deadline);
    if (!module) {
        reportMissing(module_, "a keyring removal");
        return Status::Failure;
    }
    return module->secretStore().remove(service, account, deadline);
}

void DeferredSecretStore::requestUnlock(const std::string& service, const std::optional<std::string>& account)
{
    module_.whenLoaded([service, account](CoreModule* module) {
        if (module)
            module->secretStore().requestUnlock(service, account);
    });
}

void DeferredSecretStore::warmUp()
{
    module_.whenLoaded([](CoreModule* module) {
        if (module)
            module->secretStore().warmUp();
    });
}

void DeferredSecretStore::submit(std::function<void()> job)
{
    // Without the module by then the job runs anyway: its own calls fail at once.
    module_.whenLoadedBy(std::chrono::steady_clock::now() + CoreModuleLoader::loadBound,
        [job = std::move(job)](CoreModule* module) mutable {
            if (module)
                module->secretStore().submit(std::move(job));
            else
                job();
        });
}

DeferredLanguageRecognizer::DeferredLanguageRecognizer(CoreModuleLoader& module)
    : module_(module)
{
}

std::optional<std::string> DeferredLanguageRecognizer::dominantLanguage(std::string_view utf8Text)
{
    CoreModule* module = module_.wait(std::chrono::steady_clock::now() + SecretStore::actionBudget);
    if (!module) {
        reportMissing(module_, "language recognition");
        return std::nullopt;
    }
    return module->languageRecognizer().dominantLanguage(utf8Text);
}

DeferredHttpTransport::DeferredHttpTransport(CoreModuleLoader& module)
    : module_(module)
{
}

void DeferredHttpTransport::warmUp(const std::string& host)
{
    module_.whenLoaded([host](CoreModule* module) {
        if (module)
            module->http().warmUp(host);
    });
}

void DeferredHttpTransport::send(HttpRequest request, Completion completion)
{
    module_.whenLoadedBy(std::chrono::steady_clock::now() + CoreModuleLoader::loadBound,
        [request = std::move(request), completion = std::move(completion)](CoreModule* module) mutable {
            if (module) {
                module->http().send(std::move(request), std::move(completion));
                return;
            }
            // A header may carry the API key: no copy of it outlives the request.
            for (auto& header : request.headers)
                wipeSecret(header.second);
            HttpResponse response;
            response.transportError = QCoreApplication::translate(
                "DeferredCore", "Parlivo's network module could not be loaded (the log says why)")
                                          .toStdString();
            completion(std::move(response));
        });
}

DeferredTextRecognizer::DeferredTextRecognizer(CoreModuleLoader& module)
    : module_(module)
{
}

void DeferredTextRecognizer::recognize(ScreenImage image, std::vector<std::string> languages, Completion completion)
{
    module_.whenLoaded([image = std::move(image), languages = std::move(languages), completion = std::move(completion)](
                           CoreModule* module) mutable {
        if (module)
            module->textRecognizer().recognize(std::move(image), std::move(languages), std::move(completion));
        else
            completion(Result{});
    });
}

} // namespace parlivo
