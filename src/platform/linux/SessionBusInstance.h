#pragma once

#include <functional>
#include <memory>

namespace parlivo {

// One Parlivo per login session, known on the session bus by its name. The
// first to start claims the name and serves the commands that later starts
// hand over (Translate, Settings) on the main thread. Without a session bus
// every start runs on its own.
class SessionBusInstance {
public:
    enum class Command { Translate, Settings };
    using Handler = std::function<void(Command)>;

    SessionBusInstance();
    ~SessionBusInstance();
    SessionBusInstance(const SessionBusInstance&) = delete;
    SessionBusInstance& operator=(const SessionBusInstance&) = delete;

    // Claims the name and serves `handler` from then on. False when another
    // running instance holds the name; true when claimed or when there is no
    // session bus to claim it on.
    bool claim(Handler handler);

    // Hands `command` to the instance holding the name. False when none
    // answered within a few seconds.
    static bool ask(Command command);

private:
    class Exported;
    std::unique_ptr<Exported> exported_;
};

} // namespace parlivo
