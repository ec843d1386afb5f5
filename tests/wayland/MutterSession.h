#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace parlivo::test {

// A headless mutter of the test's own, on the session bus the test runs in,
// with a private runtime directory. Its remote-desktop session lives as long
// as this process's bus connection. Headless mutter shows its screen to
// nobody: for pictures it runs nested instead, its screen a window on the X
// display PARLIVO_MUTTER_X11_DISPLAY names. The constructor points
// WAYLAND_DISPLAY and XDG_RUNTIME_DIR of this process at it and unsets
// DISPLAY and SWAYSOCK.
class MutterSession {
public:
    MutterSession();
    ~MutterSession();
    MutterSession(const MutterSession&) = delete;
    MutterSession& operator=(const MutterSession&) = delete;

    bool running() const { return !session_.isEmpty(); }

    // A picture of mutter's screen at `path`, where it has one to take.
    void screenshot(const QString& path) const;

    // The key of `keysym` pressed or released, as the user's keyboard would.
    void key(quint32 keysym, bool pressed);
    // `keysym` pressed and released, with Ctrl held around it if asked.
    void tap(quint32 keysym, bool withControl = false);

private:
    bool startRemoteDesktop();

    const QString x11Display_;
    QTemporaryDir runtime_;
    QProcess mutter_;
    QString session_;
};

} // namespace parlivo::test
