// One usage request to the local DeepL stand-in over TLS: on a new connection
// (TCP and TLS handshakes included) against one the transport keeps open.

#include "platform/core/CurlTransport.h"

#include "StandinProcess.h"

#include <benchmark/benchmark.h>

#include <future>

namespace {

using parlivo::CurlTransport;
using parlivo::HttpRequest;
using parlivo::HttpResponse;

const std::string key = "bench-key:fx";

parlivo::test::StandinProcess& standin()
{
    static parlivo::test::StandinProcess process({.keys = {key}, .exhaustedKeys = {}});
    return process;
}

parlivo::Config trustingStandin()
{
    parlivo::Config config;
    config.extraCaFile = standin().caFile();
    return config;
}

void askUsage(CurlTransport& transport, benchmark::State& state)
{
    HttpRequest request;
    request.method = "GET";
    request.url = standin().url("/v2/usage");
    request.headers = {{"Authorization", "DeepL-Auth-Key " + key}};
    std::promise<HttpResponse> answer;
    transport.send(std::move(request), [&](HttpResponse response) { answer.set_value(std::move(response)); });
    const HttpResponse response = answer.get_future().get();
    if (response.transportError || response.status != 200)
        state.SkipWithError("the stand-in did not answer");
}

void BM_RequestOnNewConnection(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto transport = std::make_unique<CurlTransport>(trustingStandin());
        state.ResumeTiming();
        askUsage(*transport, state);
        state.PauseTiming();
        transport.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RequestOnNewConnection)->Unit(benchmark::kMicrosecond);

void BM_RequestOnReusedConnection(benchmark::State& state)
{
    CurlTransport transport(trustingStandin());
    askUsage(transport, state);
    for (auto _ : state)
        askUsage(transport, state);
}
BENCHMARK(BM_RequestOnReusedConnection)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
