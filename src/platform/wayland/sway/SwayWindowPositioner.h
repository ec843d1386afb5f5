#pragma once

#include "platform/api/WindowPositioner.h"
#include "platform/wayland/sway/SwayIpc.h"
#include "platform/wayland/sway/SwayWindowEvents.h"

#include <QLocalSocket>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

class QJsonDocument;
class QJsonObject;

namespace parlivo {

class MainQueue;

namespace wayland {

class PointerProbe;

// Windows put in place on sway: the pointer from the probe, and the window
// moved by an IPC command when sway announces it. Until it is shown the
// window does not exist for sway, so a watch on sway's window events starts
// before it shows; the first new window of this process that carries the
// window's title is made floating without a border and moved to the place.
// The command names the window by sway's own number for it and carries
// nothing but numbers. A window sway does not announce within two seconds
// stays where sway put it.
class SwayWindowPositioner final : public WindowPositioner {
public:
    // `socketPath` is sway's IPC socket (SWAYSOCK).
    SwayWindowPositioner(PointerProbe& probe, MainQueue& mainQueue, const QString& socketPath);
    ~SwayWindowPositioner() override;
    SwayWindowPositioner(const SwayWindowPositioner&) = delete;
    SwayWindowPositioner& operator=(const SwayWindowPositioner&) = delete;

    std::optional<QPoint> pointerPosition() override;
    void placeWhenShown(QWindow& window, QPoint topLeft) override;

private:
    struct Awaited {
        sway::NewWindowWatch watch;
        QPoint topLeft;
        std::uint64_t round;
        std::chrono::steady_clock::time_point asked;
        std::chrono::steady_clock::time_point appeared;
    };

    bool subscribe();
    void readEvents();
    void onWindowEvent(const QJsonObject& event);
    void onCommandReply(const QJsonDocument& reply);
    void stopWatching();

    PointerProbe& probe_;
    MainQueue& mainQueue_;
    const QString socketPath_;
    QLocalSocket socket_;
    sway::MessageReader reader_;
    std::optional<bool> subscribed_; // sway's answer to the watch
    std::optional<Awaited> awaited_;
    bool commandSent_ = false;
    std::uint64_t round_ = 0;
    std::shared_ptr<SwayWindowPositioner*> self_; // queued tasks find the object through it, or that it is gone
};

} // namespace wayland
} // namespace parlivo
