#include "KwinSession.h"

#include "Polling.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

namespace parlivo::test {

namespace {

constexpr const char* socketName = "wayland-parlivo-kwin";
constexpr std::chrono::seconds startUp(10);

void stop(std::unique_ptr<QProcess>& process)
{
    if (!process)
        return;
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
    process.reset();
}

} // namespace

KwinSession::KwinSession(Bus bus, const QStringList& gatedPrograms, const QString& layout, const QString& variant)
{
    char pattern[] = "/tmp/parlivo-kwin.XXXXXX";
    if (!::mkdtemp(pattern))
        return;
    base_ = QString::fromLocal8Bit(pattern);
    QDir base(base_);
    for (const char* directory : {"runtime", "config", "data/applications", "cache"})
        base.mkpath(directory);
    ::chmod((base_ + "/runtime").toLocal8Bit().constData(), 0700);

    // The gate: KWin finds the desktop file by the absolute path in Exec=.
    const QStringList gated = QStringList{QCoreApplication::applicationFilePath()} + gatedPrograms;
    for (qsizetype i = 0; i < gated.size(); ++i) {
        QFile desktopFile(base_ + QString("/data/applications/parlivo-kwin-test-%1.desktop").arg(i));
        if (!desktopFile.open(QIODevice::WriteOnly))
            return;
        desktopFile.write("[Desktop Entry]\nType=Application\nName=Parlivo test\nExec=" + gated[i].toLocal8Bit()
            + "\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input,org_kde_plasma_window_management\n");
    }

    // KWin reads the user's layouts from KDE's keyboard settings.
    if (!layout.isEmpty()) {
        QFile keyboard(base_ + "/config/kxkbrc");
        if (!keyboard.open(QIODevice::WriteOnly))
            return;
        keyboard.write(
            "[Layout]\nUse=true\nLayoutList=" + layout.toUtf8() + "\nVariantList=" + variant.toUtf8() + "\n");
    }

    const QString kwinCopy = base_ + "/kwin_wayland";
    if (!QFile::copy(QStandardPaths::findExecutable("kwin_wayland"), kwinCopy)) {
        std::fprintf(stderr, "kwin_wayland is not installed\n");
        return;
    }

    const QString busAddress
        = bus == Bus::Own ? "unix:path=" + base_ + "/bus" : qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QList<QPair<const char*, QString>> variables{
        {"XDG_RUNTIME_DIR", base_ + "/runtime"},
        {"XDG_CONFIG_HOME", base_ + "/config"},
        {"XDG_DATA_HOME", base_ + "/data"},
        {"XDG_CACHE_HOME", base_ + "/cache"},
        {"DBUS_SESSION_BUS_ADDRESS", busAddress},
        {"WAYLAND_DISPLAY", socketName},
    };
    for (const auto& [name, value] : variables)
        ::setenv(name, value.toLocal8Bit().constData(), 1);
    ::unsetenv("DISPLAY");

    if (bus == Bus::Own) {
        bus_ = std::make_unique<QProcess>();
        bus_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        bus_->setStandardOutputFile(QProcess::nullDevice());
        bus_->start("dbus-daemon", {"--session", "--nofork", "--address=" + busAddress});
        if (!bus_->waitForStarted(5000) || !spinUntil([&] { return QFile::exists(base_ + "/bus"); }, startUp)) {
            std::fprintf(stderr, "no private session bus\n");
            return;
        }
    }

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KWIN_COMPOSE", "Q");
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    kwin_ = std::make_unique<QProcess>();
    kwin_->setProcessEnvironment(environment);
    kwin_->setStandardOutputFile(base_ + "/kwin.log");
    kwin_->setStandardErrorFile(base_ + "/kwin.log", QIODevice::Append);
    // Inside an X server of the caller's choice for screenshots; otherwise
    // on a virtual screen.
    QStringList backend{"--virtual"};
    if (const auto x11 = qEnvironmentVariable("PARLIVO_KWIN_X11_DISPLAY"); !x11.isEmpty())
        backend = QStringList{"--x11-display", x11};
    kwin_->start(kwinCopy,
        backend
            + QStringList{
                "--socket", socketName, "--width", "1280", "--height", "800", "--no-lockscreen", "--no-kactivities"});
    const QString socket = base_ + "/runtime/" + socketName;
    if (!kwin_->waitForStarted(5000) || !spinUntil([&] { return QFile::exists(socket); }, startUp)
        || !waitForBusName("org.kde.kglobalaccel")) {
        std::fprintf(stderr, "KWin did not start; its log is in %s\n", base_.toLocal8Bit().constData());
        return;
    }
    running_ = true;
}

KwinSession::~KwinSession()
{
    stop(kwin_);
    stop(bus_);
    if (!base_.isEmpty())
        QDir(base_).removeRecursively();
}

bool KwinSession::waitForBusName(const QString& name)
{
    auto bus = QDBusConnection::sessionBus();
    return spinUntil([&] { return bus.isConnected() && bus.interface()->isServiceRegistered(name); }, startUp);
}

bool switchToTheLastLayout(const QString& layoutNames)
{
    const auto layouts = static_cast<uint>(layoutNames.count(QLatin1Char(','))) + 1;
    if (layouts == 1)
        return true;
    auto bus = QDBusConnection::sessionBus();
    // KWin offers the keyboard service once it has read the layouts.
    spinUntil(
        [&] { return bus.interface()->isServiceRegistered("org.kde.keyboard").value(); }, std::chrono::seconds(5));
    auto call = QDBusMessage::createMethodCall("org.kde.keyboard", "/Layouts", "org.kde.KeyboardLayouts", "setLayout");
    call.setArguments({QVariant::fromValue(layouts - 1)});
    const auto reply = bus.call(call);
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

} // namespace parlivo::test
