#pragma once

// A Wayland compositor as the road tests and the road benchmark drive it from
// outside: started headless for this process, the windows it lists, and the
// user's keys. One of each compositor the road runs on natively; the one that
// offers neither a window list nor keys from outside (mutter) has its own test.
#include "KwinWindowWatch.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace parlivo::test {

class WaylandDesktop {
public:
    // Title, app_id, process, place on the screen, and whether it has the keyboard.
    using Window = KwinWindowWatch::Window;

    // What the user presses: the program's shortcut (Ctrl+Alt+Super+T), the
    // editor's or the card's keys, Esc, and Tab and Space to move to a
    // dialog's next button and press it.
    enum class Keys { Shortcut, SelectAll, Copy, Paste, Save, Escape, Tab, Space };

    // "sway" or "kwin": a headless one of this process's own, which every
    // program started afterwards lands on; nothing for another name, or when it
    // did not start or withholds what the road needs. `gatedPrograms` may use
    // what KWin offers only to programs a desktop file declares it for.
    static std::unique_ptr<WaylandDesktop> start(const QString& name, const QStringList& gatedPrograms);
    // The same on the compositor of that name this process runs on already.
    static std::unique_ptr<WaylandDesktop> on(const QString& name);

    virtual ~WaylandDesktop() = default;

    // As people write it: "sway", "KWin".
    virtual QString name() const = 0;

    // The windows as the compositor lists them now.
    virtual std::vector<Window> windows() = 0;

    // Presses `keys` and releases them, as the user's keyboard would.
    virtual void press(Keys keys) = 0;

    // Moves the pointer to `point` of the screen; false where that failed.
    virtual bool pointTo(QPoint point) = 0;

    // A picture of the whole screen at `path`.
    virtual void screenshot(const QString& path) = 0;

    // How long after it shows the compositor may take to give a window the
    // keyboard: sway gives it with the window, KWin a moment later.
    virtual std::chrono::milliseconds activationGrace() const = 0;

    // The last listed window that is `wanted`, once there is one (the list is
    // read about once a millisecond); nothing after `timeout`.
    std::optional<Window> waitForWindow(
        const std::function<bool(const Window&)>& wanted, std::chrono::milliseconds timeout);

    // Whether `program`'s window is the active one, once it is.
    std::optional<Window> waitForActive(qint64 program, const QString& appId, std::chrono::milliseconds timeout);

    // The program's card (told by its width), once it shows.
    std::optional<Window> waitForCard(qint64 program, std::chrono::milliseconds timeout);
    bool cardGone(qint64 program) { return !waitForCard(program, std::chrono::milliseconds(0)); }

    // Past the program's start-up: without a tray host on the bus it says so
    // on a card, which has the keyboard, and the user closes it with Esc.
    // False when a card stayed.
    bool closeStartupCard(qint64 program);
};

} // namespace parlivo::test
