#pragma once

#include "Polling.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

#include <sys/types.h>

namespace parlivo::test {

// A headless sway of the test's own: a private runtime directory, one output
// of 1280x800, and one virtual keyboard kept alive the whole time (the seat of
// a headless sway has no keyboard until a client makes one, and the first keys
// typed without one are lost). sway refuses to run as root, so under root it
// runs as nobody; our clients connect to it all the same. The constructor
// points WAYLAND_DISPLAY, XDG_RUNTIME_DIR and SWAYSOCK of this process at it
// and unsets DISPLAY, so everything started afterwards lands on it.
class SwaySession {
public:
    // `config` is added to sway's configuration.
    explicit SwaySession(const QString& config = {});
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    bool running() const { return running_; }
    QString runtimeDirectory() const { return runtime_; }
    QString ipcSocket() const { return ipcSocket_; }

    // The X display of sway's XWayland (`xwayland enable` in the config), as
    // the programs sway starts see it; empty without one. XWayland lets only
    // its own user in: X clients run as that user (asSwaysUser).
    QString xwaylandDisplay();

    // `program` and `arguments` to run as the user sway runs as.
    static QStringList asSwaysUser(const QString& program, const QStringList& arguments);

private:
    pid_t spawn(const QStringList& argv, const QStringList& environment);

    QString base_;
    QString runtime_;
    QString ipcSocket_;
    pid_t sway_ = -1;
    pid_t keyboard_ = -1;
    bool running_ = false;
};

struct ToolOutcome {
    int exitCode = -1;
    QByteArray out;
};

// Runs a program to its end while the event loop keeps going.
ToolOutcome runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {},
    std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace parlivo::test
