/*
 * Pins the words, numbers and colours of the plan cards to exact points in time. The text
 * functions get the usage and the moment as arguments, so their limits are tried directly with
 * values built around the constant now. PlanCardModel is given a clock, and its usage by a setter
 * or through the shared state, and turns them into rows, a dot colour and a subtitle. Moving the
 * clock does not change its texts until tick() is called.
 */
#include "island/plan_card_model.h"
#include "island/plan_card_text.h"

#include "island_test_support.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);

// Zero or negative seconds make a window whose reset is due or already past.
PlanWindow window(double pct, qint64 resetInSeconds)
{
    return PlanWindow{pct, now.addSecs(resetInSeconds)};
}

// A negative age puts the update after now, as happens when two clocks disagree.
PlanUsage usageAged(qint64 ageSeconds, std::optional<PlanWindow> five, std::optional<PlanWindow> week)
{
    return PlanUsage{five, week, now.addSecs(-ageSeconds)};
}

} // namespace

TEST(PlanCardText, ClaudeSubtitleByAge)
{
    EXPECT_EQ(PlanCardText::claudeSubtitle(std::nullopt, now), PlanCardText::localized("plan.waiting"));
    // The limits are tried on both sides, and whole units are counted: 3599 s is 59 min and 7199 s
    // is still 1 h. An age below zero reads as just now, not as a negative number.
    const std::pair<qint64, QString> ages[] = {
        {-30, "just now"}, {0, "just now"}, {59, "just now"},        {60, "1 min ago"},
        {3599, "59 min ago"}, {3600, "1 h ago"}, {7199, "1 h ago"}, {7200, "2 h ago"},
    };
    for (const auto &[age, text] : ages)
        EXPECT_EQ(PlanCardText::claudeSubtitle(usageAged(age, std::nullopt, std::nullopt), now), text) << age;
    // 59.9 seconds is still under a minute.
    PlanUsage u = usageAged(0, std::nullopt, std::nullopt);
    // Rounding to whole seconds first would give 60 and so the text 1 min ago.
    u.updatedAt = now.addMSecs(-59900);
    EXPECT_EQ(PlanCardText::claudeSubtitle(u, now), "just now");
}

TEST(PlanCardText, ResetLabels)
{
    // A reset at this very moment counts as past already. The passed reset also comes before the
    // weekly format, as the next call shows.
    EXPECT_EQ(PlanCardText::resetLabel(window(10, 0), now, false), "resetting");
    EXPECT_EQ(PlanCardText::resetLabel(window(10, -5), now, true), "resetting");
    // A tenth of a second short of an hour. Minutes are cut, not rounded, so this gives 59 min and
    // not 1 h 0 min.
    PlanWindow almost{10, now.addMSecs(3599900)};
    EXPECT_EQ(PlanCardText::resetLabel(almost, now, false), "in 59 min");
    EXPECT_EQ(PlanCardText::resetLabel(window(10, 3600), now, false), "in 1 h 0 min");
    EXPECT_EQ(PlanCardText::resetLabel(window(10, 3 * 3600 + 7 * 60 + 30), now, false), "in 3 h 7 min");
    // The weekly window shows weekday and time even ten minutes before its reset.
    const PlanWindow weekly = window(10, 600);
    // The expected text is built with the machine's own locale and time zone, so the test holds
    // wherever it runs.
    EXPECT_EQ(PlanCardText::resetLabel(weekly, now, true),
              QLocale::system().toString(weekly.resetsAt.toLocalTime(), "ddd H:mm"));
}

TEST(PlanCardText, PercentAndBar)
{
    EXPECT_EQ(PlanCardText::percentText(49.5), "50%");
    EXPECT_EQ(PlanCardText::percentText(0.4), "0%");
    EXPECT_EQ(PlanCardText::percentText(std::nan("")), "\u2014");
    // The bar is 50 wide at 100 %, so the width is half the percentage: 42 gives 21. Values below
    // 0 and above 100 are held at the ends, which keeps the fill inside the bar.
    EXPECT_DOUBLE_EQ(PlanCardText::fillWidth(42), 21);
    EXPECT_DOUBLE_EQ(PlanCardText::fillWidth(80), 40);
    EXPECT_DOUBLE_EQ(PlanCardText::fillWidth(100), 50);
    EXPECT_DOUBLE_EQ(PlanCardText::fillWidth(150), 50);
    EXPECT_DOUBLE_EQ(PlanCardText::fillWidth(0), 0);
    EXPECT_DOUBLE_EQ(PlanCardText::fillWidth(-3), 0);
}

