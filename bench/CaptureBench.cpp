// Time from the copy keystroke to the clipboard change being seen, against a
// real editor: run under scripts/with-desktop. Prints the median and the 95th
// percentile of 50 copies; asserts nothing.
#include "platform/x11/X11FocusedProgram.h"
#include "platform/x11/X11Pasteboard.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "BenchSupport.h"

namespace {

using parlivo::bench::spinUntil;

using Clock = std::chrono::steady_clock;

std::optional<QString> tool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

double percentile(std::vector<double> sorted, double p)
{
    const auto index = static_cast<std::size_t>(std::lround(p * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir directory;
    QFile file(directory.filePath("bench.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("A short paragraph of text to copy, as a user would select it.\n");
    file.close();

    QProcess editor;
    editor.setStandardOutputFile(QProcess::nullDevice());
    editor.setStandardErrorFile(QProcess::nullDevice());
    editor.start("mousepad", {file.fileName()});
    std::optional<QString> window;
    spinUntil(
        [&] {
            window = tool(
                {"search", "--onlyvisible", "--pid", QString::number(editor.processId()), "--class", "mousepad"});
            return window && !window->isEmpty();
        },
        std::chrono::seconds(20));
    if (!window || window->isEmpty() || !tool({"windowactivate", "--sync", window->split('\n').last()})
        || !tool({"key", "ctrl+a"})) {
        std::fprintf(stderr, "bench_capture: mousepad did not come up\n");
        return 1;
    }

    parlivo::X11Pasteboard pasteboard;
    parlivo::X11FocusedProgram program;
    constexpr int runs = 50;
    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        const auto before = pasteboard.changeCount();
        const auto start = Clock::now();
        program.copySelection([](const std::string&) {});
        if (!spinUntil([&] { return pasteboard.changeCount() != before; }, std::chrono::seconds(2))) {
            std::fprintf(stderr, "bench_capture: run %d saw no change\n", run);
            continue;
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // Let the editor settle before the next copy.
        spinUntil([] { return false; }, std::chrono::milliseconds(20));
    }
    editor.kill();
    editor.waitForFinished(2000);
    if (milliseconds.empty())
        return 1;
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("copy keystroke to change seen, mousepad, %zu of %d runs: median %.2f ms, p95 %.2f ms, min %.2f ms, "
                "max %.2f ms\n",
        milliseconds.size(), runs, percentile(milliseconds, 0.5), percentile(milliseconds, 0.95), milliseconds.front(),
        milliseconds.back());
    return milliseconds.size() == runs ? 0 : 1;
}
