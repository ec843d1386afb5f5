#pragma once

#include "platform/api/GlobalHotkey.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace parlivo {

class MainQueue;

// The global shortcut on KDE Plasma, through KDE's shortcut service
// (KGlobalAccel, on the session bus; KWin runs it on Wayland). Our action is
// registered under the program's component, so it shows in the desktop's own
// shortcut settings, where the user may change it; KGlobalAccel then reports
// presses of whatever key the action has. The key we ask for is forced over
// what the service remembers from earlier runs: the program's own setting
// decides. The service assigns nothing when another program's action holds
// the key already, and that is how a taken combination shows.
class KGlobalAccelHotkey final : public GlobalHotkey {
public:
    // `action` names the action in the desktop's shortcut settings.
    explicit KGlobalAccelHotkey(MainQueue& mainQueue, HotkeyAction action = HotkeyAction::TranslateSelection,
        const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~KGlobalAccelHotkey() override;
    KGlobalAccelHotkey(const KGlobalAccelHotkey&) = delete;
    KGlobalAccelHotkey& operator=(const KGlobalAccelHotkey&) = delete;

    // False when no shortcut service is on the bus.
    bool available() const;

    HotkeyResult registerShortcut(const KeyCombination& combination, Handler onPress) override;
    void unregisterShortcut() override;
    HotkeyPath path() const override { return HotkeyPath::KdeGlobalShortcuts; }

private:
    class Receiver;

    std::optional<QList<int>> assign(const QList<int>& keys);
    bool call(const QString& method, const QVariantList& arguments);
    void subscribe();
    void onPressed(const QString& component, const QString& action);
    void onReleased(const QString& component, const QString& action);

    QStringList actionKey() const;

    MainQueue& mainQueue_;
    HotkeyAction action_;
    QString actionId_;
    QDBusConnection bus_;
    std::unique_ptr<Receiver> receiver_;
    QString componentPath_;
    std::optional<Handler> onPress_;
    bool down_ = false;
    std::shared_ptr<KGlobalAccelHotkey*> self_; // queued tasks find the object through it, or that it is gone
};

} // namespace parlivo
