#include "platform/virtual_time.h"

#include <gtest/gtest.h>

#include <vector>

TEST(VirtualTime, RunsWorkInDueOrderAndTiesInScheduleOrder)
{
    VirtualTime time;
    std::vector<int> ran;
    time.after(300, [&] { ran.push_back(3); });
    time.after(100, [&] { ran.push_back(1); });
    time.after(100, [&] { ran.push_back(2); });
    time.advance(99);
    EXPECT_TRUE(ran.empty());
    time.advance(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    time.advance(1000);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(time.monotonicMs(), 1100);
}

TEST(VirtualTime, WorkScheduledByWorkRunsWithinTheSameAdvance)
{
    VirtualTime time;
    std::vector<std::int64_t> at;
    time.after(10, [&] {
        at.push_back(time.monotonicMs());
        time.after(10, [&] { at.push_back(time.monotonicMs()); });
    });
    time.advance(25);
    EXPECT_EQ(at, (std::vector<std::int64_t>{10, 20}));
}

TEST(VirtualTime, CancelledWorkNeverRuns)
{
    VirtualTime time;
    bool ran = false;
    const auto token = time.after(5, [&] { ran = true; });
    time.cancel(token);
    time.advance(10);
    EXPECT_FALSE(ran);
    EXPECT_EQ(time.pending(), 0u);
}

TEST(VirtualTime, WallClockFollowsVirtualTime)
{
    const QDateTime start(QDate(2026, 3, 1), QTime(23, 59, 59), Qt::UTC);
    VirtualTime time(start);
    time.advance(2000);
    EXPECT_EQ(time.now(), start.addSecs(2));
}
