/*
 * Drives the upload sequence engine on virtual time and checks the frames it returns at chosen
 * moments. Tests feed it cursor and drop events, then read the result from the returned frame or,
 * for the lock and the simulation time, from sim(). The clock behind the fixture and the time
 * passed to frame() are separate, so a test can sample ahead without moving the clock. The last
 * test checks the free curve functions without an engine.
 */
#include "desktop/upload_sequence_engine.h"
#include "platform/virtual_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Engine : ::testing::Test
{
    // Declared before the engine, which takes its address: members are built in this order and
    // destroyed in reverse.
    VirtualTime time;
    UploadSequenceEngine engine{&time};
    // The engine counts in seconds as a double, while the clock holds whole milliseconds.
    double now() const { return time.now().toMSecsSinceEpoch() / 1000.0; }
    // Rounds instead of truncating, so a product just below a whole millisecond does not lose that
    // millisecond.
    void advance(double seconds) { time.advance(std::llround(seconds * 1000)); }
};

} // namespace

TEST_F(Engine, InactiveGivesTheDefaultFrame)
{
    const USFrame f = engine.frame(now());
    EXPECT_EQ(engine.tRef(now()), 0);
    EXPECT_EQ(f.cursorX, 600);
    EXPECT_EQ(f.cursorY, 280);
    EXPECT_EQ(f.x, 140);
    EXPECT_EQ(f.y, 104);
    EXPECT_EQ(f.d, 62);
    EXPECT_EQ(f.sx, 1);
    EXPECT_EQ(f.zoneAlpha, 1);
    EXPECT_EQ(f.textAlpha, 1);
    EXPECT_TRUE(f.fileVisible);
    EXPECT_EQ(f.progEnd, 5.65);
    EXPECT_EQ(f.growEnd, 6.35);
    EXPECT_EQ(f.eye, USEyeShape::pill);
    EXPECT_EQ(f.mouthRect.h, 0); // no mouth without morph
}

TEST_F(Engine, LockDependsOnCursorSpeed)
{
    // The point 14 below the cursor 40 points right of the resting body.
    struct Case { double speed; bool locks; };
    for (const Case c : {Case{200, false}, Case{100, true}}) {
        engine.enterZone(180, 90);
        // One report 0.1 s later at the same point, after a jump that sets the speed.
        advance(0.1);
        // Sets the cursor back by speed × 0.1, so the return to 180 spans 20 points for 200 and 10
        // points for 100. The 0.1 s comes from the clock having moved since enterZone.
        engine.updateCursor(180 - c.speed * 0.1, 90);
        engine.updateCursor(180, 90); // dt 0: the speed keeps its value
        // Counted from the entry, not from now(): taking off the 0.1 s leaves a frame 1/240 s
        // after enterZone, when the body has hardly had time to move.
        engine.frame(now() - 0.1 + 1.0 / 240);
        EXPECT_EQ(engine.sim().locked, c.locks) << c.speed;
    }
}

TEST_F(Engine, LockHoldsUntilNinetyPoints)
{
    engine.enterZone(140, 90); // right on the body: locks at once
    engine.frame(now() + 0.01);
    ASSERT_TRUE(engine.sim().locked);
    // A cursor far below keeps x on target: the distance is vertical only.
    advance(1);
    // With the cursor 14 above the body's rest height of 104, the vertical distance is 0. Adding
    // 80 keeps it under the limit of 90, and the 95 below goes over it.
    engine.updateCursor(engine.sim().bx.v, 104 - 14 + 80);
    engine.frame(now());
    EXPECT_TRUE(engine.sim().locked);
    engine.updateCursor(engine.sim().bx.v, 104 - 14 + 95);
    // The simulation already stands at now(), so the frame is asked for slightly later to give it
    // time to react to the new cursor.
    engine.frame(now() + 0.01);
    EXPECT_FALSE(engine.sim().locked);
}

TEST_F(Engine, FollowIsClampedAndYStaysAtRest)
{
    // The body follows the cursor's x between 60 and 150: 20 is raised to 60, while 300 and 620
    // both end at 150.
    for (const auto &[cursor, target] : {std::pair{20.0, 60.0}, std::pair{300.0, 150.0}, std::pair{620.0, 150.0}}) {
        engine.enterZone(cursor, 60);
        double maxDy = 0;
        double right = 0;
        for (int i = 1; i <= 300; ++i) {
            const USFrame f = engine.frame(now() + i * 0.01);
            maxDy = std::max(maxDy, std::abs(f.y - 104));
            // Right edge of the body: its centre plus half its width. Factors below 1 count as 1,
            // so a squeezed body is measured at no less than its full width.
            right = std::max(right, f.x + f.d * std::max(f.sx, 1.0) * std::max(f.morph, 1.0) / 2);
        }
        EXPECT_LT(right, USC::TEXT_X) << "the body covers the drop text, cursor at " << cursor;
        const USFrame f = engine.frame(now() + 3.0);
        EXPECT_NEAR(f.x, target, 0.5) << cursor;
        EXPECT_EQ(maxDy, 0) << cursor;
    }
}

