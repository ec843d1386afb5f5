// Press → card on a headless KWin, on this process's clock: the shortcut
// pressed through KWin's fake input, the clipboard's selection events (the
// editor's copy, the program's restore) and the card in KWin's window list.
// Run inside scripts/with-keyring; prints median and p95 of each piece.
//   bench_road_kwin [PRESSES]
#include "BenchSupport.h"
#include "KwinKeys.h"
#include "KwinSession.h"
#include "KwinWindowWatch.h"
#include "StandinProcess.h"

#include "platform/wayland/DataControlPasteboard.h"
#include "platform/wayland/WaylandConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using parlivo::bench::spinUntil;
using parlivo::test::KwinWindowWatch;
using parlivo::test::StandinProcess;
namespace evdev = parlivo::test::evdev;

namespace {

constexpr int cardWidth = 460;

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void report(const char* name, std::vector<double> values)
{
    if (values.empty()) {
        std::printf("%-22s no samples\n", name);
        return;
    }
    std::sort(values.begin(), values.end());
    const auto at
        = [&](double share) { return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))]; };
    std::printf("%-22s median %7.1f ms   p95 %7.1f ms   (n=%zu)\n", name, at(0.5), at(0.95), values.size());
}

void press(parlivo::test::KwinKeys& keys, std::initializer_list<std::uint32_t> chord)
{
    for (const auto key : chord)
        keys.down(key);
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key)
        keys.up(*key);
}

bool cardShown(KwinWindowWatch& windows, qint64 pid)
{
    const auto all = windows.windows();
    return std::any_of(all.begin(), all.end(),
        [pid](const KwinWindowWatch::Window& w) { return w.pid == pid && w.rect.width() == cardWidth; });
}

} // namespace

int main(int argc, char** argv)
{
    const int presses = argc > 1 ? std::atoi(argv[1]) : 30;
    QCoreApplication application(argc, argv);
    parlivo::test::KwinSession kwin(parlivo::test::KwinSession::Bus::Inherited, {PARLIVO_PROGRAM});
    if (!kwin.running())
        return 1;
    QTemporaryDir home;

    const std::string key = QString("bench-%1:fx").arg(QRandomGenerator::system()->generate64(), 0, 16).toStdString();
    StandinProcess standin(StandinProcess::Accounts{{key}, {}});
    QProcess store;
    store.start(
        "secret-tool", {"store", "--label=Parlivo", "service", "com.tavrinor.Parlivo.deepl", "account", "default"});
    store.write(QByteArray::fromStdString(key));
    store.closeWriteChannel();
    store.waitForFinished(5000);
    QDir().mkpath(home.filePath("config/Tavrinor"));
    QFile settings(home.filePath("config/Tavrinor/Parlivo.conf"));
    settings.open(QIODevice::WriteOnly);
    settings.write("[General]\nonboarded=true\n");
    settings.close();

    parlivo::WaylandConnection connection;
    parlivo::DataControlPasteboard pasteboard(connection);
    parlivo::test::KwinKeys keys(connection);
    KwinWindowWatch windows(connection);
    std::vector<Clock::time_point> selections;
    pasteboard.whenChanged([&selections] { selections.push_back(Clock::now()); });

    QFile note(home.filePath("note.txt"));
    note.open(QIODevice::WriteOnly);
    note.write("Das Wetter ist heute schön und wir gehen im Park spazieren.");
    note.close();
    QProcess editor;
    auto editorEnvironment = QProcessEnvironment::systemEnvironment();
    editorEnvironment.insert("HOME", home.filePath("editor"));
    editorEnvironment.insert("NO_AT_BRIDGE", "1");
    editorEnvironment.insert("GDK_BACKEND", "wayland");
    editor.setProcessEnvironment(editorEnvironment);
    editor.setStandardErrorFile(QProcess::nullDevice());
    editor.start("mousepad", {"--disable-server", note.fileName()});
    spinUntil([] { return false; }, 2000ms);
    press(keys, {evdev::leftCtrl, evdev::a});

    QProcess program;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("PARLIVO_DEEPL_FREE_HOST", QString::fromStdString(standin.host()));
    environment.insert("PARLIVO_DEEPL_PRO_HOST", QString::fromStdString(standin.host()));
    environment.insert("PARLIVO_CA_FILE", QString::fromStdString(standin.caFile()));
    environment.insert("NO_PROXY", "127.0.0.1,localhost");
    environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(PARLIVO_PROGRAM, {});
    program.waitForStarted(5000);
    const qint64 pid = program.processId();
    // Without a tray host the program says so on a card first.
    if (spinUntil([&] { return cardShown(windows, pid); }, 3000ms)) {
        press(keys, {evdev::escape});
        spinUntil([&] { return !cardShown(windows, pid); }, 3000ms);
    }
    spinUntil([] { return false; }, 500ms);

    std::vector<double> total, toCopy, toRestore, toCard;
    for (int i = 0; i < presses; ++i) {
        selections.clear();
        const auto pressed = Clock::now();
        press(keys, {evdev::leftCtrl, evdev::leftAlt, evdev::leftMeta, evdev::t});
        if (!spinUntil([&] { return cardShown(windows, pid); }, 5000ms)) {
            std::printf("press %d: no card\n", i + 1);
            continue;
        }
        const auto shown = Clock::now();
        total.push_back(milliseconds(shown - pressed));
        std::vector<Clock::time_point> before;
        std::copy_if(selections.begin(), selections.end(), std::back_inserter(before),
            [&](Clock::time_point t) { return t < shown; });
        if (before.size() >= 2) {
            toCopy.push_back(milliseconds(before.front() - pressed));
            toRestore.push_back(milliseconds(before.back() - before.front()));
            toCard.push_back(milliseconds(shown - before.back()));
        }
        spinUntil([] { return false; }, 150ms);
        press(keys, {evdev::escape});
        spinUntil([&] { return !cardShown(windows, pid); }, 3000ms);
        // KWin gives the editor the keyboard back; its selection is still there.
        spinUntil([] { return false; }, 250ms);
    }
    std::printf("press → card on headless KWin, %d presses\n", presses);
    report("press → card", total);
    report("  press → copy", toCopy);
    report("  copy → restore", toRestore);
    report("  restore → card", toCard);

    program.terminate();
    program.waitForFinished(3000);
    editor.terminate();
    editor.waitForFinished(3000);
    return total.empty() ? 1 : 0;
}
