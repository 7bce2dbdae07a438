/*
 * Pins down the stateless rules and small geometry types that the island's interface is built on:
 * header tabs and pills, page hosting, countdown, mascot placement, plan labels, container size,
 * outline, and text shown in chips and code blocks. Most tests feed plain values to a rule and
 * compare the result with a table, often for each view in turn. IslandContainerGeometry differs,
 * since it keeps its size between events and its checks depend on the calls before them. The
 * question height is a shared static that has to be set before the event that reads it and reset
 * afterwards.
 */
#include "island/island_frame_rules.h"
#include "island/island_shape.h"

#include "island_test_support.h"
#include "model/ask_question.h"
#include "model/island_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The order matters: PageForEveryView pairs this list with its page names by index, so a new view
// needs a name at the same position.
const QList<IslandView> allViews = allCases<IslandView>();

// These pages are hosted alone, and their header leaves out the upload tab. The tab, host and fill
// tests all depend on this one definition.
bool isSoloPage(IslandView v)
{
    return v == IslandView::prompt || v == IslandView::tasks || v == IslandView::sessions;
}

} // namespace

TEST(IslandHeaderRules, TabsPerPage)
{
    for (IslandView current : allViews) {
        const auto tabs = IslandHeaderRules::tabs(current);
        SCOPED_TRACE(rawValue(current).toStdString());
        QList<IslandView> views;
        for (const auto &t : tabs)
            views.append(t.view);
        if (isSoloPage(current))
            EXPECT_EQ(views, (QList<IslandView>{IslandView::overview, IslandView::sessions, IslandView::tasks}));
        else
            EXPECT_EQ(views, (QList<IslandView>{IslandView::overview, IslandView::sessions, IslandView::tasks,
                                                IslandView::upload}));
        EXPECT_EQ(tabs[0].icon, "house.fill");
        EXPECT_EQ(tabs[0].label, "");
        EXPECT_EQ(tabs[1].icon, "bubble.left.fill");
        EXPECT_EQ(tabs[1].label, "Sesiones");
        EXPECT_EQ(tabs[2].icon, "checklist");
        EXPECT_EQ(tabs[2].label, "Tasks");
        // The fourth tab exists only outside the solo pages, so it is read only when the list is
        // long enough.
        if (tabs.size() == 4) {
            EXPECT_EQ(tabs[3].icon, "plus");
            EXPECT_EQ(tabs[3].label, "");
        }
    }
}

TEST(IslandHeaderRules, SelectedTabPerPage)
{
    for (IslandView current : allViews) {
        SCOPED_TRACE(rawValue(current).toStdString());
        // Collecting every lit tab, instead of looking for one, also catches two tabs lit at the
        // same time. A page such as mail lights none, while the empty page lights overview.
        QList<IslandView> on;
        for (const auto &t : IslandHeaderRules::tabs(current)) {
            if (IslandHeaderRules::isTabOn(t.view, current))
                on.append(t.view);
        }
        QList<IslandView> expected;
        if (current == IslandView::overview || current == IslandView::empty)
            expected = {IslandView::overview};
        else if (current == IslandView::sessions || current == IslandView::tasks || current == IslandView::upload)
            expected = {current};
        EXPECT_EQ(on, expected);
    }
}

TEST(IslandHeaderRules, PlanPillsAndSpacing)
{
    struct Case
    {
        IslandView view;
        // Inputs. The Claude pill needs both showClaude and relay; the Codex pill needs only
        // showCodex. Either one also needs the overview page, which is why the empty, settings and
        // tasks rows expect nothing with all three set.
        bool showClaude, relay, showCodex;
        // Expected results. "both" is true only when the two pills are really present, so overview
        // with showClaude and showCodex but no relay still gets the loose spacing.
        bool claude, codex, both;
        IslandHeaderRules::Spacing spacing;
    };
    const IslandHeaderRules::Spacing loose{8, 16, 14};
    const IslandHeaderRules::Spacing tight{5, 8, 10};
    const Case cases[] = {
        {IslandView::overview, true, true, true, true, true, true, tight},
        {IslandView::overview, true, true, false, true, false, false, loose},
        {IslandView::overview, true, false, true, false, true, false, loose},
        {IslandView::overview, false, true, true, false, true, false, loose},
        {IslandView::overview, false, false, false, false, false, false, loose},
        {IslandView::empty, true, true, true, false, false, false, loose},
        {IslandView::settings, true, true, true, false, false, false, loose},
        {IslandView::tasks, true, true, true, false, false, false, loose},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(rawValue(c.view).toStdString() + " " + std::to_string(c.showClaude) + std::to_string(c.relay)
                     + std::to_string(c.showCodex));
        EXPECT_EQ(IslandHeaderRules::claudePillPresent(c.view, c.showClaude, c.relay), c.claude);
        EXPECT_EQ(IslandHeaderRules::codexPillPresent(c.view, c.showCodex), c.codex);
        const bool both = IslandHeaderRules::bothPlans(c.view, c.showClaude, c.relay, c.showCodex);
        EXPECT_EQ(both, c.both);
        EXPECT_EQ(IslandHeaderRules::spacing(both), c.spacing);
    }
}

