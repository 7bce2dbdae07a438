/*
 * Drives a TaskTickerModel on virtual time and checks the texts and layout values it exposes,
 * without a view. Each test feeds a fresh Rig lines and an index, calls appear() and reads the
 * rows. At rest row B holds the current line and row A the one before it; during a roll row C
 * holds the incoming line, which the end step hands to B.
 */
#include "tasks/task_ticker_model.h"

#include "platform/virtual_time.h"

#include <gtest/gtest.h>

namespace {

struct Rig
{
    // Declared before the model, which is given its address, so it is destroyed after it.
    VirtualTime time;
    bool animations = true;
    TaskTickerModel model;
    Rig()
    {
        model.setScheduler(&time);
        // Reads the flag through this when called, so a test can flip animations midway.
        model.setAnimationsEnabled([this] { return animations; });
    }
    std::pair<QString, QString> rows() const { return {model.rowA(), model.rowB()}; }
};

const QStringList five = {"L0", "L1", "L2", "L3", "L4"};

} // namespace

TEST(TaskTicker, RestingRows)
{
    struct Case
    {
        QStringList lines;
        int index;
        QString a, b;
    };
    // With n lines the upper row is line (index - 1 + n) % n: of three, index 0 gives 2, "z", and
    // index 5 gives 7 % 3 = 1, "y". A single line leaves it empty.
    const QList<Case> cases = {
        {{}, 0, "", ""},
        {{"only"}, 0, "", "only"},
        {{"x", "y", "z"}, 0, "z", "x"},
        {{"x", "y", "z"}, 2, "y", "z"},
        // Past the lines: no current line; the upper row by the remainder rule.
        {{"x", "y", "z"}, 5, "y", ""},
        {{"x", "y", "z"}, 4, "x", ""},
        {{"x", "y", "z"}, -1, "y", ""},
        {{"x", "y", "z"}, -5, "x", ""}, // -3 % 3 = 0
        {{"x", "y", "z"}, -7, "", ""}, // -5 % 3 = -2: outside
    };
    for (const Case &c : cases) {
        Rig rig;
        rig.model.setLines(c.lines);
        rig.model.setIndex(c.index);
        rig.model.appear();
        SCOPED_TRACE(c.lines.join(',').toStdString() + " @" + std::to_string(c.index));
        EXPECT_EQ(rig.model.rowA(), c.a);
        EXPECT_EQ(rig.model.rowB(), c.b);
        EXPECT_EQ(rig.model.accessibleLabel(), c.b);
        EXPECT_EQ(rig.model.rowBOffset(), 22);
        EXPECT_EQ(rig.model.rowCOpacity(), 0);
    }
}

TEST(TaskTicker, ARollHandsTheRowsDownAfterHalfASecond)
{
    Rig rig;
    rig.model.setLines(five);
    rig.model.setIndex(1);
    rig.model.appear();
    QList<bool> rolling;
    // Connected after appear(), so the list holds only the changes this roll causes.
    QObject::connect(&rig.model, &TaskTickerModel::rollingChanged, [&] { rolling.append(rig.model.rolling()); });
    rig.model.setIndex(2);
    EXPECT_TRUE(rig.model.busy());
    EXPECT_TRUE(rig.model.rolling());
    EXPECT_EQ(rig.model.rowC(), QStringLiteral("L2"));
    // The targets the view animates to.
    EXPECT_EQ(rig.model.rowAOffset(), -22);
    EXPECT_EQ(rig.model.rowAOpacity(), 0);
    EXPECT_EQ(rig.model.rowBOffset(), 0);
    EXPECT_EQ(rig.model.rowBPhase(), 1);
    EXPECT_EQ(rig.model.rowCOffset(), 22);
    EXPECT_EQ(rig.model.rowCOpacity(), 1);
    // One short of the roll's 500, so the two advances pin its exact end.
    rig.time.advance(499);
    EXPECT_TRUE(rig.model.busy());
    rig.time.advance(1);
    EXPECT_FALSE(rig.model.busy());
    EXPECT_FALSE(rig.model.rolling());
    EXPECT_EQ(rig.rows(), std::make_pair(QString("L1"), QString("L2")));
    EXPECT_EQ(rig.model.rowBOffset(), 22);
    EXPECT_EQ(rig.model.rowBPhase(), 0);
    EXPECT_EQ(rolling, (QList<bool>{true, false}));
}

TEST(TaskTicker, JumpsWithoutARoll)
{
    Rig rig;
    rig.model.setLines(five);
    rig.model.appear();
    // Reduced motion, or the animations setting off: straight to rest.
    rig.model.setReduceMotion(true);
    rig.model.setIndex(1);
    EXPECT_FALSE(rig.model.busy());
    EXPECT_EQ(rig.rows(), std::make_pair(QString("L0"), QString("L1")));
    rig.model.setReduceMotion(false);
    rig.animations = false;
    rig.model.setIndex(2);
    EXPECT_FALSE(rig.model.busy());
    EXPECT_EQ(rig.rows(), std::make_pair(QString("L1"), QString("L2")));
    rig.animations = true;
    // A jump during a roll wins over the roll's end step.
    rig.model.setIndex(3);
    ASSERT_TRUE(rig.model.busy());
    rig.model.setIndex(0);
    EXPECT_FALSE(rig.model.busy());
    EXPECT_EQ(rig.rows(), std::make_pair(QString("L4"), QString("L0")));
    // Runs past the dropped roll's end; had its end step survived, the rows would turn to L2 and
    // L3.
    rig.time.advance(1000);
    EXPECT_EQ(rig.rows(), std::make_pair(QString("L4"), QString("L0")));
    // New lines at the same index are read again at once, unless rolling.
    rig.model.setLines({"N0", "N1"});
    EXPECT_EQ(rig.rows(), std::make_pair(QString("N1"), QString("N0")));
    rig.model.setIndex(1);
    // The roll from 0 to 1 is still under way, so it ends on the N lines it started with.
    rig.model.setLines({"M0", "M1"});
    EXPECT_EQ(rig.model.rowB(), QStringLiteral("N0"));
    rig.time.advance(500);
    EXPECT_EQ(rig.rows(), std::make_pair(QString("N0"), QString("N1")));
}
