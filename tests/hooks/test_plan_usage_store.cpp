// A status-line reading kept across launches by the application state.
#include "hooks/claude_plan_gauge.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>

namespace {

// Checks that the application state saves a plan-usage reading in its settings store and loads it
// at the next launch. The fixture owns the store and a virtual clock, which outlive the states
// made by launch(), so a second launch() acts as a restart, with time moved on in between. Stored
// bytes that cannot be read must give an empty state and not a failure.
class PlanUsageStoreTest : public ::testing::Test
{
protected:
    std::unique_ptr<AppState> launch()
    {
        AppState::Dependencies deps;
        // The state is handed plain pointers to the fixture's members, so it must not be used
        // after the fixture is gone.
        deps.settings = &m_settings;
        deps.clock = &m_time;
        deps.scheduler = &m_time;
        deps.sound = &m_sound;
        deps.statusLineInstalled = [] { return false; };
        return AppState::create(std::move(deps));
    }
    static QJsonObject payload()
    {
        QFile f(QStringLiteral(PEBBLO_FIXTURES "/hooks/plan/statusline.rate_limits.json"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QJsonObject input = QJsonDocument::fromJson(f.readAll()).object();
        return QJsonObject{{"pebblo_kind", "statusline"},
                           {"session_id", input["session_id"]},
                           {"rate_limits", input["rate_limits"]}};
    }

    VirtualTime m_time{QDateTime(QDate(2026, 12, 30), QTime(22, 0, 0, 125), Qt::UTC)};
    MemorySettingsStore m_settings;
    SoundEngine m_sound;
};

TEST_F(PlanUsageStoreTest, ReadingSurvivesARestart)
{
    const auto reading = ClaudePlanGauge::parse(payload(), m_time);
    ASSERT_TRUE(reading);
    {
        // This state is destroyed at the end of the block, so the next launch has only the store
        // to read from.
        auto state = launch();
        EXPECT_FALSE(state->claudePlanUsage());
        state->setClaudePlanUsage(reading);
        // A later line without rate limits is no reading: nothing is stored.
        EXPECT_FALSE(ClaudePlanGauge::parse(QJsonObject{{"pebblo_kind", "statusline"}, {"rate_limits", QJsonObject()}}, m_time));
        // Clearing the reading keeps the stored one.
        state->setClaudePlanUsage(std::nullopt);
    }
    ASSERT_TRUE(m_settings.dataValue("claudePlanUsage"));
    // 22:00 plus 14,400,000 ms is 02:00, two minutes after that reset, while the seven-day window
    // is still running.
    m_time.advance(4 * 3600 * 1000); // past 01:58, the five-hour reset
    auto state = launch();
    const auto back = state->claudePlanUsage();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->updatedAt, reading->updatedAt);
    ASSERT_TRUE(back->fiveHour && back->sevenDay);
    EXPECT_EQ(back->fiveHour->resetsAt, reading->fiveHour->resetsAt);
    EXPECT_DOUBLE_EQ(back->sevenDay->usedPct, 17);
    // Read four hours later, the five-hour window has reset.
    EXPECT_EQ(ClaudePlanGauge::effectivePct(*back->fiveHour, m_time), 0);
    // With the five-hour share at 0, the seven-day share of 17 is the larger one.
    EXPECT_EQ(ClaudePlanGauge::dominantPct(*back, m_time), 17.0);
}

TEST_F(PlanUsageStoreTest, UnreadableStoredReadingStartsEmpty)
{
    // An object without updatedAt, text that is no JSON, and an updatedAt that is a string instead
    // of a number.
    for (const QByteArray &stored : {QByteArray("{\"fiveHour\":{\"usedPct\":5,\"resetsAt\":1}}"),
                                     QByteArray("not json"),
                                     QByteArray("{\"fiveHour\":null,\"updatedAt\":\"today\"}")}) {
        m_settings.setData("claudePlanUsage", stored);
        EXPECT_FALSE(launch()->claudePlanUsage()) << stored.toStdString();
    }
    // A null window is valid: the reading loads with fiveHour unset, as long as updatedAt is a
    // number.
    m_settings.setData("claudePlanUsage", "{\"fiveHour\":null,\"updatedAt\":820000000}");
    const auto usage = launch()->claudePlanUsage();
    ASSERT_TRUE(usage);
    EXPECT_FALSE(usage->fiveHour);
    // The stored number is not Unix time: 978307200 seconds are added on loading, so 820000000
    // comes back as 1798307200.
    EXPECT_EQ(usage->updatedAt.toSecsSinceEpoch(), 820000000 + 978307200);
}

} // namespace
