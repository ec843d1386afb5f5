// The history window's search with 1,000 kept translations, on a real X
// server: run under scripts/with-desktop. Each key typed into the search
// field is timed from the key event until the list has painted what it
// narrowed to; the median, the 95th percentile and the slowest key are
// reported (a frame at 60 Hz is 16.7 ms).
#include "MemoryUserDefaults.h"
#include "history/HistoryListModel.h"
#include "history/HistoryWindowController.h"
#include "history/TranslationHistory.h"
#include "platform/api/Services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

// Tells when the list's viewport has painted.
class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

const char* const words[] = {"morning", "neighbour", "bakery", "tomorrow", "yellow", "horse", "meeting", "invoice",
    "contract", "delivery", "weather", "station", "ticket", "holiday", "garden", "window", "answer", "question",
    "kitchen", "doctor", "Straße", "Příliš", "žluťoučký", "Grüße", "večer"};

std::string sentence(int n, int length)
{
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += words[static_cast<std::size_t>((n * 7 + i * 13) % static_cast<int>(std::size(words)))];
        text += i + 1 < length ? " " : ".";
    }
    return text + " #" + std::to_string(n);
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir home;
    // The settings in memory: the bench must not touch the user's.
    parlivo::test::MemoryUserDefaults defaults;
    defaults.setInteger("historySize", 5000);
    parlivo::services().userDefaults = &defaults;

    constexpr int entries = 1000;
    parlivo::TranslationHistory history((home.path() + "/parlivo/history.json").toStdString());
    for (int n = 0; n < entries; ++n)
        history.add({.time = 1'700'000'000 + n,
            .sourceName = "German",
            .targetCode = "EN-US",
            .original = sentence(n, 12 + n % 30),
            .translation = sentence(n + 3, 12 + n % 30)});

    parlivo::HistoryWindowController window(history, {});
    window.showAndFocus();
    if (!QTest::qWaitForWindowExposed(window.window())) {
        std::fprintf(stderr, "bench_history_search: the window was never shown\n");
        return 1;
    }
    PaintWatch watch;
    window.list()->viewport()->installEventFilter(&watch);

    // Typed, then taken back key by key, three times over.
    const QString typed = QStringLiteral("morning bakery tom");
    std::vector<double> keys;
    const auto timeKey = [&](const auto& press) {
        watch.painted = false;
        QElapsedTimer timer;
        timer.start();
        press();
        if (!parlivo::bench::spinUntil([&] { return watch.painted; }, std::chrono::seconds(2)))
            std::fprintf(stderr, "bench_history_search: a key drew nothing\n");
        keys.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    };
    for (int round = 0; round < 3; ++round) {
        for (const char c : typed.toStdString())
            timeKey([&] { QTest::keyClick(window.searchField(), c); });
        for (qsizetype i = 0; i < typed.size(); ++i)
            timeKey([&] { QTest::keyClick(window.searchField(), Qt::Key_Backspace); });
    }
    std::printf("history search, %d entries, %zu keys: median %.2f ms, 95th %.2f ms, slowest %.2f ms\n", entries,
        keys.size(), percentile(keys, 0.5), percentile(keys, 0.95), *std::max_element(keys.begin(), keys.end()));
    std::printf("rows shown at the end: %d of %d\n", window.model()->rowCount(), window.model()->entryCount());
    return 0;
}
