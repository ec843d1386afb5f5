// One read of the key from a real gnome-keyring, as each press makes two:
// on a session opened before, and through a whole user action on the store's
// worker with the answer back on the caller's side. Run under
// scripts/with-keyring.

#include "platform/core/LibsecretStore.h"

#include <benchmark/benchmark.h>

#include <future>
#include <string>

namespace {

using parlivo::LibsecretStore;
using parlivo::SecretStore;

const std::string service = "bench.keyring";

LibsecretStore& warmStore()
{
    static LibsecretStore store;
    return store;
}

void BM_ReadOnOpenSession(benchmark::State& state)
{
    LibsecretStore& store = warmStore();
    if (store.store(service, "default", service, "bench-key:fx", SecretStore::deadlineForAction())
        != SecretStore::Status::Success) {
        state.SkipWithError("no keyring: run under scripts/with-keyring");
        return;
    }
    for (auto _ : state) {
        auto found = store.find(service, std::string("default"), SecretStore::deadlineForAction());
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ReadOnOpenSession)->Unit(benchmark::kMillisecond);

void BM_ReadThroughTheWorker(benchmark::State& state)
{
    LibsecretStore& store = warmStore();
    for (auto _ : state) {
        std::promise<SecretStore::Lookup> answer;
        store.submit(
            [&] { answer.set_value(store.find(service, std::string("default"), SecretStore::deadlineForAction())); });
        benchmark::DoNotOptimize(answer.get_future().get());
    }
}
BENCHMARK(BM_ReadThroughTheWorker)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
