#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace parlivo {

// In-process notifications by name, without sender or payload ("HotkeyChanged").
// Main thread only: post() calls the observers of that name at once, in the
// order they were added.
class NotificationCenter {
public:
    using Observer = std::function<void()>;
    using Token = std::uint64_t;

    // The token removes the observer again; it is never 0.
    Token addObserver(std::string name, Observer observer);
    // Does nothing for a token already removed or never handed out.
    void removeObserver(Token token);

    // An observer removed by an earlier one during the same post is not called;
    // one added during a post hears the next post.
    void post(const std::string& name);

private:
    struct Entry {
        Token token;
        std::string name;
        Observer observer;
    };
    bool isRegistered(Token token) const;

    std::vector<Entry> entries_;
    Token nextToken_ = 1;
};

} // namespace parlivo
