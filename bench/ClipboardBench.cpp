// The clipboard's share of a capture, against xclip as the other program: run
// under scripts/with-desktop. Snapshot and restore of a 5 MB clipboard, the
// snapshot of an owner with a thousand targets, and runs of small captures
// (another program copies, snapshot, restore) with the resident memory before
// and after each run of 50.
#include "platform/x11/X11Pasteboard.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryFile>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "BenchSupport.h"

namespace {

using parlivo::bench::residentKilobytes;
using parlivo::bench::spinUntil;

parlivo::X11Pasteboard* pasteboard = nullptr;

// xclip owns the clipboard in the background until someone else takes it.
bool xclipCopies(const std::string& bytes)
{
    QTemporaryFile file;
    if (!file.open() || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return false;
    file.flush();
    const auto before = pasteboard->changeCount();
    QProcess xclip;
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start("xclip", {"-i", "-selection", "clipboard", "-t", "UTF8_STRING", file.fileName()});
    if (!xclip.waitForFinished(10000) || xclip.exitCode() != 0)
        return false;
    return spinUntil([&] { return pasteboard->changeCount() != before; }, std::chrono::seconds(5));
}

void BM_Snapshot5MB(benchmark::State& state)
{
    if (!xclipCopies(std::string(std::size_t{5} * 1024 * 1024, 'x'))) {
        state.SkipWithError("xclip did not take the clipboard");
        return;
    }
    for (auto _ : state) {
        auto items = pasteboard->pasteboardItems();
        if (!items || items->size() != 1) {
            state.SkipWithError("snapshot incomplete");
            return;
        }
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_Snapshot5MB)->Unit(benchmark::kMillisecond)->Iterations(20);

// An owner with many targets (a thousand, as some programs offer), each
// answered at once: the snapshot asks for them one after the other.
void BM_Snapshot1000Targets(benchmark::State& state)
{
    QProcess owner;
    owner.start(PARLIVO_CLIPBOARD_PEER, {"serve", "--many", "1000"});
    if (!spinUntil([&] { return owner.waitForReadyRead(5) && owner.readLine().startsWith("ready"); },
            std::chrono::seconds(10))) {
        state.SkipWithError("the peer did not take the clipboard");
        return;
    }
    for (auto _ : state) {
        auto items = pasteboard->pasteboardItems();
        if (!items || items->size() != 1 || items->front().entries.size() != 1000) {
            state.SkipWithError("snapshot incomplete");
            break;
        }
        benchmark::DoNotOptimize(items);
    }
    owner.kill();
    owner.waitForFinished();
}
BENCHMARK(BM_Snapshot1000Targets)->Unit(benchmark::kMillisecond)->Iterations(10);

// clearContents and writeObjects, as the capture's restore does them.
void BM_Restore5MB(benchmark::State& state)
{
    const std::vector<parlivo::PasteboardItem> items{
        parlivo::PasteboardItem{{{"UTF8_STRING", std::string(std::size_t{5} * 1024 * 1024, 'x')}}}};
    for (auto _ : state) {
        pasteboard->clearContents();
        pasteboard->writeObjects(items);
    }
}
BENCHMARK(BM_Restore5MB)->Unit(benchmark::kMillisecond)->Iterations(20);

// One small capture: another program holds the user's text, we snapshot it,
// the focused program copies, we read the copied text and restore. Only our
// steps are timed, not xclip's.
void BM_SmallCaptures(benchmark::State& state)
{
    const long before = residentKilobytes();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool held = xclipCopies("the user's clipboard " + std::to_string(round++));
        state.ResumeTiming();
        const auto snapshot = pasteboard->pasteboardItems();
        state.PauseTiming();
        const bool copied = xclipCopies("the copied selection");
        state.ResumeTiming();
        if (!held || !copied || !snapshot) {
            state.SkipWithError("xclip did not take the clipboard, or the snapshot was incomplete");
            return;
        }
        benchmark::DoNotOptimize(pasteboard->string());
        pasteboard->clearContents();
        pasteboard->writeObjects(*snapshot);
    }
    state.counters["rss_before_kB"] = double(before);
    state.counters["rss_after_kB"] = double(residentKilobytes());
}
// Repeated, so that the later runs show whether anything is kept per capture.
BENCHMARK(BM_SmallCaptures)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(4);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    parlivo::X11Pasteboard x11Pasteboard;
    if (!x11Pasteboard.connected()) {
        std::fprintf(stderr, "bench_clipboard: no X server; run it under scripts/with-desktop\n");
        return 1;
    }
    pasteboard = &x11Pasteboard;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
