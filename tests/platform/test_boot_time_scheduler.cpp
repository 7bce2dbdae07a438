/*
 * Runs BootTimeScheduler in real time and checks order, cancelling and repetition. The jobs change
 * local variables by reference, and waitFor gives them time to run until a condition holds or the
 * limit is reached.
 */
#include "platform/boot_time_scheduler.h"

#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// CLOCK_BOOTTIME also counts the time the machine is suspended, which CLOCK_MONOTONIC leaves out
// on Linux.
double bootSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

TEST(BootTimeScheduler, JobsRunAfterTheirDelayOnTheBootClockInOrder)
{
    BootTimeScheduler scheduler;
    std::vector<int> order;
    const double start = bootSeconds();
    double ranAt = 0;
    scheduler.after(120, [&] {
        order.push_back(2);
        ranAt = bootSeconds();
    });
    scheduler.after(40, [&] { order.push_back(1); });
    scheduler.after(0, [&] { order.push_back(0); });
    ASSERT_TRUE(waitFor([&] { return order.size() == 3; }, 3000));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // Allows one millisecond of slack on the 120 ms delay. There is no tight upper limit, as a
    // busy machine may run the job late.
    EXPECT_GE(ranAt - start, 0.119);
}

TEST(BootTimeScheduler, ACancelledJobNeverRunsAndAJobMayScheduleAnother)
{
    BootTimeScheduler scheduler;
    bool cancelledRan = false, second = false;
    const auto token = scheduler.after(30, [&] { cancelledRan = true; });
    scheduler.cancel(token);
    scheduler.cancel(token); // twice: nothing
    scheduler.after(10, [&] { scheduler.after(10, [&] { second = true; }); });
    ASSERT_TRUE(waitFor([&] { return second; }, 3000));
    waitFor([] { return false; }, 100); // past the cancelled job's time
    EXPECT_FALSE(cancelledRan);
}

TEST(BootTimeScheduler, RepeatingJobsRunUntilCancelledFromWithinOrWithout)
{
    BootTimeScheduler scheduler;
    int inner = 0, outer = 0;
    Scheduler::Token token = 0;
    // The job captures token by reference, because it gets its value only after every() returns;
    // the third run then cancels with the right one.
    token = scheduler.every(5, [&] {
        if (++inner == 3)
            scheduler.cancel(token);
    });
    const auto other = scheduler.every(5, [&] { ++outer; });
    ASSERT_TRUE(waitFor([&] { return inner == 3 && outer >= 3; }, 3000));
    scheduler.cancel(other);
    const int outerAtCancel = outer;
    waitFor([] { return false; }, 60);
    EXPECT_EQ(inner, 3);
    EXPECT_EQ(outer, outerAtCancel);
}

} // namespace
