#include "platform/wayland/kwin/KGlobalAccelHotkey.h"

#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/keys/KdeShortcutKeys.h"
#include "platform/keys/ShortcutKeysyms.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>

namespace parlivo {

namespace {

const QString service = QStringLiteral("org.kde.kglobalaccel");
const QString servicePath = QStringLiteral("/kglobalaccel");
const QString serviceInterface = QStringLiteral("org.kde.KGlobalAccel");
const QString componentInterface = QStringLiteral("org.kde.kglobalaccel.Component");

// The component is named after the desktop file, so the desktop's shortcut
// settings show our name and icon beside the action.
const QString componentId = QStringLiteral("com.tavrinor.Parlivo");

// setShortcut's flags: the action is there to be pressed, and the keys we
// give win over those the service has kept from an earlier run.
constexpr uint setPresent = 2;
constexpr uint noAutoloading = 4;

// The service answers within milliseconds; this only bounds a hung one.
constexpr int replyLimitMs = 2000;

} // namespace

QStringList KGlobalAccelHotkey::actionKey() const
{
    //: The shortcut's name in KDE's shortcut settings.
    const QString name = action_ == HotkeyAction::TranslateArea
        ? QCoreApplication::translate("KWin", "Translate screen area")
        : QCoreApplication::translate("KWin", "Translate selection");
    return {componentId, actionId_, QStringLiteral("Parlivo"), name};
}

// Signals of the bus arrive at slots, which only a QObject has.
class KGlobalAccelHotkey::Receiver : public QObject {
    Q_OBJECT
public:
    explicit Receiver(KGlobalAccelHotkey& owner)
        : owner_(owner)
    {
    }

public slots:
    void pressed(const QString& component, const QString& action, qlonglong) { owner_.onPressed(component, action); }
    void released(const QString& component, const QString& action, qlonglong) { owner_.onReleased(component, action); }

private:
    KGlobalAccelHotkey& owner_;
};

KGlobalAccelHotkey::KGlobalAccelHotkey(MainQueue& mainQueue, HotkeyAction action, const QDBusConnection& bus)
    : mainQueue_(mainQueue)
    , action_(action)
    , actionId_(action == HotkeyAction::TranslateArea ? QStringLiteral("translate-area")
                                                      : QStringLiteral("translate-selection"))
    , bus_(bus)
    , receiver_(std::make_unique<Receiver>(*this))
    , self_(std::make_shared<KGlobalAccelHotkey*>(this))
{
    if (!available())
        qCWarning(lcHotkey) << "KDE's shortcut service" << service << "is not on the session bus";
}

KGlobalAccelHotkey::~KGlobalAccelHotkey()
{
    unregisterShortcut();
    *self_ = nullptr;
}

bool KGlobalAccelHotkey::available() const
{
    return bus_.isConnected() && bus_.interface() && bus_.interface()->isServiceRegistered(service);
}

bool KGlobalAccelHotkey::call(const QString& method, const QVariantList& arguments)
{
    auto message = QDBusMessage::createMethodCall(service, servicePath, serviceInterface, method);
    message.setArguments(arguments);
    const auto reply = bus_.call(message, QDBus::Block, replyLimitMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcHotkey) << "KDE's shortcut service failed" << method << ":" << reply.errorMessage();
        return false;
    }
    return true;
}

std::optional<QList<int>> KGlobalAccelHotkey::assign(const QList<int>& keys)
{
    auto message
        = QDBusMessage::createMethodCall(service, servicePath, serviceInterface, QStringLiteral("setShortcut"));
    message.setArguments({actionKey(), QVariant::fromValue(keys), setPresent | noAutoloading});
    const auto reply = bus_.call(message, QDBus::Block, replyLimitMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        qCWarning(lcHotkey) << "KDE's shortcut service did not set the shortcut:" << reply.errorMessage();
        return std::nullopt;
    }
    return qdbus_cast<QList<int>>(reply.arguments().first());
}

void KGlobalAccelHotkey::subscribe()
{
    if (!componentPath_.isEmpty())
        return;
    auto message
        = QDBusMessage::createMethodCall(service, servicePath, serviceInterface, QStringLiteral("getComponent"));
    message.setArguments({componentId});
    const auto reply = bus_.call(message, QDBus::Block, replyLimitMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        qCWarning(lcHotkey) << "KDE's shortcut service has no component for us:" << reply.errorMessage();
        return;
    }
    const auto path = qdbus_cast<QDBusObjectPath>(reply.arguments().first()).path();
    const bool presses = bus_.connect(service, path, componentInterface, QStringLiteral("globalShortcutPressed"),
        receiver_.get(), SLOT(pressed(QString, QString, qlonglong)));
    const bool releases = bus_.connect(service, path, componentInterface, QStringLiteral("globalShortcutReleased"),
        receiver_.get(), SLOT(released(QString, QString, qlonglong)));
    if (!presses || !releases) {
        qCWarning(lcHotkey) << "Cannot listen to KDE's shortcut service:" << bus_.lastError().message();
        return;
    }
    componentPath_ = path;
}

HotkeyResult KGlobalAccelHotkey::registerShortcut(const KeyCombination& combination, Handler onPress)
{
    unregisterShortcut();
    const auto shortcut = kde::qtShortcutOf(x11::keysymNamed(combination.key), combination.modifiers);
    if (!shortcut) {
        qCWarning(lcHotkey) << "The key" << combination.key.c_str() << "has no Qt key KDE could bind";
        return HotkeyRefusal::NoSuchKey;
    }
    if (!call(QStringLiteral("doRegister"), {actionKey()}))
        return HotkeyRefusal::NoDisplay;
    subscribe();
    if (componentPath_.isEmpty())
        return HotkeyRefusal::NoDisplay;
    const auto assigned = assign({*shortcut});
    if (!assigned)
        return HotkeyRefusal::NoDisplay;
    if (*assigned != QList<int>{*shortcut}) {
        // The service keeps the action, without a key; it just is not ours.
        qCWarning(lcHotkey) << "Another program holds the shortcut" << Qt::hex << *shortcut
                            << "in KDE's shortcut service";
        call(QStringLiteral("setInactive"), {actionKey()});
        return HotkeyRefusal::HeldElsewhere;
    }
    onPress_ = std::move(onPress);
    down_ = false;
    return {};
}

void KGlobalAccelHotkey::unregisterShortcut()
{
    if (!onPress_)
        return;
    onPress_.reset();
    // Inactive, the action keeps its key in the desktop's settings but the
    // service stops listening for it.
    call(QStringLiteral("setInactive"), {actionKey()});
}

void KGlobalAccelHotkey::onPressed(const QString& component, const QString& action)
{
    if (component != componentId || action != actionId_ || !onPress_)
        return;
    // Held keys repeat; one press runs the handler once.
    if (down_)
        return;
    down_ = true;
    // Work happens on the main queue, never inside the bus's signal.
    mainQueue_.async([self = std::weak_ptr(self_)] {
        const auto alive = self.lock();
        if (!alive || !*alive || !(*alive)->onPress_)
            return;
        const auto onPress = *(*alive)->onPress_;
        if (onPress)
            onPress();
    });
}

void KGlobalAccelHotkey::onReleased(const QString& component, const QString& action)
{
    if (component == componentId && action == actionId_)
        down_ = false;
}

} // namespace parlivo

#include "KGlobalAccelHotkey.moc"
