#include "platform/wayland/common/ActivationLossMonitor.h"

#include <QGuiApplication>

#include <vector>

namespace parlivo {

ActivationLossMonitor::ActivationLossMonitor()
{
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &context_,
        [this](Qt::ApplicationState state) { onStateChanged(state); });
}

std::optional<MouseDownMonitor::Token> ActivationLossMonitor::addMonitor(Handler handler)
{
    const Token token = next_++;
    // The window it watches for may not have the keyboard yet.
    watches_[token] = {std::move(handler), QGuiApplication::applicationState() == Qt::ApplicationActive};
    return token;
}

void ActivationLossMonitor::removeMonitor(Token token)
{
    watches_.erase(token);
}

void ActivationLossMonitor::onStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        for (auto& [token, watch] : watches_)
            watch.sawActive = true;
        return;
    }
    // A handler may remove its own watch, or others.
    std::vector<Handler> due;
    for (const auto& [token, watch] : watches_) {
        if (watch.sawActive)
            due.push_back(watch.handler);
    }
    for (const auto& handler : due)
        handler();
}

} // namespace parlivo
