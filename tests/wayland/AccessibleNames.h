#pragma once

#include <QStringList>

namespace parlivo::test {

// The names a screen reader reads in the windows of process `pid`, through the
// accessibility bus of this session: window titles, labels' texts, buttons'
// titles, depth first. Empty when that process is not on the bus.
QStringList accessibleNames(qint64 pid);

} // namespace parlivo::test