TEST(IslandHeaderRules, HiddenHeader)
{
    for (IslandView v : allViews) {
        // Hidden and click-through are separate rules: on the confused page the header is hidden
        // but still takes clicks, and on the announcement page it does neither.
        EXPECT_EQ(IslandHeaderRules::headerHidden(v), v == IslandView::confused || v == IslandView::announcement);
        EXPECT_EQ(IslandHeaderRules::headerTakesClicks(v), v != IslandView::announcement);
    }
}

TEST(IslandViewSwitch, PageForEveryView)
{
    // One entry per view, in the order of allViews. Two names appear twice because two views share
    // each of those pages.
    const QStringList pages = {"OverviewView", "EmptyStateView", "ApprovalView", "QuestionView",
                               "ErrorView", "FinishedView", "ConfusedView", "UploadView",
                               "UploadingView", "ChooseView", "MailView", "PebbloWorkspaceView",
                               "SearchingView", "ResultView", "NoteView", "SettingsIslandView",
                               "", "WardrobeView", "WeeklyRecapCardView", "OverviewView",
                               "PebbloWorkspaceView", "AnnouncementView"};
    // Fatal when the lengths differ, because the loop below uses the same index for both lists.
    ASSERT_EQ(allViews.size(), pages.size());
    for (qsizetype i = 0; i < allViews.size(); ++i)
        EXPECT_EQ(IslandViewSwitch::pageFor(allViews[i]), pages[i]) << rawValue(allViews[i]).toStdString();
}

TEST(IslandViewSwitch, HostConditions)
{
    for (IslandView current : allViews) {
        SCOPED_TRACE(rawValue(current).toStdString());
        const auto hosts = IslandViewSwitch::presentHosts(current);
        if (isSoloPage(current)) {
            EXPECT_EQ(hosts, QList<IslandView>{current});
        } else {
            // Of the 22 views, the 3 solo pages are left out. The other 19 are present together,
            // whichever of them is current, while a solo page is present by itself.
            EXPECT_EQ(hosts.size(), 19);
            for (IslandView v : hosts)
                EXPECT_FALSE(isSoloPage(v));
            EXPECT_TRUE(hosts.contains(current));
        }
        for (IslandView v : allViews) {
            // Being a filling page is not enough; the page must also be the current one, so at
            // most one host fills at a time.
            const bool fills = v == current
                && (v == IslandView::mail || v == IslandView::question || isSoloPage(v));
            EXPECT_EQ(IslandViewSwitch::fills(v, current), fills) << rawValue(v).toStdString();
        }
    }
    for (IslandView v : allViews)
        EXPECT_EQ(IslandViewSwitch::scrolls(v), v == IslandView::mail);
}

