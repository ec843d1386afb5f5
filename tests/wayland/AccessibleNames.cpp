#include "AccessibleNames.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

namespace parlivo::test {

namespace {

constexpr const char* accessible = "org.a11y.atspi.Accessible";

// Deep enough for a dialog's labels inside its layouts; a cycle ends here too.
constexpr int deepest = 12;

// Each named object as its name, or as "role\nname" with `roles`.
void collect(
    const QDBusConnection& bus, const QString& service, const QString& path, int depth, QStringList& names, bool roles)
{
    if (depth > deepest)
        return;
    auto nameCall = QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Properties", "Get");
    nameCall << QString(accessible) << QString("Name");
    const QDBusReply<QDBusVariant> name = bus.call(nameCall);
    if (name.isValid() && !name.value().variant().toString().isEmpty()) {
        QString entry = name.value().variant().toString();
        if (roles) {
            const QDBusReply<QString> role
                = bus.call(QDBusMessage::createMethodCall(service, path, accessible, "GetRoleName"));
            entry.prepend((role.isValid() ? role.value() : QString()) + '\n');
        }
        names << entry;
    }

    const QDBusMessage children = bus.call(QDBusMessage::createMethodCall(service, path, accessible, "GetChildren"));
    if (children.type() != QDBusMessage::ReplyMessage || children.arguments().isEmpty())
        return;
    const auto list = children.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString childService;
        QDBusObjectPath childPath;
        list.beginStructure();
        list >> childService >> childPath;
        list.endStructure();
        collect(bus, childService, childPath.path(), depth + 1, names, roles);
    }
    list.endArray();
}

} // namespace

namespace {

bool busAnswers()
{
    return QDBusConnection::sessionBus()
               .call(QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"))
               .type()
        == QDBusMessage::ReplyMessage;
}

} // namespace

AccessibilityBus::AccessibilityBus()
{
    available_ = busAnswers();
    if (available_)
        return;
    launcher_.start("/usr/libexec/at-spi-bus-launcher", {});
    const QDeadlineTimer deadline(5000);
    while (!(available_ = busAnswers()) && !deadline.hasExpired() && launcher_.state() != QProcess::NotRunning)
        QThread::msleep(20);
}

AccessibilityBus::~AccessibilityBus()
{
    if (launcher_.state() == QProcess::NotRunning)
        return;
    launcher_.terminate();
    if (!launcher_.waitForFinished(3000))
        launcher_.kill();
    launcher_.waitForFinished(1000);
}

namespace {

QStringList collectAll(qint64 pid, bool roles)
{
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    if (!address.isValid())
        return {};
    const QDBusConnection bus = QDBusConnection::connectToBus(address.value(), "parlivo-test-accessibility");
    QStringList names;
    if (!bus.isConnected())
        return names;
    // Each program joins the bus on a connection of its own: find its by the process.
    for (const QString& service : bus.interface()->registeredServiceNames().value()) {
        if (service.startsWith(':') && bus.interface()->servicePid(service).value() == pid)
            collect(bus, service, "/org/a11y/atspi/accessible/root", 0, names, roles);
    }
    return names;
}

} // namespace

QStringList accessibleNames(qint64 pid)
{
    return collectAll(pid, false);
}

QString accessibleRole(qint64 pid, const QString& name)
{
    for (const QString& entry : collectAll(pid, true)) {
        if (entry.section('\n', 1) == name)
            return entry.section('\n', 0, 0);
    }
    return {};
}

} // namespace parlivo::test
