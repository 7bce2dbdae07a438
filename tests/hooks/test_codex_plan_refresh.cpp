// The application state's Codex refresh on the real gauge and a fake codex.
#include "hooks/codex_plan_gauge.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include "codex_fake.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace codexfake;

// One VirtualTime object is clock and scheduler for both the state and the fetch, so a reading
// ages only through advance(). The codex process itself runs in real time, which is why the tests
// also spin.
class CodexRefreshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // This lookup has to come before the fake is written into the same home: at this point a
        // hit can only be a codex from elsewhere, whose runs starts() would not count.
        if (CodexPlanGauge::codexExecutable(m_home.path(), QString()))
            GTEST_SKIP() << "a codex is installed system-wide";
        ASSERT_TRUE(writeExecutable(dir() + "/codex", kFakeCodex));
        QFile mode(dir() + "/mode");
        ASSERT_TRUE(mode.open(QIODevice::WriteOnly));
        mode.write("slow");
        mode.close();

        CodexFetchOptions options;
        options.home = m_home.path();
        options.pathVariable = QString();
        options.clock = &m_time;
        options.scheduler = &m_time;
        options.killGraceMs = 300;
        AppState::Dependencies deps;
        deps.settings = &m_settings;
        deps.clock = &m_time;
        deps.scheduler = &m_time;
        deps.sound = &m_sound;
        deps.statusLineInstalled = [] { return false; };
        // The options are captured by copy because the state keeps this function after SetUp has
        // returned; the clock and scheduler in them still point to m_time.
        deps.codexPlanFetcher = [options](std::function<void(std::optional<CodexPlanUsage>)> done) {
            CodexPlanGauge::fetch(std::move(done), options);
        };
        m_state = AppState::create(std::move(deps));
    }
    void TearDown() override
    {
        // The in-flight flag belongs to the gauge class, not to this fixture, so a fetch left
        // running would be seen by the next test and could outlast the members below.
        spinUntil([] { return !CodexPlanGauge::fetchInFlight(); }, 3000);
    }

    QString dir() const { return m_home.path() + "/.local/bin"; }
    int starts() const
    {
        // Splitting "a\nb\n" gives "a", "b" and an empty piece; dropping empty pieces leaves 2
        // starts.
        QList<QByteArray> lines = readFile(dir() + "/started").split('\n');
        lines.removeAll(QByteArray());
        return int(lines.size());
    }
    bool idle() { return spinUntil([] { return !CodexPlanGauge::fetchInFlight(); }); }

    QTemporaryDir m_home;
    VirtualTime m_time;
    MemorySettingsStore m_settings;
    SoundEngine m_sound;
    // Declared last and so destroyed first, while the time, settings and sound it points to still
    // exist.
    std::unique_ptr<AppState> m_state;
};

TEST_F(CodexRefreshTest, FreshReadingIsKeptForSixtySeconds)
{
    // Taps while the first reading runs start no second codex.
    for (int i = 0; i < 10; ++i)
        m_state->refreshCodexPlanUsage();
    ASSERT_TRUE(spinUntil([&] { return m_state->codexPlanUsage().has_value(); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(m_state->codexPlanUsage()->updatedAt, m_time.now());
    EXPECT_EQ(CodexPlanGauge::pillLabel(m_state->codexPlanUsage(), m_time), "Codex 42%");

    // At an age of 59999 ms the reading is kept; one more millisecond makes 60000, and the next
    // refresh starts the second codex.
    m_time.advance(59999);
    m_state->refreshCodexPlanUsage();
    spinFor(100);
    EXPECT_FALSE(CodexPlanGauge::fetchInFlight());
    EXPECT_EQ(starts(), 1);

    m_time.advance(1);
    const QDateTime before = m_state->codexPlanUsage()->updatedAt;
    m_state->refreshCodexPlanUsage();
    ASSERT_TRUE(spinUntil([&] { return m_state->codexPlanUsage()->updatedAt != before; }));
    EXPECT_EQ(starts(), 2);
}

TEST_F(CodexRefreshTest, FailedReadingKeepsTheLastOne)
{
    m_state->refreshCodexPlanUsage();
    ASSERT_TRUE(spinUntil([&] { return m_state->codexPlanUsage().has_value(); }));
    ASSERT_TRUE(idle());
    const QDateTime kept = m_state->codexPlanUsage()->updatedAt;

    QFile mode(dir() + "/mode");
    ASSERT_TRUE(mode.open(QIODevice::WriteOnly | QIODevice::Truncate));
    mode.write("error");
    mode.close();
    m_time.advance(61000);
    m_state->refreshCodexPlanUsage();
    // Waiting for the second start proves that a fetch was tried; without it, an unchanged time
    // stamp would also pass when nothing ran.
    ASSERT_TRUE(spinUntil([&] { return starts() == 2; }));
    ASSERT_TRUE(idle());
    spinFor(50);
    ASSERT_TRUE(m_state->codexPlanUsage());
    EXPECT_EQ(m_state->codexPlanUsage()->updatedAt, kept);
}

} // namespace
