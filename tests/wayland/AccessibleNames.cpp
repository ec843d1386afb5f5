#include "AccessibleNames.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

namespace parlivo::test {

namespace {

constexpr const char* accessible = "org.a11y.atspi.Accessible";

// Deep enough for a dialog's labels inside its layouts; a cycle ends here too.
constexpr int deepest = 12;

void collect(const QDBusConnection& bus, const QString& service, const QString& path, int depth, QStringList& names)
{
    if (depth > deepest)
        return;
    auto nameCall = QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Properties", "Get");
    nameCall << QString(accessible) << QString("Name");
    const QDBusReply<QDBusVariant> name = bus.call(nameCall);
    if (name.isValid() && !name.value().variant().toString().isEmpty())
        names << name.value().variant().toString();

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
        collect(bus, childService, childPath.path(), depth + 1, names);
    }
    list.endArray();
}

} // namespace

QStringList accessibleNames(qint64 pid)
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
            collect(bus, service, "/org/a11y/atspi/accessible/root", 0, names);
    }
    return names;
}

} // namespace parlivo::test
