#include "translation/DeepLRequest.h"

#include <benchmark/benchmark.h>

namespace {

using parlivo::HttpResponse;

void interpretTypicalReply(benchmark::State& state)
{
    const HttpResponse reply{std::nullopt, 200,
        R"({"translations":[{"detected_source_language":"DE","text":"The quick brown fox jumps over the lazy dog."}]})"};
    for (auto _ : state)
        benchmark::DoNotOptimize(parlivo::interpretTranslateReply(reply));
}
BENCHMARK(interpretTypicalReply);

void interpretLargeReply(benchmark::State& state)
{
    std::string text;
    while (text.size() < std::size_t{100} * 1024)
        text += "Příliš žluťoučký kůň úpěl \\\"ďábelské\\\" ódy.\\n";
    const HttpResponse reply{
        std::nullopt, 200, R"({"translations":[{"detected_source_language":"CS","text":")" + text + R"("}]})"};
    for (auto _ : state)
        benchmark::DoNotOptimize(parlivo::interpretTranslateReply(reply));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(reply.body.size()));
}
BENCHMARK(interpretLargeReply);

void buildRequest(benchmark::State& state)
{
    const parlivo::Config config;
    const std::string text = "Ein kurzer Satz, wie man ihn markiert, \"mit Anführungszeichen\".";
    for (auto _ : state)
        benchmark::DoNotOptimize(parlivo::buildTranslateRequest("0a1b2c3d-4e5f:fx", text, "EN-US", config));
}
BENCHMARK(buildRequest);

} // namespace

BENCHMARK_MAIN();
