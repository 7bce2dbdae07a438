/*
 * Checks how a ticker row looks at each phase of a roll and how the ticker's rows move as an
 * agent's steps arrive. Each ticker test hands over a task through setTask() and calls appear(),
 * then reads the resting rows A and B, with row C holding the incoming step during a roll. Rolls
 * last 500 ms on a virtual clock, so advancing it decides exactly when one ends and no test waits
 * in real time. Steps that arrive during a roll are picked up when it ends, while a change of
 * session replaces the rows at once.
 */
#include "island/ticker_view_model.h"

#include "model/file_diff.h"
#include "session_views_support.h"

#include <QSignalSpy>

namespace {

// The placeholder a row shows when it has no step.
const QString E = QStringLiteral("\u2026");

TEST(TickerRowLook, PhaseAndWorkingTable)
{
    struct Case
    {
        double phase;
        bool active;
        TickerRowLook look;
    };
    // While active, phase 0 shows chevron and shimmer and phase 1 checkmark and plain text;
    // halfway both marks are gone. When inactive the opacities stay as at phase 1 and only the
    // colour depends on the phase, switching at exactly 0.5: 0.49 is still the light one.
    const QList<Case> cases = {
        {0, true, {1, 0, 1, 0, "#6B7079"}},
        {1, true, {0, 1, 0, 1, "#6B7079"}},
        {0.5, true, {0, 0, 0.2, 0.6, "#6B7079"}},
        {0, false, {0, 1, 0, 1, "#C9CDD4"}},
        {0.49, false, {0, 1, 0, 1, "#C9CDD4"}},
        {0.5, false, {0, 1, 0, 1, "#6B7079"}},
        {1, false, {0, 1, 0, 1, "#6B7079"}},
    };
    for (const Case &c : cases) {
        const TickerRowLook got = TickerRowLook::of(c.phase, c.active);
        EXPECT_NEAR(got.chevronOpacity, c.look.chevronOpacity, 1e-9) << c.phase;
        EXPECT_NEAR(got.checkmarkOpacity, c.look.checkmarkOpacity, 1e-9) << c.phase;
        EXPECT_NEAR(got.shimmerOpacity, c.look.shimmerOpacity, 1e-9) << c.phase;
        EXPECT_NEAR(got.textOpacity, c.look.textOpacity, 1e-9) << c.phase;
        EXPECT_EQ(got.textColor, c.look.textColor) << c.phase;
    }
}

TEST(TickerRowLook, ShimmerFollowsTheClock)
{
    const QVariantList start = TickerRowLook::shimmerStops(0);
    EXPECT_NEAR(start[0].toDouble(), 0, 1e-9);
    EXPECT_NEAR(start[1].toDouble(), 0, 1e-9);
    EXPECT_NEAR(start[2].toDouble(), 0.2, 1e-6);
    // Same moment, same band, whenever a row was built.
    EXPECT_EQ(TickerRowLook::shimmerStops(1234.5), TickerRowLook::shimmerStops(1234.5));
    // The second stop has moved from 0 to 0.5 after 1.1, so the band's place depends on nothing
    // but the time passed in.
    const QVariantList half = TickerRowLook::shimmerStops(1.1);
    EXPECT_NEAR(half[1].toDouble(), 0.5, 1e-9);
}

// The ticker runs on the clock inherited from the base, which is built before it. The task is kept
// as a member so a test can change it or hand over the same one again.
struct TickerBench : SessionBench
{
    TickerViewModel ticker{&time};
    AgentTask t = task("agent_x");

    void show(const QStringList &steps)
    {
        t.steps = steps;
        // Points at the newest step. The empty case is separate because size() - 1 would give -1.
        t.stepIndex = steps.isEmpty() ? 0 : steps.size() - 1;
        ticker.setTask(t);
    }
};

TEST(TickerViewModel, NoTaskShowsEllipsesAndNeverRolls)
{
    TickerBench b;
    b.ticker.setTask(std::nullopt);
    b.ticker.appear();
    EXPECT_EQ(b.ticker.rowA(), E);
    EXPECT_EQ(b.ticker.rowB(), E);
    EXPECT_FALSE(b.ticker.working());
    EXPECT_FALSE(b.ticker.isTransitioning());
}

TEST(TickerViewModel, FillRollAndSnapToRest)
{
    TickerBench b;
    b.t.steps = {"one"};
    b.ticker.setTask(b.t);
    b.ticker.appear();
    EXPECT_EQ(b.ticker.rowA(), E);
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("one"));
    // The spies start after the first fill, so they count only what the second step causes.
    QSignalSpy rolls(&b.ticker, &TickerViewModel::rollStarted);
    QSignalSpy snaps(&b.ticker, &TickerViewModel::snapped);
    b.show({"one", "two"});
    EXPECT_TRUE(b.ticker.isTransitioning());
    EXPECT_EQ(b.ticker.rowC(), QStringLiteral("two"));
    EXPECT_EQ(rolls.count(), 1);
    // One millisecond short of the end nothing has settled; the next one completes the roll, and
    // rows B and C become A and B.
    b.time.advance(499);
    EXPECT_EQ(snaps.count(), 0);
    b.time.advance(1);
    EXPECT_EQ(snaps.count(), 1);
    EXPECT_FALSE(b.ticker.isTransitioning());
    EXPECT_EQ(b.ticker.rowA(), QStringLiteral("one"));
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("two"));
    EXPECT_EQ(b.ticker.displayIndex(), 1);
}

