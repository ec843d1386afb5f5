#include "KeyringSession.h"

#include "Polling.h"

#include <QFile>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <set>
#include <string_view>

namespace parlivo::test {

ToolResult runTool(const QString& program, const QStringList& arguments, const std::string& input)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return {};
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    const QByteArray out = process.readAllStandardOutput();
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {exitCode, std::string(out.constData(), static_cast<std::size_t>(out.size()))};
}

bool secretToolStore(const std::string& service, const std::string& account, const std::string& secret)
{
    const auto label = QString::fromStdString(service);
    return runTool("secret-tool",
               {"store", "--label=" + label, "service", label, "account", QString::fromStdString(account)}, secret)
               .exitCode
        == 0;
}

bool secretToolClear(const std::string& service)
{
    return runTool("secret-tool", {"clear", "service", QString::fromStdString(service)}).exitCode == 0;
}

ToolResult secretToolLookup(const std::string& service, const std::string& account)
{
    return runTool("secret-tool",
        {"lookup", "service", QString::fromStdString(service), "account", QString::fromStdString(account)});
}

int secretToolCount(const std::string& service, const std::string& account)
{
    const ToolResult result = runTool("secret-tool",
        {"search", "--all", "service", QString::fromStdString(service), "account", QString::fromStdString(account)});
    if (result.exitCode != 0)
        return result.out.empty() ? 0 : -1;
    // Every item starts with a line "[/path]".
    int count = 0;
    std::string_view rest = result.out;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        if (rest.starts_with("[/"))
            ++count;
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return count;
}

bool inKeyringSession()
{
    const char* pid = std::getenv("PARLIVO_KEYRING_PID");
    return pid && *pid;
}

pid_t keyringDaemonPid()
{
    // Asked of the bus rather than taken from PARLIVO_KEYRING_PID: a test may
    // have replaced the first daemon.
    const ToolResult reply = runTool("gdbus",
        {"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus", "--method",
            "org.freedesktop.DBus.GetConnectionUnixProcessID", "org.freedesktop.secrets"});
    constexpr std::string_view prefix = "(uint32 ";
    if (reply.exitCode != 0 || !reply.out.starts_with(prefix))
        return 0;
    return static_cast<pid_t>(std::atol(reply.out.c_str() + prefix.size()));
}

bool endKeyringDaemon()
{
    const pid_t pid = keyringDaemonPid();
    if (pid == 0 || ::kill(pid, SIGTERM) != 0)
        return false;
    // Polled with a bound: the daemon leaves in its own time.
    return spinUntil(
        [] {
            const ToolResult owned = runTool("gdbus",
                {"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                    "--method", "org.freedesktop.DBus.NameHasOwner", "org.freedesktop.secrets"});
            return owned.exitCode == 0 && owned.out.starts_with("(false,)");
        },
        std::chrono::seconds(2));
}

bool startKeyringDaemon()
{
    // The same way scripts/with-keyring starts the first one.
    return runTool("sh",
               {"-c",
                   "printf '\\n' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 && "
                   "gdbus wait --session --timeout 5 org.freedesktop.secrets"})
               .exitCode
        == 0;
}

bool addPlainCollection(const std::string& name, const std::vector<PlainItem>& items)
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (!data)
        return false;
    std::string text = "[keyring]\ndisplay-name=" + name
        + "\nctime=1700000000\nmtime=1700000000\nlock-on-idle=false\nlock-after=false\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PlainItem& item = items[i];
        const std::string id = std::to_string(i + 1);
        const std::string time = std::to_string(item.modified);
        text += "\n[" + id + "]\nitem-type=0\ndisplay-name=";
        text += item.service;
        text += "\nsecret=" + item.secret;
        text += "\nmtime=" + time;
        text += "\nctime=" + time + "\n";
        text += "\n[" + id + ":attribute0]\nname=account\ntype=string\nvalue=" + item.account + "\n";
        text += "\n[" + id + ":attribute1]\nname=service\ntype=string\nvalue=" + item.service + "\n";
    }
    QFile file(QString::fromUtf8(data) + "/keyrings/" + QString::fromStdString(name) + ".keyring");
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
        return false;
    file.close();
    if (!endKeyringDaemon() || !startKeyringDaemon())
        return false;
    return runTool("gdbus",
               {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path", "/org/freedesktop/secrets",
                   "--method", "org.freedesktop.Secret.Service.Unlock",
                   "['/org/freedesktop/secrets/collection/" + QString::fromStdString(name) + "']"})
               .exitCode
        == 0;
}

namespace {

// A call the bus routes between the store's own messages: the monitor sees
// messages in the order the bus routes them, so two of these bracket a call
// whatever the monitor's own timing.
bool sendMarker(const QString& path)
{
    return runTool("gdbus",
               {"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", path, "--method",
                   "org.freedesktop.DBus.Peer.Ping"})
               .exitCode
        == 0;
}

} // namespace

std::vector<std::string> methodCallsDuring(const std::function<void()>& call)
{
    const QByteArray beginPath = "/com/tavrinor/ParlivoTest/begin";
    const QByteArray endPath = "/com/tavrinor/ParlivoTest/end";
    QProcess monitor;
    monitor.start("dbus-monitor", {"--session", "--profile"});
    // Its first lines come once it is a monitor.
    if (!monitor.waitForStarted(5000) || !monitor.waitForReadyRead(5000))
        return {"(no monitor)"};
    if (!sendMarker(QString::fromLatin1(beginPath)))
        return {"(no begin marker)"};
    call();
    if (!sendMarker(QString::fromLatin1(endPath)))
        return {"(no end marker)"};
    QByteArray output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!output.contains(endPath) && std::chrono::steady_clock::now() < deadline) {
        monitor.waitForReadyRead(100);
        output += monitor.readAllStandardOutput();
    }
    monitor.terminate();
    monitor.waitForFinished(3000);
    if (!output.contains(endPath))
        return {"(end marker never seen)"};

    std::vector<QList<QByteArray>> calls;
    std::set<QByteArray> markerSenders; // their greetings to the bus are not the store's
    for (const QByteArray& line : output.split('\n')) {
        QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 8 || fields[0] != "mc")
            continue;
        if (fields[5] == beginPath || fields[5] == endPath)
            markerSenders.insert(fields[3]);
        calls.push_back(std::move(fields));
    }
    std::vector<std::string> members;
    std::set<std::pair<QByteArray, QByteArray>> seen; // sender, serial: each message once
    bool inside = false;
    for (const QList<QByteArray>& fields : calls) {
        if (fields[5] == beginPath || fields[5] == endPath)
            inside = fields[5] == beginPath;
        else if (inside && !markerSenders.count(fields[3]) && seen.insert({fields[3], fields[2]}).second)
            members.push_back(fields[7].toStdString());
    }
    return members;
}

StoppedDaemon::StoppedDaemon(pid_t pid)
    : pid_(pid)
{
    // Never 0 or less: that would signal a whole process group, this one too.
    if (pid_ > 0)
        ::kill(pid_, SIGSTOP);
}

StoppedDaemon::~StoppedDaemon()
{
    if (pid_ > 0)
        ::kill(pid_, SIGCONT);
}

} // namespace parlivo::test

namespace parlivo {

void PrintTo(SecretStore::Status status, std::ostream* out)
{
    switch (status) {
    case SecretStore::Status::Success:
        *out << "Success";
        return;
    case SecretStore::Status::NotFound:
        *out << "NotFound";
        return;
    case SecretStore::Status::Locked:
        *out << "Locked";
        return;
    case SecretStore::Status::Failure:
        *out << "Failure";
        return;
    }
}

} // namespace parlivo
