#pragma once

#include "platform/api/MouseDownMonitor.h"

#include <map>
#include <vector>

namespace parlivo::test {

// Registrations of the mouse-down monitor; a test clicks in another program
// with clickElsewhere(). Like the real one it can refuse to watch.
class FakeMouseDownMonitor final : public MouseDownMonitor {
public:
    std::optional<Token> addMonitor(Handler handler) override
    {
        if (unavailable)
            return std::nullopt;
        ++added;
        handlers_[++lastToken_] = std::move(handler);
        return lastToken_;
    }

    void removeMonitor(Token token) override { removed += static_cast<int>(handlers_.erase(token)); }

    // A press in another program: every registered handler runs once.
    void clickElsewhere()
    {
        std::vector<Handler> running;
        for (const auto& [token, handler] : handlers_)
            running.push_back(handler);
        for (const auto& handler : running)
            handler();
    }

    std::size_t registrations() const { return handlers_.size(); }

    bool unavailable = false;
    int added = 0;
    int removed = 0;

private:
    std::map<Token, Handler> handlers_;
    Token lastToken_ = 0;
};

} // namespace parlivo::test
