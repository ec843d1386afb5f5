#include "MutterSession.h"

#include "SwaySession.h"

#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QFile>
#include <QProcessEnvironment>

using namespace std::chrono_literals;

namespace parlivo::test {

namespace {

constexpr quint32 controlKey = 0xffe3;
constexpr quint32 shiftKey = 0xffe1;

} // namespace

MutterSession::MutterSession()
    : x11Display_(qEnvironmentVariable("PARLIVO_MUTTER_X11_DISPLAY"))
{
    runtime_.setAutoRemove(true);
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("DISPLAY");
    qunsetenv("SWAYSOCK");
    qputenv("WAYLAND_DISPLAY", "wayland-m");
    mutter_.setStandardOutputFile(QProcess::nullDevice());
    mutter_.setStandardErrorFile(QProcess::nullDevice());
    QStringList arguments{"--wayland", "--no-x11", "--wayland-display=wayland-m"};
    if (x11Display_.isEmpty()) {
        arguments << "--headless"
                  << "--virtual-monitor"
                  << "1280x800";
    } else {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", x11Display_);
        environment.insert("MUTTER_DEBUG_DUMMY_MODE_SPECS", "1280x800");
        mutter_.setProcessEnvironment(environment);
        arguments << "--nested";
    }
    mutter_.start("mutter", arguments);
    if (!mutter_.waitForStarted(5000))
        return;
    spinUntil([this] { return QFile::exists(runtime_.filePath("wayland-m")) && startRemoteDesktop(); }, 15s);
}

MutterSession::~MutterSession()
{
    mutter_.terminate();
    if (!mutter_.waitForFinished(3000))
        mutter_.kill();
}

void MutterSession::screenshot(const QString& path) const
{
    if (!x11Display_.isEmpty())
        runTool("import", {"-display", x11Display_, "-window", "root", "-crop", "1280x800+0+0", path});
}

void MutterSession::key(quint32 keysym, bool pressed)
{
    QDBusInterface remote("org.gnome.Mutter.RemoteDesktop", session_, "org.gnome.Mutter.RemoteDesktop.Session");
    remote.call("NotifyKeyboardKeysym", keysym, pressed);
}

void MutterSession::tap(quint32 keysym, bool withControl)
{
    if (withControl)
        key(controlKey, true);
    key(keysym, true);
    key(keysym, false);
    if (withControl)
        key(controlKey, false);
}

bool MutterSession::startRemoteDesktop()
{
    QDBusInterface manager(
        "org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop");
    const QDBusReply<QDBusObjectPath> created = manager.call("CreateSession");
    if (!created.isValid())
        return false;
    QDBusInterface session(
        "org.gnome.Mutter.RemoteDesktop", created.value().path(), "org.gnome.Mutter.RemoteDesktop.Session");
    if (!QDBusReply<void>(session.call("Start")).isValid())
        return false;
    session_ = created.value().path();
    // mutter adds the virtual keyboard to the seat at its first key.
    tap(shiftKey);
    return spinUntil([] { return runTool("wl-copy", {"--clear"}, {}, 3s).exitCode == 0; }, 5s);
}

} // namespace parlivo::test
