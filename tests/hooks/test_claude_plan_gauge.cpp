/*
 * Checks how status-line payloads become plan usage readings and how these are shown and stored.
 * Helpers build payloads in the relayed form, ClaudePlanGauge::parse validates each window by
 * itself, and dominantPct reduces the reading to the one percentage to display. Time comes from a
 * VirtualTime, because the acceptance of a reset time and the effective percentage both depend on
 * the current moment. The last test sends a parsed reading through its encoded form and back.
 */
#include "hooks/claude_plan_gauge.h"
#include "platform/virtual_time.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Fixture payloads were recorded around 2026-12-30; resets_at 1798682284 is
// 2026-12-31 01:58:04 UTC.
const QDateTime kRecorded(QDate(2026, 12, 30), QTime(22, 0), Qt::UTC);

// Opening is checked with EXPECT because ASSERT needs a function returning void. If the file
// cannot be opened, the caller gets an empty object and fails on its own checks as well.
QJsonObject fixture(const char *name)
{
    QFile f(QStringLiteral(PEBBLO_FIXTURES "/hooks/plan/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QJsonDocument::fromJson(f.readAll()).object();
}

// What the relay sends for one status-line run: the three members only.
QJsonObject relayed(const QJsonObject &statusLineInput)
{
    // A missing session id becomes an empty string, and rate limits that are not an object become
    // an empty one, so these members are present in every relayed payload.
    return QJsonObject{{"pebblo_kind", "statusline"},
                       {"session_id", statusLineInput.value("session_id").toString()},
                       {"rate_limits", statusLineInput.value("rate_limits").isObject()
                                           ? statusLineInput.value("rate_limits")
                                           : QJsonValue(QJsonObject())}};
}

// Undefined stands for a window that was not sent and leaves its key out. Other values, malformed
// ones included, are inserted as they are.
QJsonObject withWindows(const QJsonValue &fiveHour, const QJsonValue &sevenDay = QJsonValue::Undefined)
{
    QJsonObject limits;
    if (!fiveHour.isUndefined())
        limits.insert("five_hour", fiveHour);
    if (!sevenDay.isUndefined())
        limits.insert("seven_day", sevenDay);
    return QJsonObject{{"pebblo_kind", "statusline"}, {"rate_limits", limits}};
}

QJsonObject window(const QJsonValue &pct, const QJsonValue &resetsAt)
{
    return QJsonObject{{"used_percentage", pct}, {"resets_at", resetsAt}};
}

TEST(ClaudePlanGauge, RealStatusLinePayloads)
{
    VirtualTime time(kRecorded);
    const auto usage = ClaudePlanGauge::parse(relayed(fixture("statusline.rate_limits.json")), time);
    ASSERT_TRUE(usage);
    ASSERT_TRUE(usage->fiveHour && usage->sevenDay);
    EXPECT_DOUBLE_EQ(usage->fiveHour->usedPct, 42);
    EXPECT_EQ(usage->fiveHour->resetsAt, QDateTime(QDate(2026, 12, 31), QTime(1, 58, 4), Qt::UTC));
    EXPECT_DOUBLE_EQ(usage->sevenDay->usedPct, 17);
    EXPECT_EQ(usage->sevenDay->resetsAt.toSecsSinceEpoch(), 1799110684);
    EXPECT_EQ(usage->updatedAt, time.now());
    // The larger effective percentage wins, 42 over 17. At 22:00 the five-hour window still has
    // almost four hours to run, so its value counts in full.
    EXPECT_EQ(ClaudePlanGauge::dominantPct(*usage, time), 42.0);

    // API-key sign-ins send no rate limits: the relay forwards an empty object.
    EXPECT_FALSE(ClaudePlanGauge::parse(relayed(fixture("statusline.json")), time));
    // The whole status-line input (extra members and all) reads the same.
    EXPECT_TRUE(ClaudePlanGauge::parse(fixture("statusline.rate_limits.json"), time));
}

TEST(ClaudePlanGauge, WindowAcceptanceTable)
{
    VirtualTime time(kRecorded);
    // JSON numbers are doubles, and a double also lets the table express a reset half a second
    // away.
    const double now = double(time.now().toSecsSinceEpoch());
    const double day = 86400;
    struct Case {
        const char *what;
        QJsonValue pct;
        QJsonValue resetsAt;
        std::optional<double> stored;
    };
    // Percentages from 0 to 200 are accepted and capped at 100, so 150 is stored as 100 while
    // 200.5 and -0.1 drop the window. Text and booleans are not converted to numbers. A reset time
    // must be a positive number at most 400 days ahead; one in the past is kept, since it makes
    // the window count as 0 later.
    const Case cases[] = {
        {"zero", 0, now + 3600, 0.0},
        {"fraction", 12.75, now + 3600, 12.75},
        {"150 is capped", 150, now + 3600, 100.0},
        {"200 is capped", 200, now + 3600, 100.0},
        {"200.5 rejected", 200.5, now + 3600, std::nullopt},
        {"negative rejected", -0.1, now + 3600, std::nullopt},
        {"text rejected", "42", now + 3600, std::nullopt},
        {"bool rejected", true, now + 3600, std::nullopt},
        {"null rejected", QJsonValue::Null, now + 3600, std::nullopt},
        {"missing pct", QJsonValue::Undefined, now + 3600, std::nullopt},
        {"reset 0 rejected", 10, 0, std::nullopt},
        {"reset negative", 10, -5, std::nullopt},
        {"reset as text", 10, "1798682284", std::nullopt},
        {"reset fractional", 10, now + 0.5, 10.0},
        {"reset in the past", 10, now - 3600, 10.0},
        {"reset 400 days ahead", 10, now + 400 * day, 10.0},
        {"reset 401 days ahead", 10, now + 401 * day, std::nullopt},
    };
    for (const Case &c : cases) {
        QJsonObject w;
        if (!c.pct.isUndefined())
            w.insert("used_percentage", c.pct);
        w.insert("resets_at", c.resetsAt);
        const auto usage = ClaudePlanGauge::parse(withWindows(w), time);
        // Once both sides agree on having a value, the dereferences of the reading and of c.stored
        // below are valid.
        ASSERT_EQ(usage.has_value(), c.stored.has_value()) << c.what;
        if (usage) {
            EXPECT_DOUBLE_EQ(usage->fiveHour->usedPct, *c.stored) << c.what;
            EXPECT_FALSE(usage->sevenDay) << c.what;
        }
    }
}

TEST(ClaudePlanGauge, PayloadShapes)
{
    VirtualTime time(kRecorded);
    const double later = double(time.now().toSecsSinceEpoch()) + 3600;
    const QJsonObject good = window(30, later);
    EXPECT_FALSE(ClaudePlanGauge::parse(QJsonObject{{"pebblo_kind", "statusline"}}, time));
    EXPECT_FALSE(ClaudePlanGauge::parse(QJsonObject{{"rate_limits", QJsonObject()}}, time));
    EXPECT_FALSE(ClaudePlanGauge::parse(QJsonObject{{"rate_limits", QJsonArray{good}}}, time));
    EXPECT_FALSE(ClaudePlanGauge::parse(QJsonObject{{"rate_limits", "x"}}, time));
    EXPECT_FALSE(ClaudePlanGauge::parse(withWindows(QJsonArray{}, 5), time));

    // A good window counts even when its sibling is malformed.
    auto onlyWeek = ClaudePlanGauge::parse(withWindows(window(-1, later), good), time);
    ASSERT_TRUE(onlyWeek);
    // The percentage of -1 drops the five-hour window alone; a reading is refused when neither
    // window is usable.
    EXPECT_FALSE(onlyWeek->fiveHour);
    EXPECT_DOUBLE_EQ(onlyWeek->sevenDay->usedPct, 30);

    auto onlyFive = ClaudePlanGauge::parse(withWindows(good), time);
    ASSERT_TRUE(onlyFive);
    EXPECT_TRUE(onlyFive->fiveHour);
    EXPECT_FALSE(onlyFive->sevenDay);
}

TEST(ClaudePlanGauge, EffectiveAndDominantPercentages)
{
    VirtualTime time(kRecorded);
    const QDateTime now = time.now();
    // The reset moment itself already counts as passed: one second before it the window gives 70,
    // exactly at it 0.
    EXPECT_EQ(ClaudePlanGauge::effectivePct(PlanWindow{70, now.addSecs(1)}, time), 70);
    EXPECT_EQ(ClaudePlanGauge::effectivePct(PlanWindow{70, now}, time), 0);
    EXPECT_EQ(ClaudePlanGauge::effectivePct(PlanWindow{70, now.addSecs(-3600)}, time), 0);

    struct Case {
        std::optional<PlanWindow> five;
        std::optional<PlanWindow> seven;
        std::optional<double> dominant;
    };
    // Windows are first reduced to their effective value and then compared. In the first row 90
    // expired a second ago and counts as 0, so 20 wins. A lone expired window gives 0, while no
    // window at all gives no value, which color() shows differently.
    const Case cases[] = {
        {PlanWindow{90, now.addSecs(-1)}, PlanWindow{20, now.addDays(2)}, 20.0},
        {PlanWindow{30, now.addSecs(60)}, PlanWindow{55, now.addDays(2)}, 55.0},
        {PlanWindow{30, now.addSecs(60)}, std::nullopt, 30.0},
        {std::nullopt, PlanWindow{5, now.addSecs(-1)}, 0.0},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClaudePlanGauge::dominantPct(PlanUsage{c.five, c.seven, now}, time), c.dominant);

    // Passing the reset time on the clock drops the window to 0.
    const PlanUsage usage{PlanWindow{64, now.addSecs(120)}, std::nullopt, now};
    EXPECT_EQ(ClaudePlanGauge::dominantPct(usage, time), 64.0);
    // The clock advances in milliseconds: 120000 is the 120 seconds to the reset, so this lands
    // exactly on the boundary.
    time.advance(120000);
    EXPECT_EQ(ClaudePlanGauge::dominantPct(usage, time), 0.0);
}

// Each band includes its lower bound, so 50 and 80 already take the next colour. A missing
// percentage has a colour of its own and is not treated as 0.
TEST(ClaudePlanGauge, ColourBands)
{
    EXPECT_EQ(ClaudePlanGauge::color(std::nullopt), "#6B7079");
    EXPECT_EQ(ClaudePlanGauge::color(0), "#22C55E");
    EXPECT_EQ(ClaudePlanGauge::color(49.99), "#22C55E");
    EXPECT_EQ(ClaudePlanGauge::color(50), "#F59E0B");
    EXPECT_EQ(ClaudePlanGauge::color(79.99), "#F59E0B");
    EXPECT_EQ(ClaudePlanGauge::color(80), "#F4505E");
    EXPECT_EQ(ClaudePlanGauge::color(100), "#F4505E");
}

TEST(ClaudePlanGauge, ParsedReadingSurvivesTheStoredForm)
{
    // The 250 ms, like the half second in the reset time below, would expose a stored form that
    // rounds to whole seconds.
    VirtualTime time(QDateTime(QDate(2026, 12, 30), QTime(22, 0, 0, 250), Qt::UTC));
    const auto usage = ClaudePlanGauge::parse(
        withWindows(window(42.5, 1798682284.5), QJsonValue::Undefined), time);
    ASSERT_TRUE(usage);
    const QByteArray bytes = usage->encoded();
    const QJsonObject stored = QJsonDocument::fromJson(bytes).object();
    // QJsonObject returns its keys sorted. A window without a value is left out entirely and not
    // written as null.
    EXPECT_EQ(stored.keys(), (QStringList{"fiveHour", "updatedAt"}));
    // Seconds since 2001-01-01 UTC.
    EXPECT_DOUBLE_EQ(stored["fiveHour"].toObject()["resetsAt"].toDouble(), 1798682284.5 - 978307200);
    EXPECT_DOUBLE_EQ(stored["updatedAt"].toDouble(), double(time.now().toMSecsSinceEpoch()) / 1000 - 978307200);

    const auto back = PlanUsage::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->updatedAt, usage->updatedAt);
    ASSERT_TRUE(back->fiveHour);
    EXPECT_DOUBLE_EQ(back->fiveHour->usedPct, 42.5);
    EXPECT_EQ(back->fiveHour->resetsAt, usage->fiveHour->resetsAt);
    EXPECT_FALSE(back->sevenDay);
}

} // namespace
