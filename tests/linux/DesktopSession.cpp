#include "DesktopSession.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <chrono>

namespace parlivo::test {

std::optional<QString> runTool(
    const QString& program, const QStringList& arguments, const QByteArray& input, std::chrono::milliseconds timeout)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return std::nullopt;
    process.write(input);
    process.closeWriteChannel();
    const bool finished = spinUntil([&] { return process.state() == QProcess::NotRunning; }, timeout);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

DesktopSession::~DesktopSession()
{
    for (auto& program : programs_) {
        program->kill();
        program->waitForFinished(2000);
    }
}

std::optional<QString> DesktopSession::startWindow(
    const QString& program, const QStringList& arguments, const QString& windowClass)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    if (!process->waitForStarted(5000))
        return std::nullopt;
    const auto pid = QString::number(process->processId());
    programs_.push_back(std::move(process));
    std::optional<QString> window;
    spinUntil(
        [&] {
            auto found = runTool("xdotool", {"search", "--onlyvisible", "--pid", pid, "--class", windowClass});
            if (found && !found->trimmed().isEmpty())
                window = found->trimmed().split('\n').last();
            return window.has_value();
        },
        std::chrono::seconds(20));
    return window;
}

qint64 DesktopSession::lastProcessId() const
{
    return programs_.empty() ? 0 : programs_.back()->processId();
}

bool DesktopSession::ownClipboardWithXclip(const QByteArray& text)
{
    // xclip stays in the background as the owner until someone else takes over.
    if (!runTool("xclip", {"-selection", "clipboard", "-i"}, text))
        return false;
    return spinUntil([&] { return clipboardTextSeenByXclip() == text.toStdString(); }, std::chrono::seconds(5));
}

std::optional<std::string> clipboardTextSeenByXclip()
{
    const auto text = runTool("xclip", {"-selection", "clipboard", "-o"}, {}, std::chrono::seconds(3));
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

std::vector<qint64> childProcesses(qint64 parent, const QString& name)
{
    std::vector<qint64> children;
    for (const auto& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool numeric = false;
        const auto pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const auto line = QString::fromUtf8(stat.readAll());
        const auto open = line.indexOf('(');
        const auto close = line.lastIndexOf(')');
        const auto rest = line.mid(close + 2).split(' ');
        if (line.mid(open + 1, close - open - 1) == name && rest.size() > 1 && rest[1].toLongLong() == parent)
            children.push_back(pid);
    }
    return children;
}

} // namespace parlivo::test
