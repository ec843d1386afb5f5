#include "platform/wayland/kwin/KdeKeyboardLayout.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace parlivo::wayland {

namespace {
const QString service = QStringLiteral("org.kde.keyboard");
const QString path = QStringLiteral("/Layouts");
const QString interface = QStringLiteral("org.kde.KeyboardLayouts");
} // namespace

KdeKeyboardLayout::KdeKeyboardLayout(const QDBusConnection& bus)
    : bus_(bus)
{
    if (!bus_.isConnected())
        return;
    // Signals by the service's name reach us also when it comes later.
    bus_.connect(service, path, interface, QStringLiteral("layoutChanged"), this, SLOT(layoutChanged(uint)));
    bus_.connect(service, path, interface, QStringLiteral("layoutListChanged"), this, SLOT(layoutListChanged()));
    ask();
}

void KdeKeyboardLayout::layoutChanged(uint layout)
{
    current_ = layout;
    ++changes_;
}

void KdeKeyboardLayout::layoutListChanged()
{
    ask();
}

void KdeKeyboardLayout::ask()
{
    const auto call = bus_.asyncCall(QDBusMessage::createMethodCall(service, path, interface, "getLayout"));
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, changes = changes_](QDBusPendingCallWatcher* answered) {
            const QDBusPendingReply<uint> reply = *answered;
            answered->deleteLater();
            // A change signalled meanwhile is newer than this answer.
            if (changes != changes_)
                return;
            // No service: one layout, the first.
            current_ = reply.isValid() ? reply.value() : 0;
        });
}

} // namespace parlivo::wayland
