#include "platform/boot/SessionBusInstance.h"

#include "platform/api/Log.h"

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

using Command = SessionBusInstance::Command;
constexpr Command commands[] = {Command::Translate, Command::Settings, Command::ShowLast, Command::ShowHistory,
    Command::TranslateText, Command::TranslateArea};

QString methodOf(Command command)
{
    switch (command) {
    case Command::Translate:
        return QStringLiteral("Translate");
    case Command::Settings:
        return QStringLiteral("Settings");
    case Command::ShowLast:
        return QStringLiteral("ShowLast");
    case Command::ShowHistory:
        return QStringLiteral("ShowHistory");
    case Command::TranslateText:
        return QStringLiteral("TranslateText");
    case Command::TranslateArea:
        return QStringLiteral("TranslateArea");
    }
    return {};
}

// The arguments each method takes, as D-Bus writes them.
QString signatureOf(SessionBusInstance::Command command)
{
    return command == SessionBusInstance::Command::TranslateText ? QStringLiteral("s") : QString();
}

} // namespace

// The object other starts call: methods without arguments, and TranslateText
// with the text.
class SessionBusInstance::Exported final : public QDBusVirtualObject {
public:
    explicit Exported(Handler handler)
        : handler_(std::move(handler))
    {
    }

    QString introspect(const QString&) const override
    {
        QString methods;
        for (const Command command : commands)
            methods += command == Command::TranslateText
                ? QStringLiteral("<method name=\"%1\"><arg name=\"text\" type=\"s\" direction=\"in\"/></method>")
                      .arg(methodOf(command))
                : QStringLiteral("<method name=\"%1\"/>").arg(methodOf(command));
        return QStringLiteral("<interface name=\"%1\">%2</interface>").arg(interfaceName, methods);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage || message.interface() != interfaceName)
            return false;
        std::optional<Command> command;
        for (const Command candidate : commands) {
            if (message.member() == methodOf(candidate))
                command = candidate;
        }
        if (!command)
            return false;
        // Any program of the session may call: a call whose arguments are
        // not the method's is refused, never read.
        if (message.signature() != signatureOf(*command)) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs,
                QStringLiteral("%1 takes (%2)").arg(methodOf(*command), signatureOf(*command))));
            return true;
        }
        std::string text;
        if (*command == Command::TranslateText)
            text = message.arguments().constFirst().toString().toStdString();
        // Answer at once: the caller only hands the command over.
        connection.send(message.createReply());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [handler = handler_, which = *command, text = std::move(text)] { handler(which, text); },
            Qt::QueuedConnection);
        return true;
    }

private:
    Handler handler_;
};

SessionBusInstance::SessionBusInstance() = default;

SessionBusInstance::~SessionBusInstance()
{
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
    claiming_ = std::thread([this] { answer_ = claimOnBus(*exported_); });
}

bool SessionBusInstance::claimed()
{
    if (claiming_.joinable())
        claiming_.join();
    // Only an object the bus serves stays.
    if (answer_ != Answer::Claimed)
        exported_.reset();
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
    if (!bus.registerService(serviceName)) {
        bus.unregisterObject(objectPath);
        return Answer::Taken;
    }
    return Answer::Claimed;
}

SessionBusInstance::Handover SessionBusInstance::ask(Command command, const std::string& text)
{
    // Long enough for a busy Parlivo, short enough that a squatter does not hold up the start.
    constexpr int answerBoundMs = 1000;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Handover::NotParlivo;
    // Only Parlivo describes its object with its interface and this method.
    const QDBusMessage described
        = bus.call(QDBusMessage::createMethodCall(serviceName, objectPath,
                       QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect")),
            QDBus::Block, answerBoundMs);
    const QString description = described.type() == QDBusMessage::ReplyMessage && described.signature() == "s"
        ? described.arguments().constFirst().toString()
        : QString();
    if (!description.contains(QStringLiteral("<interface name=\"%1\"").arg(interfaceName))
        || !description.contains(QStringLiteral("<method name=\"%1\"").arg(methodOf(command)))) {
        qCWarning(lcApp) << "the owner of" << serviceName << "does not describe itself as Parlivo:"
                         << (described.type() == QDBusMessage::ErrorMessage ? described.errorMessage()
                                                                            : QStringLiteral("another description"));
        return Handover::NotParlivo;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, methodOf(command));
    if (command == Command::TranslateText)
        call << QString::fromStdString(text);
    const QDBusMessage reply = bus.call(call, QDBus::Block, answerBoundMs);
    if (reply.type() != QDBusMessage::ReplyMessage || !reply.signature().isEmpty()) {
        qCWarning(lcApp) << "the owner of" << serviceName << "did not take the command as Parlivo does:"
                         << (reply.type() == QDBusMessage::ErrorMessage ? reply.errorMessage()
                                                                        : QStringLiteral("an answer of another shape"));
        return Handover::NotParlivo;
    }
    return Handover::Taken;
}

} // namespace parlivo
