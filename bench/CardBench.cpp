// The result card on a real X server with a window manager: run under
// scripts/with-desktop. How long show() takes until the card is on screen,
// and what each card shown costs in resident memory over 200 cards.
#include "card/Card.h"
#include "card/CardController.h"
#include "platform/Services.h"
#include "platform/linux/X11FocusKeeper.h"
#include "platform/linux/XInputMouseDownMonitor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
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
bool showAndWait(parlivo::CardController& controller)
{
    controller.show("German → English", body, original, true);
    parlivo::Card* card = controller.panel();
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

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    parlivo::X11FocusKeeper focusKeeper;
    parlivo::XInputMouseDownMonitor monitor;
    parlivo::services().focusKeeper = &focusKeeper;
    parlivo::services().mouseDownMonitor = &monitor;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    parlivo::services().focusKeeper = nullptr;
    parlivo::services().mouseDownMonitor = nullptr;
    return 0;
}
