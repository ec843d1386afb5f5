// Press → card on a headless Wayland compositor where the program works
// natively, on this process's clock, which is the program's too: the
// shortcut pressed as the user's keyboard would, the clipboard's selection
// events (the editor's copy, the program's restore), the program's own
// stamps of its request sent and its answer come (parlivo.timing), and the
// card in the compositor's window list. Run inside scripts/with-keyring.
// Prints a line a press, in milliseconds:
//   sample PRESS→CARD CAPTURE REQUEST CARD
// capture: press → request sent (the editor's copy, the read, the restore);
// request: sent → answered; card: answered → the card listed. A press whose
// pieces could not all be told prints only the first figure and dashes.
//   bench_road_wayland sway|kwin [PRESSES]
#include "BenchSupport.h"
#include "RoadHome.h"
#include "WaylandDesktop.h"

#include "platform/wayland/common/DataControlPasteboard.h"
#include "platform/wayland/common/WaylandConnection.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using parlivo::bench::spinUntil;
using parlivo::test::WaylandDesktop;
using Keys = WaylandDesktop::Keys;

namespace {

double milliseconds(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

// The program's timing stamps as they come in its log:
// "parlivo.timing: translate request 1234.5".
class TimingLog {
public:
    explicit TimingLog(QProcess& program)
        : program_(program)
    {
    }

    // The first stamp of `what` ("request", "outcome") at or after `after`.
    std::optional<double> first(const char* what, double after)
    {
        for (QByteArray line; program_.canReadLine() && !(line = program_.readLine()).isEmpty();)
            lines_.push_back(line.trimmed());
        const QByteArray marker = QByteArray("translate ") + what + ' ';
        for (const auto& line : lines_) {
            const auto at = line.indexOf(marker);
            if (at < 0)
                continue;
            bool number = false;
            const double stamp = line.mid(at + marker.size()).toDouble(&number);
            if (number && stamp >= after)
                return stamp;
        }
        return std::nullopt;
    }

private:
    QProcess& program_;
    std::vector<QByteArray> lines_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s sway|kwin [PRESSES]\n", argv[0]);
        return 2;
    }
    const int presses = argc > 2 ? std::atoi(argv[2]) : 30;
    const auto desktop = WaylandDesktop::start(argv[1], {PARLIVO_PROGRAM});
    if (!desktop)
        return 1;
    parlivo::test::RoadHome road;
    if (const auto problem = road.prepare("bench"); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }

    parlivo::WaylandConnection connection;
    parlivo::DataControlPasteboard pasteboard(connection);
    std::vector<Clock::time_point> selections;
    pasteboard.whenChanged([&selections] { selections.push_back(Clock::now()); });

    QProcess editor;
    if (road.startWaylandEditor(editor, parlivo::test::roadGerman).isEmpty()
        || !desktop->waitForActive(editor.processId(), "mousepad", 20s)) {
        std::fprintf(stderr, "mousepad showed no window\n");
        return 1;
    }
    // GTK takes its first keys only once its window has settled.
    spinUntil([] { return false; }, 500ms);
    desktop->press(Keys::SelectAll);

    QProcess program;
    auto environment = road.programEnvironment();
    environment.insert("QT_LOGGING_RULES", "parlivo.timing=true");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(PARLIVO_PROGRAM, {});
    program.waitForStarted(5000);
    const qint64 pid = program.processId();
    TimingLog timing(program);
    desktop->closeStartupCard(pid);
    // Over the editor's text, as a user's pointer is: the card is placed there.
    desktop->pointTo({300, 200});
    spinUntil([] { return false; }, 500ms);

    int shown = 0;
    for (int i = 0; i < presses; ++i) {
        selections.clear();
        const auto pressed = Clock::now();
        desktop->press(Keys::Shortcut);
        if (!desktop->waitForCard(pid, 5s)) {
            std::fprintf(stderr, "press %d: no card\n", i + 1);
            continue;
        }
        const auto card = Clock::now();
        ++shown;
        const double total = milliseconds(card) - milliseconds(pressed);
        const auto restores
            = std::count_if(selections.begin(), selections.end(), [&](Clock::time_point t) { return t < card; });
        const auto sent = timing.first("request", milliseconds(pressed));
        const auto answered = sent ? timing.first("outcome", *sent) : std::nullopt;
        // The editor's copy and the program's restore both came before the card.
        if (restores >= 2 && answered && *answered <= milliseconds(card))
            std::printf("sample %.1f %.1f %.1f %.1f\n", total, *sent - milliseconds(pressed), *answered - *sent,
                milliseconds(card) - *answered);
        else
            std::printf("sample %.1f - - -\n", total);
        std::fflush(stdout);
        spinUntil([] { return false; }, 150ms);
        desktop->press(Keys::Escape);
        spinUntil([&] { return desktop->cardGone(pid); }, 3s);
        // The compositor gives the editor the keyboard back; its selection is still there.
        spinUntil([] { return false; }, 250ms);
    }

    program.terminate();
    program.waitForFinished(3000);
    editor.terminate();
    editor.waitForFinished(3000);
    return shown == 0 ? 1 : 0;
}
