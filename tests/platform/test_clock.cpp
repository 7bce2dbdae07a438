#include "platform/clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

bool spinUntil(const std::function<bool()> &done, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

qsizetype timersOfTheApplication()
{
    // Deferred deletes of fired and cancelled timers first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QCoreApplication::instance()->findChildren<QTimer *>(Qt::FindDirectChildrenOnly).size();
}

TEST(MainScheduler, RunsDueWorkOnTheEventLoopAndNeverCancelledWork)
{
    Scheduler &scheduler = Scheduler::main();
    int ran = 0;
    int cancelledRan = 0;
    scheduler.after(5, [&] { ++ran; });
    const Scheduler::Token cancelled = scheduler.after(5, [&] { ++cancelledRan; });
    scheduler.cancel(cancelled);
    EXPECT_EQ(ran, 0) << "nothing runs before the event loop does";
    ASSERT_TRUE(spinUntil([&] { return ran == 1; }));
    // Give the cancelled one well past its time.
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(cancelledRan, 0);
    EXPECT_EQ(ran, 1);
    scheduler.cancel(cancelled); // a second cancel, and one of a fired token, do nothing
}

TEST(MainScheduler, PendingWorkBelongsToTheApplicationAndFinishedWorkIsReleased)
{
    Scheduler &scheduler = Scheduler::main();
    const qsizetype before = timersOfTheApplication();

    // Work still pending when the application ends goes with it: its timer is
    // a child of the application, not an object nobody owns.
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    const Scheduler::Token far = scheduler.after(3600 * 1000, [captured] { ++*captured; });
    captured.reset();
    EXPECT_FALSE(watch.expired()) << "the pending work holds its captures";
    EXPECT_EQ(timersOfTheApplication(), before + 1);

    // Fired and cancelled work leave nothing behind.
    bool fired = false;
    scheduler.after(1, [&] { fired = true; });
    ASSERT_TRUE(spinUntil([&] { return fired; }));
    scheduler.cancel(far);
    EXPECT_EQ(timersOfTheApplication(), before);
    EXPECT_TRUE(watch.expired()) << "cancelled work is released";
}

TEST(MainScheduler, RepeatingWorkRunsUntilCancelledFromWithinAndLeavesNothingBehind)
{
    Scheduler &scheduler = Scheduler::main();
    const qsizetype before = timersOfTheApplication();
    int runs = 0;
    Scheduler::Token token = 0;
    token = scheduler.every(2, [&] {
        if (++runs == 3)
            scheduler.cancel(token);
    });
    EXPECT_EQ(timersOfTheApplication(), before + 1) << "one timer for every round";
    ASSERT_TRUE(spinUntil([&] { return runs == 3; }));
    spinUntil([] { return false; }, 30);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(timersOfTheApplication(), before);
}

} // namespace