TEST(CountdownRules, PresenceFractionAndColour)
{
    const QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    // A short countdown is not shown at all: 1.5 seconds is too brief, while 2 seconds is enough.
    // Mode matters too, as even 10 seconds shows nothing unless the island is expanded.
    EXPECT_FALSE(CountdownRules::present(IslandMode::expanded, CollapseCountdown{start, 1.5}));
    EXPECT_TRUE(CountdownRules::present(IslandMode::expanded, CollapseCountdown{start, 2}));
    EXPECT_FALSE(CountdownRules::present(IslandMode::compact, CollapseCountdown{start, 10}));
    EXPECT_FALSE(CountdownRules::present(IslandMode::hidden, CollapseCountdown{start, 10}));
    EXPECT_FALSE(CountdownRules::present(IslandMode::expanded, std::nullopt));

    const CollapseCountdown cd{start, 10};
    EXPECT_DOUBLE_EQ(CountdownRules::fraction(cd, start), 1);
    // The fraction is what remains: 5 of 10 seconds gives 0.5. Past the end it stays at 0, as the
    // 60-second check shows, instead of going negative.
    EXPECT_DOUBLE_EQ(CountdownRules::fraction(cd, start.addMSecs(5000)), 0.5);
    EXPECT_DOUBLE_EQ(CountdownRules::fraction(cd, start.addMSecs(10000)), 0);
    EXPECT_DOUBLE_EQ(CountdownRules::fraction(cd, start.addMSecs(60000)), 0);
    // After 7 of 10 seconds 0.3 remains, which is not yet amber; after 7.1 seconds 0.29 remains,
    // which is.
    EXPECT_FALSE(CountdownRules::amber(CountdownRules::fraction(cd, start.addMSecs(7000))));
    EXPECT_TRUE(CountdownRules::amber(CountdownRules::fraction(cd, start.addMSecs(7100))));

    // The track is 64 narrower than the island: 640 - 64 = 576. A width of 40 would give -24, so
    // the result is held at 0.
    EXPECT_DOUBLE_EQ(CountdownRules::trackWidth(640), 576);
    EXPECT_DOUBLE_EQ(CountdownRules::trackWidth(64), 0);
    EXPECT_DOUBLE_EQ(CountdownRules::trackWidth(40), 0);
    EXPECT_EQ(CountdownRules::frameIntervalMs(false), 33);
    EXPECT_EQ(CountdownRules::frameIntervalMs(true), 500);
}

