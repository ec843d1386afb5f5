// How long the language recognizer takes over texts of 100 B, 10 KB and 1 MB.

#include "platform/core/Cld2Recognizer.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> germanSentences = {
    "Gestern haben wir im Garten gearbeitet und am Abend zusammen gegessen. ",
    "Der Zug nach Hamburg hatte wieder einmal eine halbe Stunde Verspätung. ",
    "Meine Schwester studiert seit zwei Jahren Medizin in Heidelberg. ",
    "Im Winter fahren wir gern in die Berge, um Ski zu fahren. ",
    "Die neue Bibliothek in der Innenstadt ist bis zehn Uhr abends geöffnet. ",
    "Kannst du mir bitte sagen, wann das Konzert morgen beginnt? ",
    "Nach dem Regen roch der ganze Wald nach nassem Laub und Erde. ",
    "Wir müssen den Bericht bis Freitag fertig schreiben und abschicken. ",
    "Das Restaurant an der Ecke hat jetzt auch sonntags geöffnet. ",
    "Sein Großvater erzählt gern Geschichten aus der Zeit nach dem Krieg. ",
};

const std::vector<std::string> japaneseSentences = {
    "昨日は友達と一緒に公園へ行って、夜までずっと話していました。",
    "来週の会議の資料を金曜日までに準備しなければなりません。",
    "駅の近くに新しいパン屋ができたので、毎朝そこで買っています。",
    "冬になると、家族でよく温泉に行きます。",
    "図書館は午後八時まで開いているそうです。",
    "雨が止んだ後、空にきれいな虹が出ました。",
};

// Sentences in a fixed random order, so the text does not repeat in a short cycle.
std::string prose(const std::vector<std::string>& sentences, std::size_t bytes)
{
    std::mt19937 random(7);
    std::string text;
    while (text.size() < bytes)
        text += sentences[random() % sentences.size()];
    return text;
}

void recognize(benchmark::State& state, const std::vector<std::string>& sentences)
{
    const std::string text = prose(sentences, static_cast<std::size_t>(state.range(0)));
    parlivo::Cld2Recognizer recognizer;
    for (auto _ : state)
        benchmark::DoNotOptimize(recognizer.dominantLanguage(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_RecognizeGerman(benchmark::State& state)
{
    recognize(state, germanSentences);
}

void BM_RecognizeJapanese(benchmark::State& state)
{
    recognize(state, japaneseSentences);
}

BENCHMARK(BM_RecognizeGerman)->Arg(100)->Arg(10 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizeJapanese)->Arg(100)->Arg(10 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
