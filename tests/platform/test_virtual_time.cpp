/*
 * Checks the simulated clock and scheduler against exact millisecond values. Nothing runs until
 * advance() is called; it then runs the due work before it returns, with the clock showing each
 * piece's due time, and ends at the full distance asked for. The tests therefore need no real
 * waiting, and callbacks can read the clock, schedule more work or cancel themselves.
 */
#include "platform/virtual_time.h"

#include <gtest/gtest.h>

#include <utility>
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
    // 99 + 1 + 1000: the clock ends where the last advance ends, not at the last work, due at 300.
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
    // The inner work is due at 10 + 10 = 20, still inside the 25.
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

TEST(VirtualTime, RepeatingWorkRunsOnItsGridUntilCancelledEvenFromWithin)
{
    VirtualTime time;
    std::vector<std::pair<char, std::int64_t>> ran;
    Scheduler::Token token = 0;
    int rounds = 0;
    // The callback reads token through a reference, which is filled in time because nothing runs
    // before advance().
    token = time.every(16, [&] {
        ran.emplace_back('r', time.monotonicMs());
        if (++rounds == 4)
            time.cancel(token);
    });
    // Scheduled after the repeating work, due with its second round.
    time.after(32, [&] { ran.emplace_back('a', time.monotonicMs()); });
    time.advance(15);
    EXPECT_TRUE(ran.empty());
    time.advance(1000);
    // Both are due at 32, and the repeating work, scheduled first, keeps its place ahead;
    // cancelled in its fourth round, it never reaches 80.
    const std::vector<std::pair<char, std::int64_t>> expected{{'r', 16}, {'r', 32}, {'a', 32}, {'r', 48}, {'r', 64}};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(time.pending(), 0u);

    // Cancelled from outside between rounds; an interval of 0 runs every ms.
    int n = 0;
    const auto fast = time.every(0, [&] { ++n; });
    time.advance(5);
    EXPECT_EQ(n, 5);
    time.cancel(fast);
    time.advance(100);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(time.pending(), 0u);
}