TEST(TickerViewModel, StepsDuringARollAreShownAfterIt)
{
    TickerBench b;
    b.show({"one"});
    b.ticker.appear();
    b.show({"one", "two"});
    b.show({"one", "two", "three"}); // dropped while rolling
    EXPECT_EQ(b.ticker.rowC(), QStringLiteral("two"));
    // The end of the first roll starts the second with no further setTask(), from the latest task
    // received. Two rolls in a row take 1000 ms.
    b.time.advance(500);
    // The ticker catches up instead of staying a step behind.
    EXPECT_TRUE(b.ticker.isTransitioning());
    EXPECT_EQ(b.ticker.rowC(), QStringLiteral("three"));
    b.time.advance(500);
    EXPECT_EQ(b.ticker.rowA(), QStringLiteral("two"));
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("three"));
    EXPECT_FALSE(b.ticker.isTransitioning());
}

TEST(TickerViewModel, FollowsStepsPastTheCap)
{
    TickerBench b;
    QStringList steps;
    for (int i = 0; i < 20; ++i)
        steps << QStringLiteral("s%1").arg(i);
    b.show(steps);
    b.ticker.appear();
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("s19"));
    // At the cap the oldest step goes as a new one comes: same count, same index.
    steps.removeFirst();
    steps << QStringLiteral("s20");
    b.show(steps);
    ASSERT_TRUE(b.ticker.isTransitioning());
    b.time.advance(500);
    EXPECT_EQ(b.ticker.rowA(), QStringLiteral("s19"));
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("s20"));
    steps.removeFirst();
    steps << QStringLiteral("s21");
    b.show(steps);
    b.time.advance(500);
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("s21"));
}

TEST(TickerViewModel, FirstStepOfATaskShownWithoutSteps)
{
    TickerBench b;
    b.show({});
    b.ticker.appear();
    EXPECT_EQ(b.ticker.rowB(), E);
    // The index is 0 both with no steps and with one, so here too the change shows only in the
    // steps themselves.
    b.show({"first"});
    b.time.advance(500);
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("first"));
    EXPECT_EQ(b.ticker.rowA(), E);
}

TEST(TickerViewModel, SameStepsChangeNothingAndDiffLinesReportIds)
{
    TickerBench b;
    const QString diff = makeDiffStep(QStringLiteral("main.cpp"), 3, 1, 42);
    b.show({diff, "after"});
    b.ticker.appear();
    // The id given to makeDiffStep comes back for the row that shows the diff; a plain line
    // reports -1.
    EXPECT_EQ(b.ticker.rowADiffId(), 42);
    EXPECT_EQ(b.ticker.rowBDiffId(), -1);
    QSignalSpy rolls(&b.ticker, &TickerViewModel::rollStarted);
    b.ticker.setTask(b.t);
    EXPECT_EQ(rolls.count(), 0);
}

TEST(TickerViewModel, AnotherSessionShowsOnlyItsOwnSteps)
{
    TickerBench b;
    AgentTask codex = SessionBench::task("agent_codex", {"Reads · a.txt", "Runs · echo hi"}, 1);
    AgentTask gemini = SessionBench::task("agent_gemini", {"Reads · b.txt", "Edits · c.txt"}, 1);
    b.ticker.setTask(codex);
    b.ticker.appear();
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("Runs · echo hi"));

    // The focus moves: the lines are the new session's, at once, with no roll.
    QSignalSpy rolls(&b.ticker, &TickerViewModel::rollStarted);
    b.ticker.setTask(gemini);
    EXPECT_EQ(rolls.count(), 0);
    EXPECT_EQ(b.ticker.rowA(), QStringLiteral("Reads · b.txt"));
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("Edits · c.txt"));

    // A roll under way for the old session does not land in the new one.
    codex.steps << QStringLiteral("Runs · make");
    codex.stepIndex = 2;
    b.ticker.setTask(codex);
    b.ticker.setTask(codex); // same session again: no restart
    codex.steps << makeDiffStep(QStringLiteral("main.cpp"), 1, 0, 7);
    codex.stepIndex = 3;
    b.ticker.setTask(codex);
    ASSERT_TRUE(b.ticker.isTransitioning());
    b.ticker.setTask(gemini);
    // Twice the length of a roll, so a timer left over from the abandoned one would have fired by
    // now.
    b.time.advance(1000);
    EXPECT_FALSE(b.ticker.isTransitioning());
    EXPECT_EQ(b.ticker.rowA(), QStringLiteral("Reads · b.txt"));
    EXPECT_EQ(b.ticker.rowB(), QStringLiteral("Edits · c.txt"));
    // The diff with id 7 was on its way in when the session changed, and must leave no id behind.
    EXPECT_EQ(b.ticker.rowADiffId(), -1);
    EXPECT_EQ(b.ticker.rowBDiffId(), -1);
}

} // namespace