TEST(CompactMiniGridRules, OthersInOrderWithoutTheFocus)
{
    QList<AgentTask> tasks;
    // Seven tasks, more than the grid takes, so the limit of four shows up in the results.
    for (const char *id : {"a", "b", "c", "d", "e", "f", "g"})
        tasks.append(islandTask(id));
    auto ids = [](const QList<AgentTask> &list) {
        QStringList out;
        for (const auto &t : list)
            out.append(t.id);
        return out;
    };
    EXPECT_EQ(ids(CompactMiniGridRules::others(tasks, QStringLiteral("a"))), (QStringList{"b", "c", "d", "e"}));
    // The focus is removed before the list is cut to four. Cutting first would leave only a, b and
    // d here, and e would be lost.
    EXPECT_EQ(ids(CompactMiniGridRules::others(tasks, QStringLiteral("c"))), (QStringList{"a", "b", "d", "e"}));
    EXPECT_EQ(ids(CompactMiniGridRules::others(tasks, std::nullopt)), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(ids(CompactMiniGridRules::others(tasks.mid(0, 1), QStringLiteral("a"))), QStringList{});
    // A focus id that matches no task removes nothing.
    EXPECT_EQ(ids(CompactMiniGridRules::others(tasks.mid(0, 2), QStringLiteral("zz"))), (QStringList{"a", "b"}));
}

TEST(BotPlacementRules, PositionByModeAndPage)
{
    using R = BotPlacementRules;
    // With a notch the hidden mascot is fully transparent. Without one, as on the next line, it is
    // opaque and centred: 184 / 2 = 92 and 24 / 2 = 12.
    EXPECT_EQ(R::botPosition(IslandMode::hidden, IslandView::overview, 184, 32, 0, true), (BotSpot{46, 16, 6, 0}));
    EXPECT_EQ(R::botPosition(IslandMode::hidden, IslandView::overview, 184, 24, 0, false), (BotSpot{92, 12, 18, 1}));
    // A very low island must give 0 here, never a negative size.
    EXPECT_EQ(R::botPosition(IslandMode::hidden, IslandView::overview, 184, 4, 0, false).d, 0);
    EXPECT_EQ(R::botPosition(IslandMode::compact, IslandView::approval, 344, 32, 0, false), (BotSpot{40, 16, 20, 1}));
    // Left out, hasNotch counts as a notch.
    EXPECT_EQ(R::botPosition(IslandMode::hidden, IslandView::overview, 184, 32, 0), (BotSpot{46, 16, 6, 0}));

    struct Case
    {
        IslandView view;
        double x, y, d; // y < 0: the middle, H / 2 + 21
    };
    const Case cases[] = {
        {IslandView::overview, 68, -1, 58}, {IslandView::tasks, 68, -1, 58},
        {IslandView::empty, 70, -1, 62},    {IslandView::approval, 62, -1, 56},
        {IslandView::question, 62, -1, 56}, {IslandView::error, 62, -1, 58},
        {IslandView::finished, 62, -1, 58}, {IslandView::recap, 62, -1, 58},
        {IslandView::confused, 76, -1, 66}, {IslandView::upload, 140, 104, 62},
        {IslandView::choose, 60, 101, 52},  {IslandView::mail, 56, -1, 46},
        {IslandView::prompt, 28, 190, 40},  {IslandView::sessions, 28, 190, 40},
        {IslandView::searching, 52, -1, 44}, {IslandView::result, 52, -1, 44},
        {IslandView::note, 60, -1, 50},     {IslandView::settings, 54, -1, 46},
        {IslandView::greeting, 320, 90, 0}, {IslandView::wardrobe, 68, -1, 58},
        {IslandView::announcement, 68, -1, 58},
    };
    // For the rows marked with -1 this height gives y = 80 + 21 = 101.
    const double H = 160;
    for (const Case &c : cases) {
        SCOPED_TRACE(rawValue(c.view).toStdString());
        const BotSpot s = R::botPosition(IslandMode::expanded, c.view, 640, H, 0, false);
        EXPECT_EQ(s, (BotSpot{c.x, c.y < 0 ? H / 2 + 21 : c.y, c.d, 1}));
    }
    // Uploading is kept out of the table because its x depends on progress. The run goes from 36
    // to 562, a length of 526, so half progress adds 263.
    EXPECT_EQ(R::botPosition(IslandMode::expanded, IslandView::uploading, 640, 176, 0.5, false),
              (BotSpot{36 + 263, 118, 20, 1}));
}

TEST(BotPlacementRules, GlowAndUploadRun)
{
    const std::pair<BotState, QString> colours[] = {
        {BotState::working, "#3B9EFF"},  {BotState::thinking, "#A78BFA"}, {BotState::searching, "#6366F1"},
        {BotState::approval, "#F5A524"}, {BotState::error, "#F4505E"},    {BotState::finished, "#34D399"},
        {BotState::ratelimit, "#F59E0B"}, {BotState::idle, "#FFFFFF"},    {BotState::question, "#FFFFFF"},
        {BotState::sleeping, "#FFFFFF"}, {BotState::dizzy, "#FFFFFF"},
    };
    for (const auto &[state, colour] : colours)
        EXPECT_EQ(BotPlacementRules::glowColor(state), colour) << rawValue(state).toStdString();
    EXPECT_EQ(BotPlacementRules::glowOpacity(BotState::idle), 0.15);
    EXPECT_EQ(BotPlacementRules::glowOpacity(BotState::sleeping), 0.15);
    // Dizzy shares the white glow colour with idle, sleeping and question, but its opacity of 0
    // makes the glow invisible.
    EXPECT_EQ(BotPlacementRules::glowOpacity(BotState::dizzy), 0);
    EXPECT_EQ(BotPlacementRules::glowOpacity(BotState::question), 0.65);

    const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    // Without a start time the run rests at its left end.
    EXPECT_DOUBLE_EQ(BotPlacementRules::uploadRunX(std::nullopt, 4, t0), 36);
    // Half of the time covers three quarters of the way: 36 + 0.75 * 526 = 430.5. The movement is
    // eased out, unlike the linear progress used by botPosition.
    EXPECT_DOUBLE_EQ(BotPlacementRules::uploadRunX(t0, 4, t0.addMSecs(2000)), 430.5);
    EXPECT_DOUBLE_EQ(BotPlacementRules::uploadRunX(t0, 4, t0.addMSecs(4000)), 562);
    // Long after the 4 seconds are over the position stays at the right end.
    EXPECT_DOUBLE_EQ(BotPlacementRules::uploadRunX(t0, 4, t0.addMSecs(9000)), 562);
}

TEST(PlanPillRules, LabelsRoundHalvesAwayAndRefuseOddValues)
{
    EXPECT_EQ(PlanPillRules::claudeLabel(std::nullopt), "Claude \u2014");
    EXPECT_EQ(PlanPillRules::claudeLabel(49.6), "Claude 50%");
    // An exact half goes up to 43; rounding halves to even would give 42.
    EXPECT_EQ(PlanPillRules::claudeLabel(42.5), "Claude 43%");
    EXPECT_EQ(PlanPillRules::claudeLabel(42.49), "Claude 42%");
    // Values above 100 are shown as they are, not cut to 100.
    EXPECT_EQ(PlanPillRules::claudeLabel(120), "Claude 120%");
    EXPECT_EQ(PlanPillRules::claudeLabel(0), "Claude 0%");
    EXPECT_EQ(PlanPillRules::claudeLabel(std::nan("")), "Claude \u2014");
    EXPECT_EQ(PlanPillRules::claudeLabel(INFINITY), "Claude \u2014");
    // Finite but absurd values are capped before they become an integer, since converting 1e300
    // directly would overflow.
    EXPECT_EQ(PlanPillRules::claudeLabel(1e300), "Claude 1000000000000%");
}

TEST(PlanPillRules, PressOpensClosesAndSwitches)
{
    using D = PlanPillRules::Detail;
    // The arguments are the pressed pill (true for Codex), whether the detail is showing, and
    // which plan it shows. The result holds the new values of the last two.
    EXPECT_EQ(PlanPillRules::press(false, false, false), (D{true, false}));
    EXPECT_EQ(PlanPillRules::press(false, true, false), (D{false, false}));
    // Pressing the other pill while the detail is open switches the plan and keeps it open; only a
    // press on the same pill closes it.
    EXPECT_EQ(PlanPillRules::press(true, true, false), (D{true, true}));
    EXPECT_EQ(PlanPillRules::press(false, true, true), (D{true, false}));
    // Closing keeps the plan that was shown, so the second value stays true.
    EXPECT_EQ(PlanPillRules::press(true, true, true), (D{false, true}));
    EXPECT_TRUE(PlanPillRules::isOpen(true, true, true));
    EXPECT_FALSE(PlanPillRules::isOpen(false, true, true));
}

TEST(IslandContainerGeometry, EventsSetSizeCornerAndAnimation)
{
    using A = IslandContainerGeometry::Animation;
    IslandContainerGeometry g;
    // The first appearance sets the size without animation, as there is no earlier size to move
    // from.
    EXPECT_EQ(g.appear(IslandMode::hidden, IslandView::overview, 184, 32), A::none);
    EXPECT_EQ(g.islandWidth, 184);
    EXPECT_EQ(g.islandHeight, 32);
    EXPECT_EQ(g.cornerRadius, 14);

    EXPECT_EQ(g.modeChanged(IslandMode::hidden, IslandMode::compact, IslandView::overview, 184, 32), A::openSpring);
    // Compact adds 160 to the notch width: 184 + 160 = 344.
    EXPECT_EQ(g.islandWidth, 344);
    EXPECT_EQ(g.modeChanged(IslandMode::compact, IslandMode::expanded, IslandView::overview, 184, 32), A::openSpring);
    EXPECT_EQ(g.islandWidth, 640);
    EXPECT_EQ(g.islandHeight, 160);
    EXPECT_EQ(g.cornerRadius, 22);
    EXPECT_EQ(g.modeChanged(IslandMode::expanded, IslandMode::compact, IslandView::overview, 184, 32), A::closeEase);
    EXPECT_EQ(g.cornerRadius, 14);
    EXPECT_EQ(g.modeChanged(IslandMode::compact, IslandMode::hidden, IslandView::overview, 184, 32), A::closeEase);
    // Skipping compact on the way up still counts as opening. This call also leaves g expanded,
    // which the page changes further down rely on.
    EXPECT_EQ(g.modeChanged(IslandMode::hidden, IslandMode::expanded, IslandView::overview, 184, 32), A::openSpring);

    // A page change while not expanded leaves the body alone.
    IslandContainerGeometry compact;
    compact.appear(IslandMode::compact, IslandView::overview, 184, 32);
    EXPECT_EQ(compact.viewChanged(IslandView::mail, IslandMode::compact, 184, 32), A::none);
    EXPECT_EQ(compact.islandWidth, 344);
    EXPECT_EQ(compact.islandHeight, 32);

    EXPECT_EQ(g.viewChanged(IslandView::prompt, IslandMode::expanded, 184, 32), A::openSpring);
    EXPECT_EQ(g.islandWidth, 480);
    EXPECT_EQ(g.islandHeight, 220);
    EXPECT_EQ(g.cornerRadius, 22);
    // A new chat line moves the island only while the prompt page is expanded; on any other page,
    // such as overview, it must not animate.
    EXPECT_EQ(g.chatHistoryCountChanged(IslandMode::expanded, IslandView::prompt), A::openSpring);
    EXPECT_EQ(g.chatHistoryCountChanged(IslandMode::expanded, IslandView::overview), A::none);
    // The height drops from 220 to 120, yet the spring is used. The easing belongs to mode changes
    // that close the island, not to shrinking as such.
    EXPECT_EQ(g.viewChanged(IslandView::tasks, IslandMode::expanded, 184, 32), A::openSpring);
    EXPECT_EQ(g.islandWidth, 480);
    EXPECT_EQ(g.islandHeight, 120);
    EXPECT_EQ(g.viewChanged(IslandView::mail, IslandMode::expanded, 184, 32), A::openSpring);
    EXPECT_DOUBLE_EQ(g.islandHeight, IslandConst::compactExpandedHeight);
    EXPECT_EQ(g.islandTopRadius, 0);
    EXPECT_EQ(g.earOffset(), 0);

    // The island on another screen takes the new notch at once.
    IslandContainerGeometry moved;
    moved.appear(IslandMode::compact, IslandView::overview, 184, 32);
    EXPECT_EQ(moved.screenChanged(IslandMode::compact, IslandView::overview, 200, 30), A::none);
    // 200 + 160 = 360, and the compact height follows the new notch height of 30.
    EXPECT_EQ(moved.islandWidth, 360);
    EXPECT_EQ(moved.islandHeight, 30);
}

TEST(IslandContainerGeometry, ReplacedQuestionTakesItsHeight)
{
    using A = IslandContainerGeometry::Animation;
    IslandContainerGeometry g;
    // This height is a static value shared by the whole process. It has to be set before appear(),
    // which reads it when called.
    QuestionLayout::height = 170;
    g.appear(IslandMode::expanded, IslandView::question, 184, 32);
    EXPECT_EQ(g.islandHeight, 170);
    QuestionLayout::height = 200;
    EXPECT_EQ(g.questionChanged(IslandMode::expanded, IslandView::question, 184, 32), A::openSpring);
    EXPECT_EQ(g.islandHeight, 200);
    QuestionLayout::height = 180;
    // The question page is not showing, so the new 180 is ignored and the island keeps 200.
    EXPECT_EQ(g.questionChanged(IslandMode::expanded, IslandView::overview, 184, 32), A::none);
    EXPECT_EQ(g.islandHeight, 200);
    // Clears the shared value so that it does not leak into tests that run later in the same
    // process.
    QuestionLayout::height.reset();
}

TEST(IslandShape, OutlineWithEarsSquareAndRoundCorners)
{
    // Ears: the top edge lies 14 below the top between x 14 and 186, and the
    // outline reaches y 0 only at the two outer edges.
    const QPainterPath ears = IslandShape{200, 40, 10, -14}.path();
    // One point just below and one just above the edge at y = 14 pin its position.
    EXPECT_TRUE(ears.contains(QPointF(100, 15)));
    EXPECT_FALSE(ears.contains(QPointF(100, 13)));
    EXPECT_FALSE(ears.contains(QPointF(30, 5)));
    EXPECT_TRUE(ears.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(ears.contains(QPointF(199.5, 0.5)));
    // The ears must not push the outline beyond its 200 by 40 frame. The tolerance allows for
    // rounding in the curve calculations.
    const QRectF b = ears.boundingRect();
    EXPECT_NEAR(b.top(), 0, 1e-6);
    EXPECT_NEAR(b.left(), 0, 1e-6);
    EXPECT_NEAR(b.right(), 200, 1e-6);
    EXPECT_NEAR(b.bottom(), 40, 1e-6);

    // Square top corners, rounded bottom ones.
    const QPainterPath plain = IslandShape{200, 40, 14, 0}.path();
    EXPECT_TRUE(plain.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(plain.contains(QPointF(199.5, 0.5)));
    // With radius 14 a circular corner is centred at (14, 26). The point (1, 39) is about 18.4
    // away from there, so it falls outside.
    EXPECT_FALSE(plain.contains(QPointF(1, 39)));
    EXPECT_FALSE(plain.contains(QPointF(199, 39)));
    EXPECT_TRUE(plain.contains(QPointF(100, 39.5)));

    // A top radius past half the height is cut to it; the bottom radius is not.
    const QPainterPath round = IslandShape{200, 40, 0, 500}.path();
    // 500 is cut to 20, half of the height. The point (2, 2) is about 25 from the corner centre at
    // (20, 20), so it lies outside, while the bottom corners with radius 0 stay square.
    EXPECT_FALSE(round.contains(QPointF(2, 2)));
    EXPECT_TRUE(round.contains(QPointF(20, 20)));
    EXPECT_TRUE(round.contains(QPointF(0.5, 39.5)));

    // A negative bottom radius draws square bottom corners.
    const QPainterPath square = IslandShape{200, 40, -5, 0}.path();
    EXPECT_TRUE(square.contains(QPointF(0.5, 39.5)));
    EXPECT_TRUE(square.contains(QPointF(199.5, 39.5)));
}

TEST(ContextChipRules, Label)
{
    EXPECT_EQ(ContextChipRules::label(PromptContext::file("notes.md", QUrl("file:///home/a/notes.md"))), "notes.md");
    // Only the host of the address is added to the app name; path, query and window title are left
    // out.
    EXPECT_EQ(ContextChipRules::label(PromptContext::window("Firefox", "Docs", QStringLiteral("https://x.y/p?q=1"))),
              "Firefox \u00B7 x.y");
    // A file address has no host, so the label falls back to the app name. The malformed address
    // below ends the same way.
    EXPECT_EQ(ContextChipRules::label(PromptContext::window("Firefox", "Docs", QStringLiteral("file:///a"))),
              "Firefox");
    EXPECT_EQ(ContextChipRules::label(PromptContext::window("Firefox", "Docs", QStringLiteral("http://[::1"))),
              "Firefox");
    EXPECT_EQ(ContextChipRules::label(PromptContext::window("Terminal", "zsh")), "Terminal");
}

TEST(ShimmerRules, StopsStayOrderedInsideTheBand)
{
    // The phase runs past 1 up to 1.3, so the stops must be held inside 0 to 1 and in order even
    // when the highlight has left the band.
    for (int i = 0; i <= 130; ++i) {
        const double phase = i / 100.0;
        const auto s = ShimmerRules::overlayStops(phase);
        EXPECT_GE(s.clearStart, 0);
        EXPECT_LE(s.clearEnd, 1);
        EXPECT_LE(s.clearStart, s.white);
        EXPECT_LE(s.white, s.clearEnd);
    }
    const auto start = ShimmerRules::overlayStops(0);
    EXPECT_EQ(start.white, 0);
    // The highlight reaches 0.3 to each side of the white stop. At phase 0 the left half is cut
    // off at 0; at phase 1 the band starts at 1 - 0.3 = 0.7 and the right half is cut off at 1.
    EXPECT_DOUBLE_EQ(start.clearEnd, 0.3);
    const auto end = ShimmerRules::overlayStops(1);
    EXPECT_DOUBLE_EQ(end.clearStart, 0.7);
    EXPECT_EQ(end.white, 1);
    EXPECT_EQ(end.clearEnd, 1);
}

TEST(CodeBlockRules, HiddenCharactersBecomeVisible)
{
    // Newline and tab are control characters too, but they are normal layout in code and pass
    // unchanged.
    EXPECT_EQ(CodeBlockRules::visibleText("rm -rf build\n\tls"), "rm -rf build\n\tls");
    // U+202E reverses the display direction of the text after it, so code could read differently
    // from what it contains. The marker shows its code point instead.
    EXPECT_EQ(CodeBlockRules::visibleText(QString::fromUtf8("a\u202Eb")), QString::fromUtf8("a⟨U+202E⟩b"));
    // Only the escape character itself is replaced. The rest of the colour sequence is ordinary
    // text and stays readable.
    EXPECT_EQ(CodeBlockRules::visibleText(QString::fromUtf8("x\x1b[31my")), QString::fromUtf8("x⟨U+001B⟩[31my"));
    EXPECT_EQ(CodeBlockRules::visibleText(QString::fromUtf8("a\u200Bb\u2066c")), QString::fromUtf8("a⟨U+200B⟩b⟨U+2066⟩c"));
    // Being outside ASCII is no reason for a marker: accented letters stay, and so does an emoji,
    // which a QString stores as two code units.
    EXPECT_EQ(CodeBlockRules::visibleText(QString::fromUtf8("caf\u00E9 \U0001F600")), QString::fromUtf8("caf\u00E9 \U0001F600"));
}
