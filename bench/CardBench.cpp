// The result card on a real X server with a window manager: run under
// scripts/with-desktop. How long show() takes until the card is on screen,
// and what each card shown costs in resident memory over 200 cards.
#include "card/Card.h"
#include "card/CardController.h"
#include "platform/api/Services.h"
#include "platform/x11/X11FocusKeeper.h"
#include "platform/x11/XInputMouseDownMonitor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

using parlivo::bench::residentKilobytes;
using parlivo::bench::spinUntil;

using Clock = std::chrono::steady_clock;

const std::string body = "Good morning, dear neighbours! The bakery on the corner opens again tomorrow.";
const std::string original = "Guten Morgen, liebe Nachbarn! Die Bäckerei an der Ecke öffnet morgen wieder.";

// Shows one card and waits until the window system has put it on screen.
bool showAndWait(parlivo::CardController& controller, const std::string& text = body)
{
    controller.show({.header = "German → English",
        .body = text,
        .original = original,
        .translation = parlivo::CardContent::Translation{.text = text}});
    parlivo::Card* card = controller.cardWindow();
    return card
        && spinUntil(
            [&] { return card->windowHandle() && card->windowHandle()->isExposed(); }, std::chrono::seconds(5));
}

void closeAndSettle(parlivo::CardController& controller)
{
    controller.close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ShowUntilMapped(benchmark::State& state)
{
    parlivo::CardController controller;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!showAndWait(controller)) {
            state.SkipWithError("the card never reached the screen");
            return;
        }
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000);
        closeAndSettle(controller);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p95_ms"] = milliseconds[std::min(milliseconds.size() - 1, milliseconds.size() * 95 / 100)];
}
BENCHMARK(ShowUntilMapped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// A translation or an error without one break point (a hash, an address, a
// script without spaces), of state.range(0) bytes: the time until the card is
// on screen.
void showLongText(benchmark::State& state, const std::string& text)
{
    parlivo::CardController controller;
    // The fonts are loaded by a first ordinary card.
    showAndWait(controller);
    closeAndSettle(controller);
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!showAndWait(controller, text)) {
            state.SkipWithError("the card never reached the screen");
            return;
        }
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        closeAndSettle(controller);
    }
}

void LongTextWithoutBreaks(benchmark::State& state)
{
    showLongText(state, std::string(static_cast<std::size_t>(state.range(0)), 'x'));
}
BENCHMARK(LongTextWithoutBreaks)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Arg(32 << 10)
    ->Arg(64 << 10)
    ->Arg(128 << 10)
    ->Arg(1 << 20)
    ->Iterations(3);

// The same lengths of ordinary prose.
void LongTextOfWords(benchmark::State& state)
{
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0)))
        text += body + ' ';
    text.resize(static_cast<std::size_t>(state.range(0)));
    showLongText(state, text);
}
BENCHMARK(LongTextOfWords)->UseManualTime()->Unit(benchmark::kMillisecond)->Arg(32 << 10)->Arg(1 << 20)->Iterations(3);

void MemoryOver200Cards(benchmark::State& state)
{
    parlivo::CardController controller;
    for (auto _ : state) {
        // Fonts, styles and the window system's buffers are made once.
        for (int card = 0; card < 20; ++card) {
            showAndWait(controller);
            closeAndSettle(controller);
        }
        const long before = residentKilobytes();
        for (int card = 0; card < 200; ++card) {
            showAndWait(controller);
            closeAndSettle(controller);
        }
        const long after = residentKilobytes();
        state.counters["rss_kb_before"] = double(before);
        state.counters["rss_kb_after"] = double(after);
        state.counters["kb_per_card"] = double(after - before) / 200;
    }
}
BENCHMARK(MemoryOver200Cards)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first card of a process beside the ones after it, once without and
// once with the warm-up the program runs at idle after start-up. Each needs a
// process of its own: `bench_card --first-card cold` or `... warm`.
int firstCard(bool warm)
{
    parlivo::CardController controller;
    if (warm)
        controller.warmUp();
    // Start-up's own work is over by the time a person presses the shortcut.
    spinUntil([] { return false; }, std::chrono::milliseconds(300));
    std::vector<double> milliseconds;
    for (int card = 0; card < 21; ++card) {
        const auto start = Clock::now();
        if (!showAndWait(controller)) {
            std::fprintf(stderr, "bench_card: the card never reached the screen\n");
            return 1;
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        closeAndSettle(controller);
    }
    const double first = milliseconds.front();
    std::vector<double> later(milliseconds.begin() + 1, milliseconds.end());
    std::sort(later.begin(), later.end());
    std::printf("%s start: first card %.1f ms, later cards median %.1f ms\n", warm ? "warm" : "cold", first,
        later[later.size() / 2]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    parlivo::X11FocusKeeper focusKeeper;
    parlivo::XInputMouseDownMonitor monitor;
    parlivo::services().focusKeeper = &focusKeeper;
    parlivo::services().mouseDownMonitor = &monitor;
    if (argc == 3 && std::string(argv[1]) == "--first-card") {
        const int status = firstCard(std::string(argv[2]) == "warm");
        parlivo::services().focusKeeper = nullptr;
        parlivo::services().mouseDownMonitor = nullptr;
        return status;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    parlivo::services().focusKeeper = nullptr;
    parlivo::services().mouseDownMonitor = nullptr;
    return 0;
}
