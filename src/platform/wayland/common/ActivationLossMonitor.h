#pragma once

#include "platform/api/MouseDownMonitor.h"

#include <QObject>

#include <map>

namespace parlivo {

// Presses on other programs as Wayland lets a program know of them: not at
// all, except that a click on another window takes the keyboard from ours.
// The handlers run when this program, having been active since they were
// added, stops being active.
class ActivationLossMonitor final : public MouseDownMonitor {
public:
    ActivationLossMonitor();

    std::optional<Token> addMonitor(Handler handler) override;
    void removeMonitor(Token token) override;

private:
    struct Watch {
        Handler handler;
        bool sawActive;
    };

    void onStateChanged(Qt::ApplicationState state);

    QObject context_;
    std::map<Token, Watch> watches_;
    Token next_ = 1;
};

} // namespace parlivo
