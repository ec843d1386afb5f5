// Press → card on a headless sway, on this process's clock: the shortcut typed
// on a virtual keyboard of ours, the clipboard's selection events (the
// editor's copy, the program's restore) and sway's window event for the card.
// Run inside scripts/with-keyring; prints median and p95 of each piece.
//   bench_road_sway [PRESSES]
#include "BenchSupport.h"
#include "StandinProcess.h"
#include "SwaySession.h"

#include "platform/wayland/DataControlPasteboard.h"
#include "platform/wayland/SwayIpc.h"
#include "platform/wayland/UsKeyboard.h"
#include "platform/wayland/VirtualKeyboard.h"
#include "platform/wayland/WaylandConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using parlivo::bench::spinUntil;
using parlivo::test::StandinProcess;

namespace {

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

// sway's window events: when a window of `pid` appeared or went.
class WindowEvents {
public:
    explicit WindowEvents(const QString& socket)
    {
        socket_.connectToServer(socket);
        socket_.waitForConnected(1000);
        QObject::connect(&socket_, &QLocalSocket::readyRead, &socket_, [this] {
            reader_.feed(socket_.readAll());
            while (auto message = reader_.next()) {
                const auto event = QJsonDocument::fromJson(message->payload).object();
                const auto container = event.value("container").toObject();
                if (message->type != parlivo::sway::MessageType::WindowEvent
                    || container.value("pid").toInteger() != pid)
                    continue;
                const auto change = event.value("change").toString();
                if (change == "new")
                    shown = Clock::now();
                else if (change == "close")
                    closed = Clock::now();
            }
        });
        socket_.write(parlivo::sway::encodeMessage(parlivo::sway::MessageType::Subscribe, R"(["window"])"));
        socket_.flush();
    }
    qint64 pid = 0;
    std::optional<Clock::time_point> shown;
    std::optional<Clock::time_point> closed;

private:
    QLocalSocket socket_;
    parlivo::sway::MessageReader reader_;
};

} // namespace

int main(int argc, char** argv)
{
    const int presses = argc > 1 ? std::atoi(argv[1]) : 30;
    parlivo::test::SwaySession sway;
    if (!sway.running())
        return 1;
    QCoreApplication application(argc, argv);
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
    parlivo::wayland::UsKeyboard keymap;
    parlivo::wayland::VirtualKeyboard keyboard(connection, keymap);
    std::vector<Clock::time_point> selections;
    pasteboard.whenChanged([&selections] { selections.push_back(Clock::now()); });
    WindowEvents windows(sway.ipcSocket());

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
    keyboard.chord({XKB_KEY_Control_L, XKB_KEY_a});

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
    windows.pid = program.processId();
    spinUntil([] { return false; }, 2000ms);

    std::vector<double> total, toCopy, toRestore, toCard;
    for (int i = 0; i < presses; ++i) {
        windows.shown.reset();
        windows.closed.reset();
        selections.clear();
        const auto pressed = Clock::now();
        keyboard.chord({XKB_KEY_Control_L, XKB_KEY_Alt_L, XKB_KEY_Super_L, XKB_KEY_t});
        if (!spinUntil([&] { return windows.shown.has_value(); }, 5s)) {
            std::printf("press %d: no card\n", i + 1);
            continue;
        }
        const auto shown = *windows.shown;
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
        keyboard.chord({XKB_KEY_Escape});
        spinUntil([&] { return windows.closed.has_value(); }, 3s);
        // sway gives the editor the keyboard back; its selection is still there.
        spinUntil([] { return false; }, 250ms);
    }
    std::printf("press → card on headless sway, %d presses\n", presses);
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
