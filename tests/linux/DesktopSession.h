#pragma once

#include "Polling.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace parlivo::test {

// Runs a helper program to its end without blocking the event loop; its
// standard output, or nothing when it failed or took longer than `timeout`.
std::optional<QString> runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {},
    std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Programs started by a test, stopped when the session ends.
class DesktopSession {
public:
    DesktopSession() = default;
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Starts `program` and waits until it shows a window of `windowClass`;
    // the window id, or nothing.
    std::optional<QString> startWindow(
        const QString& program, const QStringList& arguments, const QString& windowClass);

    // The process id of the last program started.
    qint64 lastProcessId() const;

    // Puts `text` on the clipboard with xclip as its owner, and waits until it is served.
    bool ownClipboardWithXclip(const QByteArray& text);

private:
    std::vector<std::unique_ptr<QProcess>> programs_;
};

// The clipboard's plain text as another program reads it.
std::optional<std::string> clipboardTextSeenByXclip();

// The process ids of the children of `parent` named `name`.
std::vector<qint64> childProcesses(qint64 parent, const QString& name);

} // namespace parlivo::test
