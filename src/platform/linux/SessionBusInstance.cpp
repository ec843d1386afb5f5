/*
 * Keeps one running instance per login session by claiming a name on the D-Bus session bus, and
 * passes commands from later starts to the one that holds it. startClaim() does the bus round
 * trips on a thread of its own, and claimed() joins that thread and turns its answer into a yes or
 * no. A start that finds the name taken can use ask(), whose call reaches Exported in the running
 * instance and goes from there to the handler through the event loop. The answer is written by the
 * claiming thread and read after the join, which is why it needs no lock.
 */
#include "platform/linux/SessionBusInstance.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMetaObject>

#include <optional>
#include <utility>

namespace parlivo {

namespace {

const QString serviceName = QStringLiteral("com.tavrinor.Parlivo");
const QString objectPath = QStringLiteral("/com/tavrinor/Parlivo");
const QString interfaceName = QStringLiteral("com.tavrinor.Parlivo");

// Both sides use these names: ask() to build the call, handleMessage() to recognise it. A new
// command needs a name here, a place in handleMessage()'s loop and an entry in the introspection
// text.
QString methodOf(SessionBusInstance::Command command)
{
    return command == SessionBusInstance::Command::Translate ? QStringLiteral("Translate") : QStringLiteral("Settings");
}

} // namespace

// The object other starts call: two methods without arguments.
class SessionBusInstance::Exported final : public QDBusVirtualObject {
public:
    explicit Exported(Handler handler)
        : handler_(std::move(handler))
    {
    }

    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"%1\"><method name=\"Translate\"/><method name=\"Settings\"/>"
                              "</interface>")
            .arg(interfaceName);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // False leaves the message to Qt D-Bus. A call that names no interface is turned away too,
        // as an empty name does not match.
        if (message.type() != QDBusMessage::MethodCallMessage || message.interface() != interfaceName)
            return false;
        std::optional<Command> command;
        for (const Command candidate : {Command::Translate, Command::Settings}) {
            if (message.member() == methodOf(candidate))
                command = candidate;
        }
        if (!command)
            return false;
        // Answer at once: the caller only hands the command over.
        connection.send(message.createReply());
        // The queued call takes its own copy of the handler, so it does not depend on this object
        // still existing when the application's thread runs it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handler = handler_, which = *command] { handler(which); },
            Qt::QueuedConnection);
        return true;
    }

private:
    Handler handler_;
};

SessionBusInstance::SessionBusInstance() = default;

SessionBusInstance::~SessionBusInstance()
{
    // Destroying a std::thread that is still joinable ends the program, and the thread uses both
    // this object and exported_.
    if (claiming_.joinable())
        claiming_.join();
    if (answer_ != Answer::Claimed)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(serviceName);
    bus.unregisterObject(objectPath);
}

void SessionBusInstance::startClaim(Handler handler)
{
    // Made here, so that it lives on this thread, whose event loop serves it.
    exported_ = std::make_unique<Exported>(std::move(handler));
    // From here until the join, exported_ must stay in place: the thread holds a plain reference
    // to it.
    claiming_ = std::thread([this] { answer_ = claimOnBus(*exported_); });
}

bool SessionBusInstance::claimed()
{
    if (claiming_.joinable())
        claiming_.join();
    // Only an object the bus serves stays.
    if (answer_ != Answer::Claimed)
        exported_.reset();
    // Alone counts as success: without a usable bus the program runs, but takes no commands.
    return answer_ != Answer::Taken;
}

SessionBusInstance::Answer SessionBusInstance::claimOnBus(Exported& exported)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcApp) << "no session bus: this Parlivo cannot tell another one is running, nor take commands";
        return Answer::Alone;
    }
    if (!bus.registerVirtualObject(objectPath, &exported)) {
        qCWarning(lcApp) << "cannot serve commands on the session bus:" << bus.lastError().message();
        return Answer::Alone;
    }
    // The object is registered before the name, so whoever finds the name also finds something
    // that answers. If the name is refused, the object is taken off again, which lets claimed()
    // delete it.
    if (!bus.registerService(serviceName)) {
        bus.unregisterObject(objectPath);
        return Answer::Taken;
    }
    return Answer::Claimed;
}

bool SessionBusInstance::ask(Command command)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, methodOf(command));
    // Blocks the calling thread for up to 5000 ms. A reply means the command was accepted, not
    // that it has been carried out.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcApp) << "the running Parlivo did not take the command:" << reply.errorMessage();
        return false;
    }
    return true;
}

} // namespace parlivo
