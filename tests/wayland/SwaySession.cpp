#include "SwaySession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace parlivo::test {

namespace {

QString firstEntry(const QString& directory, const QString& pattern)
{
    const auto found = QDir(directory).entryList({pattern}, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    return found.isEmpty() ? QString() : directory + '/' + found.first();
}

void stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    if (spinUntil([&] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, std::chrono::seconds(2))) {
        pid = -1;
        return;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

} // namespace

SwaySession::SwaySession(const QString& config)
{
    char pattern[] = "/tmp/parlivo-sway.XXXXXX";
    if (!::mkdtemp(pattern))
        return;
    base_ = QString::fromLocal8Bit(pattern);
    ::chmod(pattern, 0755);
    runtime_ = base_ + "/runtime";
    const QByteArray runtime = runtime_.toLocal8Bit();
    ::mkdir(runtime.constData(), 0700);

    const bool root = ::getuid() == 0;
    if (root) {
        if (const passwd* nobody = ::getpwnam("nobody"))
            ::chown(runtime.constData(), nobody->pw_uid, nobody->pw_gid);
        // XWayland's sockets go where every X server's do, which only root
        // may make as X servers expect it.
        if (::mkdir("/tmp/.X11-unix", 01777) == 0)
            ::chmod("/tmp/.X11-unix", 01777);
    }
    const QString configPath = base_ + "/config";
    {
        FILE* file = std::fopen(configPath.toLocal8Bit().constData(), "w");
        if (!file)
            return;
        std::fprintf(
            file, "output HEADLESS-1 resolution 1280x800\nxwayland disable\n%s\n", config.toUtf8().constData());
        std::fclose(file);
        ::chmod(configPath.toLocal8Bit().constData(), 0644);
    }

    QStringList argv;
    if (root)
        argv << "setpriv"
             << "--reuid=nobody"
             << "--regid=nogroup"
             << "--clear-groups";
    argv << "sway"
         << "-c" << configPath;
    sway_ = spawn(argv,
        {"PATH=/usr/bin:/bin", "XDG_RUNTIME_DIR=" + runtime_, "HOME=" + runtime_, "WLR_BACKENDS=headless",
            "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1"});
    if (sway_ < 0)
        return;

    QString display;
    const bool listening = spinUntil(
        [&] {
            display = firstEntry(runtime_, "wayland-*[0-9]");
            ipcSocket_ = firstEntry(runtime_, "sway-ipc.*.sock");
            return !display.isEmpty() && !ipcSocket_.isEmpty();
        },
        std::chrono::seconds(5));
    if (!listening) {
        std::fprintf(stderr, "sway did not start; its log is in %s\n", base_.toLocal8Bit().constData());
        return;
    }
    ::setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    ::setenv("WAYLAND_DISPLAY", QFileInfo(display).fileName().toLocal8Bit().constData(), 1);
    ::setenv("SWAYSOCK", ipcSocket_.toLocal8Bit().constData(), 1);
    ::unsetenv("DISPLAY");

    QStringList environment;
    for (const char* name : {"PATH", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY"})
        environment << QString("%1=%2").arg(name, QString::fromLocal8Bit(std::getenv(name)));
    keyboard_ = spawn({"wtype", "-s", "3600000"}, environment);
    // Until the keyboard is on the seat, typed keys go nowhere.
    const auto seatHasAKeyboard = [this] {
        QProcess inputs;
        inputs.start("swaymsg", {"-s", ipcSocket_, "-r", "-t", "get_inputs"});
        static const QRegularExpression keyboard(R"("type"\s*:\s*"keyboard")");
        return inputs.waitForFinished(2000)
            && keyboard.match(QString::fromUtf8(inputs.readAllStandardOutput())).hasMatch();
    };
    running_ = keyboard_ > 0 && spinUntil(seatHasAKeyboard, std::chrono::seconds(5));
    if (keyboard_ > 0 && !running_)
        std::fprintf(stderr, "sway shows no keyboard; its log is in %s\n", base_.toLocal8Bit().constData());
}

QString SwaySession::xwaylandDisplay()
{
    const QString answer = runtime_ + "/x-display";
    const QString script = base_ + "/tell-x-display";
    {
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QString("#!/bin/sh\nprintf %s \"$DISPLAY\" > %1.part && mv %1.part %1\n").arg(answer).toUtf8());
    }
    QFile::setPermissions(script,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
            | QFile::ExeGroup);
    QFile::remove(answer);
    if (runTool("swaymsg", {"-s", ipcSocket_, "exec", script}).exitCode != 0)
        return {};
    QString display;
    spinUntil(
        [&] {
            QFile file(answer);
            if (file.open(QIODevice::ReadOnly))
                display = QString::fromLocal8Bit(file.readAll());
            return file.exists();
        },
        std::chrono::seconds(5));
    return display;
}

QStringList SwaySession::asSwaysUser(const QString& program, const QStringList& arguments)
{
    if (::getuid() != 0)
        return QStringList{program} + arguments;
    return QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", program} + arguments;
}

SwaySession::~SwaySession()
{
    stop(keyboard_);
    stop(sway_);
    if (!base_.isEmpty())
        QDir(base_).removeRecursively();
}

pid_t SwaySession::spawn(const QStringList& argv, const QStringList& environment)
{
    std::vector<std::string> arguments;
    for (const auto& argument : argv)
        arguments.push_back(argument.toStdString());
    std::vector<std::string> variables;
    for (const auto& variable : environment)
        variables.push_back(variable.toStdString());
    const std::string log = (base_ + "/" + argv.last().section('/', -1) + ".log").toStdString();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    std::vector<char*> args;
    args.reserve(arguments.size() + 1);
    for (auto& argument : arguments)
        args.push_back(argument.data());
    args.push_back(nullptr);
    std::vector<char*> env;
    env.reserve(variables.size() + 1);
    for (auto& variable : variables)
        env.push_back(variable.data());
    env.push_back(nullptr);
    if (FILE* out = std::fopen(log.c_str(), "w")) {
        ::dup2(fileno(out), STDOUT_FILENO);
        ::dup2(fileno(out), STDERR_FILENO);
    }
    ::execvpe(args[0], args.data(), env.data());
    ::_exit(127);
}

ToolOutcome runTool(
    const QString& program, const QStringList& arguments, const QByteArray& input, std::chrono::milliseconds timeout)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!spinUntil([&] { return process.state() == QProcess::NotRunning || process.waitForFinished(1); }, timeout)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

} // namespace parlivo::test
