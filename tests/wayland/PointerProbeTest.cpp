// The pointer probe on a headless sway: the seat's pointer moved with
// swaymsg, its position read back through a see-through surface.
#include "platform/wayland/PointerProbe.h"
#include "platform/wayland/WaylandConnection.h"

#include "SwaySession.h"
#include "VirtualPointer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace parlivo;
using namespace parlivo::test;
using namespace std::chrono_literals;

namespace {

bool movePointer(QPoint to)
{
    return runTool("swaymsg", {"seat", "-", "cursor", "set", QString::number(to.x()), QString::number(to.y())}).exitCode
        == 0;
}

TEST(PointerProbe, WithoutAPointerOnTheSeatThereIsNoPositionAndNoWait)
{
    WaylandConnection connection;
    wayland::PointerProbe probe(connection);
    ASSERT_TRUE(probe.available());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(probe.locate(), std::nullopt);
    EXPECT_LT(clock.elapsed(), 20);
}

TEST(PointerProbe, ReadsWhereThePointerIsOnTheOutput)
{
    VirtualPointer pointer;
    ASSERT_TRUE(pointer.available());
    WaylandConnection connection;
    wayland::PointerProbe probe(connection);
    std::vector<double> took;
    for (const QPoint at : {QPoint(640, 400), QPoint(0, 0), QPoint(1279, 799), QPoint(13, 777), QPoint(1200, 5)}) {
        ASSERT_TRUE(movePointer(at));
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(probe.locate(), at);
        took.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(took.begin(), took.end());
    std::printf(
        "pointer probe: median %.2f ms, slowest %.2f ms of %zu\n", took[took.size() / 2], took.back(), took.size());
}

TEST(PointerProbe, ACompositorThatSaysNothingInTimeCostsTheBoundOnly)
{
    VirtualPointer pointer;
    WaylandConnection connection;
    wayland::PointerProbe probe(connection);
    ASSERT_TRUE(movePointer({100, 100}));
    ASSERT_EQ(probe.locate(), QPoint(100, 100));
    // No compositor answers within no time at all.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(probe.locate(0ms), std::nullopt);
    EXPECT_LT(clock.elapsed(), 20);
    // The answers that came too late confuse no later probe.
    ASSERT_TRUE(movePointer({300, 200}));
    EXPECT_EQ(probe.locate(), QPoint(300, 200));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    SwaySession sway;
    if (!sway.running()) {
        std::fprintf(stderr, "no headless sway\n");
        return 1;
    }
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
