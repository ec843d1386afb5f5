#include "platform/wayland/sway/SwayWindowPositioner.h"

#include "platform/api/Log.h"
#include "platform/api/MainQueue.h"
#include "platform/wayland/common/PointerProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWindow>

namespace parlivo::wayland {

namespace {

// sway answers within a millisecond; this only bounds a hung compositor.
constexpr int replyLimitMs = 200;
// From the window's show to its first frame, however slow the machine.
constexpr auto showLimit = std::chrono::seconds(2);

} // namespace

SwayWindowPositioner::SwayWindowPositioner(PointerProbe& probe, MainQueue& mainQueue, const QString& socketPath)
    : probe_(probe)
    , mainQueue_(mainQueue)
    , socketPath_(socketPath)
    , self_(std::make_shared<SwayWindowPositioner*>(this))
{
    QObject::connect(&socket_, &QLocalSocket::readyRead, &socket_, [this] { readEvents(); });
}

SwayWindowPositioner::~SwayWindowPositioner()
{
    *self_ = nullptr;
    stopWatching();
}

std::optional<QPoint> SwayWindowPositioner::pointerPosition()
{
    return probe_.locate();
}

void SwayWindowPositioner::placeWhenShown(QWindow& window, QPoint topLeft)
{
    stopWatching();
    if (!subscribe()) {
        qCWarning(lcApp) << "sway's IPC socket does not answer: sway places the card";
        stopWatching();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    awaited_ = Awaited{
        sway::NewWindowWatch(QCoreApplication::applicationPid(), window.title()), topLeft, ++round_, now, now};
    mainQueue_.asyncAfter(std::chrono::duration_cast<std::chrono::milliseconds>(showLimit),
        [self = std::weak_ptr(self_), round = round_] {
            const auto alive = self.lock();
            if (!alive || !*alive || (*alive)->round_ != round || !(*alive)->awaited_)
                return;
            qCWarning(lcApp) << "sway showed no card within" << showLimit.count() << "s: it stays where sway put it";
            (*alive)->stopWatching();
        });
}

bool SwayWindowPositioner::subscribe()
{
    socket_.connectToServer(socketPath_);
    if (!socket_.waitForConnected(replyLimitMs))
        return false;
    subscribed_.reset();
    socket_.write(sway::encodeMessage(sway::MessageType::Subscribe, R"(["window"])"));
    socket_.flush();
    // The window shows only once sway is sure to tell us about it.
    QElapsedTimer clock;
    clock.start();
    while (!subscribed_) {
        const auto left = replyLimitMs - static_cast<int>(clock.elapsed());
        if (reader_.broken() || left <= 0)
            return false;
        socket_.waitForReadyRead(left);
        readEvents();
    }
    return *subscribed_;
}

void SwayWindowPositioner::readEvents()
{
    reader_.feed(socket_.readAll());
    while (auto message = reader_.next()) {
        const auto payload = QJsonDocument::fromJson(message->payload);
        if (message->type == sway::MessageType::Subscribe)
            subscribed_ = payload.object().value("success").toBool();
        else if (message->type == sway::MessageType::WindowEvent)
            onWindowEvent(payload.object());
        else if (message->type == sway::MessageType::RunCommand)
            onCommandReply(payload);
    }
}

void SwayWindowPositioner::onWindowEvent(const QJsonObject& event)
{
    if (!awaited_ || commandSent_)
        return;
    const bool appearedBefore = awaited_->watch.appeared();
    const auto id = awaited_->watch.see(event);
    if (!appearedBefore && awaited_->watch.appeared())
        awaited_->appeared = std::chrono::steady_clock::now();
    if (!id)
        return;
    socket_.write(sway::encodeMessage(sway::MessageType::RunCommand, sway::moveCommand(*id, awaited_->topLeft)));
    socket_.flush();
    commandSent_ = true;
}

void SwayWindowPositioner::onCommandReply(const QJsonDocument& reply)
{
    if (awaited_) {
        using Milliseconds = std::chrono::duration<double, std::milli>;
        const auto now = std::chrono::steady_clock::now();
        qCInfo(lcTiming, "card placed by sway %.2f ms after it appeared, %.1f ms after its show",
            Milliseconds(now - awaited_->appeared).count(), Milliseconds(now - awaited_->asked).count());
    }
    for (const auto& outcome : reply.array()) {
        if (!outcome.toObject().value("success").toBool())
            qCWarning(lcApp) << "sway did not move the card:" << outcome.toObject().value("error").toString();
    }
    stopWatching();
}

void SwayWindowPositioner::stopWatching()
{
    awaited_.reset();
    commandSent_ = false;
    subscribed_.reset();
    socket_.abort();
    reader_ = sway::MessageReader();
}

} // namespace parlivo::wayland
