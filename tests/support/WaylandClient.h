#pragma once

// The focused-program tests' pieces, on whichever compositor the test program
// started: the Wayland layer's focused program over one compositor's keyboard
// and window list, real Wayland programs each in a home and a process group
// of their own, and a terminal's shell that tells which keys reached it.
#include "SwaySession.h"

#include "platform/api/FocusedProgram.h"
#include "platform/keys/UsKeyboard.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/wayland/common/DataControlPasteboard.h"
#include "platform/wayland/common/WaylandConnection.h"
#include "platform/wayland/common/WaylandFocusKeeper.h"
#include "platform/wayland/common/WaylandFocusedProgram.h"
#include "platform/wayland/common/WindowList.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <optional>
#include <string>

#include <signal.h>
#include <unistd.h>

namespace parlivo::test {

// The focused program and the focus keeper as the Wayland services build
// them, over the compositor's `Keyboard` and `Windows`, on a connection of
// their own.
template <typename Keyboard, typename Windows> struct FocusedProgramLayer {
    WaylandConnection connection;
    QtMainQueue mainQueue;
    DataControlPasteboard pasteboard{connection};
    wayland::UsKeyboard keymap;
    Keyboard keyboard{connection, keymap};
    Windows windows{connection};
    WaylandFocusedProgram program{mainQueue, keyboard, windows, pasteboard};
    WaylandFocusKeeper keeper{windows};
};

// A program with a window, up once its window is the active one under its
// app_id, and gone with the object, all of it: mousepad outlives the
// dbus-run-session it runs under. Its home of its own keeps the settings and
// crashed sessions of earlier runs away (mousepad would ask to restore one),
// and without the accessibility bus no daemon is left running behind it.
class WaylandClient {
public:
    WaylandClient(
        wayland::WindowList& windows, const QString& program, const QStringList& arguments, const QString& appId)
        : windows_(windows)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            environment.remove(variable);
        environment.insert("NO_AT_BRIDGE", "1");
        environment.insert("GDK_BACKEND", "wayland");
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.setChildProcessModifier([] { ::setsid(); });
        process_.start(program, arguments);
        process_.waitForStarted(5000);
        // Window numbers only grow: a newer one than any before is this program's.
        spinUntil(
            [&] {
                const auto active = windows_.activeWindow();
                if (active && *active > newestWindow && windows_.appIdOf(*active) == appId.toStdString())
                    window_ = *active;
                return window_ != FocusedProgram::noWindow;
            },
            std::chrono::seconds(20));
        newestWindow = std::max(newestWindow, window_);
        // GTK takes its first keys only once its window has settled.
        spinFor(std::chrono::milliseconds(500));
    }

    ~WaylandClient()
    {
        if (const auto pid = process_.processId(); pid > 0)
            ::kill(-static_cast<pid_t>(pid), SIGTERM);
        if (!process_.waitForFinished(2000))
            process_.kill();
        process_.waitForFinished(2000);
        spinUntil([&] { return !windows_.appIdOf(window_); }, std::chrono::seconds(2));
    }

    WaylandClient(const WaylandClient&) = delete;
    WaylandClient& operator=(const WaylandClient&) = delete;

    FocusedProgram::Window window() const { return window_; }

private:
    static inline FocusedProgram::Window newestWindow = FocusedProgram::noWindow;
    wayland::WindowList& windows_;
    QTemporaryDir home_;
    QProcess process_;
    FocusedProgram::Window window_ = FocusedProgram::noWindow;
};

// The text the focused program copies, through the clipboard.
inline std::optional<std::string> copiedText(WaylandFocusedProgram& program, DataControlPasteboard& pasteboard)
{
    const auto before = pasteboard.changeCount();
    if (program.copySelection([](const std::string&) {}) != FocusedProgram::CopyRoute::Clipboard)
        return std::nullopt;
    if (!spinUntil([&] { return pasteboard.changeCount() != before; }, std::chrono::seconds(2)))
        return std::nullopt;
    return pasteboard.string();
}

// Saves with Ctrl+S until the file mousepad edits holds `expected`, which a
// paste makes it in the editor's own time, or `timeout` has passed; what the
// file held last. Saving leaves the clipboard alone, where copying to look
// would race the paste for it.
template <typename Keyboard>
std::string savedOnceItHolds(Keyboard& keyboard, const QTemporaryDir& directory, const std::string& expected,
    std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    std::string saved;
    const auto holds = [&] {
        QFile file(directory.filePath("text.txt"));
        saved = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed().toStdString() : "";
        return saved == expected;
    };
    spinUntil(
        [&] {
            keyboard.chord({XKB_KEY_Control_L, XKB_KEY_s});
            return spinUntil(holds, std::chrono::milliseconds(300));
        },
        timeout);
    return saved;
}

// A shell for a terminal to run that keeps what it is typed in one file and
// marks an interrupt (Ctrl+C reaching it) with another.
class TerminalShell {
public:
    QStringList arguments() const
    {
        return {"sh", "-c",
            QString("trap 'touch %1' INT; stty -icanon; cat > %2; sleep 60").arg(interruptMark(), typedFile())};
    }

    // Whether the shell was typed `text`, within three seconds.
    bool typed(const QByteArray& text) const
    {
        return spinUntil(
            [&] {
                QFile in(typedFile());
                return in.open(QIODevice::ReadOnly) && in.readAll() == text;
            },
            std::chrono::seconds(3));
    }

    bool interrupted() const { return QFile::exists(interruptMark()); }

    // For a terminal that runs as another user.
    void shareWithEveryone() const { QFile::setPermissions(directory_.path(), QFileDevice::Permissions(0x7777)); }

    // Whether an interrupt reaches it within three seconds.
    bool interruptedSoon() const
    {
        return spinUntil([&] { return interrupted(); }, std::chrono::seconds(3));
    }

private:
    QString interruptMark() const { return directory_.filePath("interrupted"); }
    QString typedFile() const { return directory_.filePath("typed"); }

    QTemporaryDir directory_;
};

// mousepad on a bus of its own with `text` in a file of `directory`'s, up
// with the keyboard.
inline WaylandClient startMousepad(wayland::WindowList& windows, const QTemporaryDir& directory, const QByteArray& text)
{
    const QString path = directory.filePath("text.txt");
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(text);
    out.close();
    return WaylandClient(windows, "dbus-run-session", {"--", "mousepad", path}, "mousepad");
}

} // namespace parlivo::test
