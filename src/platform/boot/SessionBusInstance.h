#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace parlivo {

// One Parlivo per login session, known on the session bus by its name. The
// first to start claims the name and serves the commands that later starts
// hand over (Translate, Settings, ShowLast, ShowHistory, TranslateText with its
// text) on the main thread. Without a session bus every start runs on its own.
class SessionBusInstance {
public:
    enum class Command { Translate, Settings, ShowLast, ShowHistory, TranslateText, TranslateArea };
    // The text goes with TranslateText only.
    using Handler = std::function<void(Command, const std::string& text)>;

    SessionBusInstance();
    ~SessionBusInstance();
    SessionBusInstance(const SessionBusInstance&) = delete;
    SessionBusInstance& operator=(const SessionBusInstance&) = delete;

    // Claims the name on a thread of its own, so that the program starts up
    // while the bus answers, and returns at once. From then on the commands
    // reach `handler` through the application's event loop.
    void startClaim(Handler handler);

    // Waits for the answer to startClaim(). False when another running
    // instance holds the name; true when claimed or when there is no session
    // bus to claim it on.
    bool claimed();

    enum class Handover { Taken, NotParlivo };
    // Hands `command` (with `text` for TranslateText) to the instance holding the name. NotParlivo when the
    // name's owner does not answer as Parlivo does within a second: a client
    // squatting on the name, or a Parlivo that hangs.
    static Handover ask(Command command, const std::string& text = {});

private:
    class Exported;
    // Taken: another instance holds the name. Alone: no bus to claim it on.
    enum class Answer { Claimed, Alone, Taken };
    static Answer claimOnBus(Exported& exported);

    std::unique_ptr<Exported> exported_; // on the bus while answer_ is Claimed
    std::thread claiming_;
    Answer answer_ = Answer::Alone; // written by claiming_ before it ends
};

} // namespace parlivo