TEST(PlanCardText, CodexSubtitleAndResets)
{
    EXPECT_EQ(PlanCardText::codexSubtitle(std::nullopt, now), "Asking Codex\u2026");
    CodexPlanUsage u;
    u.updatedAt = now.addSecs(-3600);
    EXPECT_EQ(PlanCardText::codexSubtitle(u, now), "1 h ago");
    u.planType = QStringLiteral("plus");
    EXPECT_EQ(PlanCardText::codexSubtitle(u, now), "plus \u00B7 1 h ago");
    u.updatedAt = now.addSecs(20);
    EXPECT_EQ(PlanCardText::codexSubtitle(u, now), "plus \u00B7 just now");

    EXPECT_EQ(PlanCardText::codexResets(std::nullopt), "\u2014");
    EXPECT_EQ(PlanCardText::codexResets(u), "\u2014");
    u.resetCredits = 0;
    u.resetCreditExpiresAt = QDateTime(QDate(2026, 3, 5), QTime(12, 0));
    // With no credits there is nothing to expire, so the date is left out although it is set.
    EXPECT_EQ(PlanCardText::codexResets(u), "0 available");
    u.resetCredits = 3;
    u.resetCreditExpiresAt.reset();
    EXPECT_EQ(PlanCardText::codexResets(u), "3 available");
    u.resetCredits = 2;
    // Noon in local time, so the day shown does not shift with the time zone.
    u.resetCreditExpiresAt = QDateTime(QDate(2026, 3, 5), QTime(12, 0));
    EXPECT_EQ(PlanCardText::codexResets(u), "2 available \u00B7 until Mar 5");
}

TEST(PlanCardModel, ClaudeRowsColoursAndClock)
{
    VirtualTime clock(now);
    PlanCardModel card;
    card.setClock(&clock);
    card.setClaudeUsage(std::nullopt);
    EXPECT_EQ(card.dotColor(), "#6B7079");
    auto rows = card.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].toMap()["hasWindow"].toBool());
    EXPECT_FALSE(rows[1].toMap()["hasWindow"].toBool());

    // Only the weekly window: the dot takes its colour.
    card.setClaudeUsage(usageAged(0, std::nullopt, window(85, 86400)));
    EXPECT_EQ(card.dotColor(), "#F4505E");
    rows = card.rows();
    EXPECT_FALSE(rows[0].toMap()["hasWindow"].toBool());
    EXPECT_EQ(rows[1].toMap()["percent"].toString(), "85%");

    // A window past its reset: 0 %, empty bar, green, "resetting"; the dot ignores it.
    card.setClaudeUsage(usageAged(0, window(90, -10), window(42, 86400)));
    rows = card.rows();
    const auto five = rows[0].toMap();
    EXPECT_EQ(five["percent"].toString(), "0%");
    EXPECT_EQ(five["fillWidth"].toDouble(), 0);
    EXPECT_EQ(five["color"].toString(), "#22C55E");
    EXPECT_EQ(five["reset"].toString(), "resetting");
    EXPECT_EQ(rows[1].toMap()["fillWidth"].toDouble(), 21);
    // The dot goes by the week's 42 % and is green. Had the passed window's 90 % counted, it would
    // not be.
    EXPECT_EQ(card.dotColor(), "#22C55E");

    // The card's clock moves only when it ticks.
    card.setClaudeUsage(usageAged(0, window(10, 3600), std::nullopt));
    EXPECT_EQ(card.subtitle(), "just now");
    clock.advance(5 * 60 * 1000);
    EXPECT_EQ(card.subtitle(), "just now");
    card.tick();
    EXPECT_EQ(card.subtitle(), "5 min ago");
    // The hour to the reset less the five minutes gives 55: rows and subtitle use the same ticked
    // time.
    EXPECT_EQ(card.rows()[0].toMap()["reset"].toString(), "in 55 min");
}

TEST(PlanCardModel, CodexRows)
{
    VirtualTime clock(now);
    PlanCardModel card;
    card.setClock(&clock);
    card.setCodex(true);
    card.setCodexUsage(std::nullopt);
    auto rows = card.rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap()["label"].toString(), "Week");
    EXPECT_FALSE(rows[0].toMap()["hasWindow"].toBool());
    EXPECT_EQ(card.resetsText(), "\u2014");
    EXPECT_EQ(card.subtitle(), "Asking Codex\u2026");
    EXPECT_EQ(card.title(), "Codex plan");

    CodexPlanUsage u;
    u.updatedAt = now;
    u.fiveHour = window(60, 3000);
    card.setCodexUsage(u);
    rows = card.rows();
    // Before the first answer there is one row, Week. A five-hour window goes in front of it, and
    // Week stays as a row without a window.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap()["label"].toString(), "5 hours");
    EXPECT_FALSE(rows[1].toMap()["hasWindow"].toBool());
    EXPECT_EQ(card.dotColor(), "#F59E0B");
}

TEST(PlanCardModel, FollowsTheState)
{
    IslandTestState t;
    PlanCardModel card;
    card.setClock(&t.time);
    card.setAppState(t.state.get());
    EXPECT_EQ(card.subtitle(), PlanCardText::localized("plan.waiting"));
    // Built from the test state's clock, the one the card was given, and not from the constant
    // now. The card is attached already, so it must take up the change without a setter call or a
    // tick.
    t.state->setClaudePlanUsage(PlanUsage{PlanWindow{30, t.time.now().addSecs(3600)}, std::nullopt, t.time.now()});
    EXPECT_EQ(card.rows()[0].toMap()["percent"].toString(), "30%");
}
