#pragma once

#include <QProcess>
#include <QStringList>

namespace parlivo::test {

// The names a screen reader reads in the windows of process `pid`, through the
// accessibility bus of this session: window titles, labels' texts, buttons'
// titles, depth first. Empty when that process is not on the bus.
QStringList accessibleNames(qint64 pid);

// The role (as AT-SPI names it: "dialog", "push button") of the first object
// so named in the windows of process `pid`; empty when there is none.
QString accessibleRole(qint64 pid, const QString& name);

// The session's accessibility bus while this lives: the one the session
// starts, or where it starts none (a bare bus), at-spi's own launcher. Qt
// joins it only at start-up, so it comes before the program.
class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool available() const { return available_; }

private:
    QProcess launcher_;
    bool available_ = false;
};

} // namespace parlivo::test
