#pragma once

// The one main of the test programs that run on a compositor of their own
// (CompositorTestMain.cpp). The compositor runs as a test environment: started
// before the first test, stopped after the last. A program names it in
// compositorTests(), which each such program defines, and a test entry may
// name another with --compositor=NAME.
#include "KwinSession.h"
#include "MutterSession.h"
#include "SwaySession.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace parlivo::test {

struct CompositorTests {
    // "sway", "kwin" or "mutter".
    QString compositor{};
    // Added to sway's configuration.
    QString swayConfig{};
    // KWin's session bus, the programs it lets use fake input and its window
    // list, and its keyboard layout and variant (XKB names; empty: US).
    KwinSession::Bus kwinBus = KwinSession::Bus::Own;
    QStringList kwinGatedPrograms{};
    QString kwinLayout{};
    QString kwinVariant{};
    // A QApplication on Qt's Wayland platform, made once the compositor runs,
    // instead of a QCoreApplication made before it starts.
    bool widgets = false;
    // A mode of the program other than its tests (a helper it starts of
    // itself): its exit code, or nothing to run the tests.
    std::function<std::optional<int>(int argc, char** argv)> otherMode{};
    // Before the compositor starts, and once it runs before the first test;
    // an empty answer goes on, any other is why the tests cannot run.
    std::function<QString()> beforeStart{};
    std::function<QString()> setUp{};
    // After the last test, while the compositor still runs.
    std::function<void()> tearDown{};
};

// Defined by each test program; `argc` and `argv` are the program's own.
CompositorTests compositorTests(int argc, char** argv);

// The compositor the tests run on: the one of its kind that runs, or null.
SwaySession* runningSway();
KwinSession* runningKwin();
MutterSession* runningMutter();

} // namespace parlivo::test
