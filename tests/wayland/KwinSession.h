#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace parlivo::test {

// A headless KWin of the test's own, with its own runtime, configuration,
// data and cache directories, its keyboard layout given as `layout` and
// `variant` (XKB names; empty: US), on a private session bus that this process
// joins too (KWin runs KDE's shortcut service there), or on the session bus
// this process has already. KWin offers fake input and window management only
// to a program that a desktop file declares them for: one for this test
// program and one for each of `gatedPrograms` are written into the private
// data directory.
// The installed kwin_wayland carries a file capability that cannot be granted
// here, so a copy of it runs. With PARLIVO_KWIN_X11_DISPLAY set, KWin shows
// its screen as a window on that X display instead, to be photographed there. The constructor points WAYLAND_DISPLAY,
// XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS and the XDG directories of this
// process at it and unsets DISPLAY; call it before the first use of the bus.
class KwinSession {
public:
    enum class Bus { Own, Inherited };

    explicit KwinSession(Bus bus = Bus::Own, const QStringList& gatedPrograms = {}, const QString& layout = {},
        const QString& variant = {});
    ~KwinSession();
    KwinSession(const KwinSession&) = delete;
    KwinSession& operator=(const KwinSession&) = delete;

    bool running() const { return running_; }

private:
    bool waitForBusName(const QString& name);

    QString base_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> kwin_;
    bool running_ = false;
};

// The user switches to the last of `layoutNames` (XKB names, as KWin was
// given them), as with the layout key; true at once for a single layout.
bool switchToTheLastLayout(const QString& layoutNames);

} // namespace parlivo::test
