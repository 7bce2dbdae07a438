/*
 * Drives the warm-up with a virtual clock and a local notification center, counting callback runs.
 * Once armed it must run a single time, after the greeting's end or at the fallback delay, and
 * destroying it must cancel a waiting run.
 */
#include "app/workspace_warm_up.h"

#include "platform/virtual_time.h"
#include "state/island_notifications.h"

#include <gtest/gtest.h>

namespace {

struct Fixture
{
    VirtualTime time;
    NotificationCenter center;
    int runs = 0;
    // Declared last, so it is built after the center, clock and counter it uses and destroyed
    // before them.
    WorkspaceWarmUp warmUp{{&center, &time, [this] { ++runs; }}};
};

} // namespace

TEST(WorkspaceWarmUp, RunsOnceOnATurnAfterTheGreetingEnds)
{
    Fixture f;
    f.warmUp.arm();
    // Must stay below fallbackMs, or the fallback would count a run here.
    f.time.advance(5000);
    EXPECT_EQ(f.runs, 0) << "not during the greeting";
    f.center.post(IslandNotification::greetComplete);
    EXPECT_EQ(f.runs, 0) << "not inside the greeting's own notification";
    f.time.advance(0);
    EXPECT_EQ(f.runs, 1);
    // A later greeting (a relaunch of the view) or the fallback run nothing more.
    f.center.post(IslandNotification::greetComplete);
    f.time.advance(WorkspaceWarmUp::fallbackMs * 2);
    EXPECT_EQ(f.runs, 1);
}

TEST(WorkspaceWarmUp, RunsAfterAWhileWhenNoGreetingEnds)
{
    Fixture f;
    f.warmUp.arm();
    f.warmUp.arm();
    f.time.advance(WorkspaceWarmUp::fallbackMs - 1);
    EXPECT_EQ(f.runs, 0);
    f.time.advance(1);
    EXPECT_EQ(f.runs, 1) << "the second arm added no second run";
    f.center.post(IslandNotification::greetComplete);
    f.time.advance(0);
    EXPECT_EQ(f.runs, 1);
}

TEST(WorkspaceWarmUp, NothingRunsUnarmedOrAfterItIsGone)
{
    VirtualTime time;
    NotificationCenter center;
    int runs = 0;
    {
        WorkspaceWarmUp unarmed({&center, &time, [&runs] { ++runs; }});
        center.post(IslandNotification::greetComplete);
        time.advance(WorkspaceWarmUp::fallbackMs);
    }
    {
        WorkspaceWarmUp gone({&center, &time, [&runs] { ++runs; }});
        gone.arm();
        // No turn passes before the scope ends, so the object dies with its run still outstanding.
        center.post(IslandNotification::greetComplete);
    }
    time.advance(WorkspaceWarmUp::fallbackMs);
    center.post(IslandNotification::greetComplete);
    EXPECT_EQ(runs, 0);
    // A leftover timer that does nothing would keep runs at 0, so the clock's queue is checked
    // too.
    EXPECT_EQ(time.pending(), 0u);
}