TEST_F(Engine, HoverHoldsTheClockUntilTheDrop)
{
    engine.enterZone(300, 60);
    advance(10);
    const USFrame hover = engine.frame(now());
    // The sequence clock starts at 1.55 on entry and runs on while hovering: 1.55 + 10 = 11.55.
    // The file still shows and nothing is sucked in, because those wait for the drop and not for
    // the time.
    EXPECT_NEAR(engine.tRef(now()), 11.55, 1e-9);
    EXPECT_TRUE(hover.fileVisible);
    EXPECT_EQ(hover.suck, 0);
    EXPECT_TRUE(hover.zoneOver);
    EXPECT_GE(hover.greenWash, 0.22);
    engine.performDrop(2.4);
    advance(0.1);
    const USFrame f = engine.frame(now());
    // The drop puts the clock at 1.95 however long the hover lasted, so 0.1 s later it reads 2.05.
    EXPECT_NEAR(f.t, 2.05, 1e-6);
    EXPECT_GT(f.suck, 0);
    EXPECT_LT(f.suck, 1);
}

TEST_F(Engine, EnterDuringADroppedSequenceStartsOver)
{
    engine.enterZone(300, 60);
    engine.performDrop(2.4);
    advance(2);
    EXPECT_GT(engine.frame(now()).progress, 0);
    engine.enterZone(200, 60);
    // A new entry discards the drop and puts the clock back to 1.55. The frame 5 s ahead would be
    // far into the progress phase if the old drop still counted.
    EXPECT_NEAR(engine.tRef(now()), 1.55, 1e-9);
    const USFrame f = engine.frame(now() + 5);
    EXPECT_EQ(f.progress, 0);
    EXPECT_TRUE(f.fileVisible);
}

TEST_F(Engine, TimelineOfOneDrop)
{
    engine.enterZone(300, 60);
    engine.performDrop(2.4);
    const double drop = now();
    // Turns a time on the sequence clock into engine time, given that the drop sits at 1.95. For
    // example, at(2.74) asks for the frame 0.79 s after the drop.
    auto at = [&](double clock) { return engine.frame(drop + clock - 1.95); };
    // Chew boundary: back to 1.
    const USFrame chew = at(2.74);
    EXPECT_NEAR(chew.sx, 1, 1e-6);
    EXPECT_NEAR(chew.sy, 1, 1e-6);
    // Earlier than the frame before it: these values follow from the requested time, so they can
    // be sampled out of order, unlike the simulation.
    EXPECT_EQ(at(2.5).eye, USEyeShape::content);
    EXPECT_FALSE(at(2.5).fileVisible);
    // Progress runs from 3.25 to 5.65, the 2.4 s given to performDrop. 4.45 is 1.2 s in, so the
    // curve is read at 0.5.
    const USFrame half = at(4.45);
    EXPECT_NEAR(half.progress, usProgressCurve(0.5), 1e-12);
    EXPECT_NEAR(half.progress, 0.614, 0.001);
    EXPECT_EQ(half.d, 14);
    const USFrame end = at(5.65);
    EXPECT_DOUBLE_EQ(end.progress, 1);
    EXPECT_DOUBLE_EQ(end.x, 520);
    EXPECT_GT(at(5.8).check, 1); // the badge overshoots
    EXPECT_EQ(at(5.8).eye, USEyeShape::content);
    const USFrame chosen = at(7.5);
    EXPECT_NEAR(chosen.x, 60, 1e-9);
    EXPECT_NEAR(chosen.y, 101, 1e-9);
    EXPECT_NEAR(chosen.d, 62, 1e-9);
    EXPECT_EQ(chosen.chooseAlpha, 1);
    EXPECT_EQ(chosen.barAlpha, 0);
    EXPECT_EQ(chosen.greenWash, 0);
    EXPECT_GT(chosen.mouthRect.w, 0);
    EXPECT_EQ(chosen.mouthRect.h, 0); // mouth closed
    // The sequence never ends by itself.
    EXPECT_TRUE(engine.isActive());
    engine.deactivate();
    EXPECT_EQ(engine.frame(drop + 10).x, 140);
}

TEST_F(Engine, SimulationNeverGoesBackward)
{
    engine.enterZone(300, 60);
    engine.frame(now() + 1);
    const double t = engine.sim().t;
    engine.frame(now() + 0.5);
    EXPECT_EQ(engine.sim().t, t);
    // A far request lands exactly on its target.
    engine.frame(now() + 3.0001);
    // Simulation time has the same base as tRef, 1.55 at entry. It must arrive at 4.5501, with no
    // part of a step left over.
    EXPECT_NEAR(engine.sim().t, 1.55 + 3.0001, 1e-6);
}

TEST_F(Engine, ExitZoneChangesNothingAndObserversFollowActivity)
{
    std::vector<bool> seen;
    engine.addActiveObserver([&](bool on) { seen.push_back(on); });
    engine.enterZone(300, 60);
    engine.exitZone();
    EXPECT_TRUE(engine.isActive());
    // Entering again while active is no change of activity, so the observer is not called a second
    // time.
    engine.enterZone(310, 60);
    engine.deactivate();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(EngineCurves, EasingsAndSqueeze)
{
    EXPECT_DOUBLE_EQ(usEOut(1), 1);
    EXPECT_DOUBLE_EQ(usEInOut(0.5), 0.5);
    EXPECT_DOUBLE_EQ(usEBack(1), 1);
    EXPECT_GT(usEBack(0.8), 1);
    EXPECT_DOUBLE_EQ(usSqueezeY(2.2), 1.06);
    EXPECT_NEAR(usSqueezeY(2.4), 0.82, 1e-12);
    EXPECT_DOUBLE_EQ(usSqueezeX(2.7), 1);
    EXPECT_DOUBLE_EQ(usProgressCurve(1), 1);
    // Before the start of the range the progress is held at 0 and does not go negative.
    EXPECT_EQ(usProgressAt(3.0, 3.25, 5.65), 0);
}
