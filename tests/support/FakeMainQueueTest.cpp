#include "FakeMainQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace std::chrono_literals;
using parlivo::test::FakeMainQueue;

TEST(FakeMainQueue, RunsTasksAtTheirDueTimeInOrder)
{
    FakeMainQueue queue;
    std::string log;
    queue.asyncAfter(100ms, [&] { log += "c@" + std::to_string(queue.now().count()) + " "; });
    queue.async([&] { log += "a@" + std::to_string(queue.now().count()) + " "; });
    queue.asyncAfter(50ms, [&] { log += "b@" + std::to_string(queue.now().count()) + " "; });
    queue.asyncAfter(100ms, [&] { log += "d@" + std::to_string(queue.now().count()) + " "; });

    queue.advance(99ms);
    EXPECT_EQ(log, "a@0 b@50 ");
    EXPECT_EQ(queue.now(), 99ms);
    queue.advance(1ms);
    EXPECT_EQ(log, "a@0 b@50 c@100 d@100 ");
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(FakeMainQueue, TasksPostedByTasksRunAtTheirOwnTime)
{
    FakeMainQueue queue;
    std::vector<long> times;
    std::function<void()> step = [&] {
        times.push_back(static_cast<long>(queue.now().count()));
        if (times.size() < 4)
            queue.asyncAfter(50ms, step);
    };
    queue.async(step);
    queue.advance(1000ms);
    EXPECT_EQ(times, (std::vector<long>{0, 50, 100, 150}));
}

TEST(FakeMainQueue, RunUntilIdleLeavesFutureTasksAndRunNextJumpsToThem)
{
    FakeMainQueue queue;
    int ran = 0;
    queue.asyncAfter(150ms, [&] { ++ran; });
    queue.async([&] { queue.async([&] { ++ran; }); });
    EXPECT_EQ(queue.runUntilIdle(), 2);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(queue.runNext());
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(queue.now(), 150ms);
    EXPECT_FALSE(queue.runNext());
}

TEST(FakeMainQueue, AcceptsTasksFromOtherThreads)
{
    FakeMainQueue queue;
    int ran = 0;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i)
            queue.async([&] { ++ran; });
    });
    poster.join();
    queue.runUntilIdle();
    EXPECT_EQ(ran, 100);
}
