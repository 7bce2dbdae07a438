/*
 * Checks how Codex plan usage is read from a child program and turned into a gauge label. The
 * fetch tests install a shell script as the codex executable in a temporary home, start a fetch
 * and wait for its callback, while deadlines run on a VirtualTime that moves when a test advances
 * it. Child processes and pipes run in real time, so the tests alternate between advancing the
 * clock and spinning. The remaining tests cover the search for the executable, the parsing of
 * results, and label and colour.
 */
#include "hooks/codex_plan_gauge.h"
#include "platform/virtual_time.h"

#include "codex_fake.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/stat.h>

namespace {

const QDateTime kNow(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

using namespace codexfake;

class CodexFetchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // Nothing is installed in the temporary home yet, so a program found now lies in a system
        // folder. NoProgramOrUnstartableProgram would then launch that real program, hence the
        // skip.
        if (CodexPlanGauge::codexExecutable(m_home.path(), QString()))
            GTEST_SKIP() << "a codex is installed system-wide";
        m_options.home = m_home.path();
        m_options.pathVariable = QStringLiteral("/nonexistent-bin");
        // One VirtualTime serves as clock and scheduler, so deadlines expire on advance() alone,
        // however slow the machine is, and updatedAt can be compared with kNow exactly.
        m_options.clock = &m_time;
        m_options.scheduler = &m_time;
        m_options.killGraceMs = 300;
    }
    // The fetch callback captures this fixture, so a reading still in flight has to finish before
    // the fixture is destroyed.
    void TearDown() override
    {
        // Nothing a test started may outlive it.
        spinUntil([] { return !CodexPlanGauge::fetchInFlight(); }, 2000);
        // The scripts append one line per launch in the form pid|arguments|PATH; the first field
        // is enough to check that the process is gone.
        for (const QByteArray &line : readFile(dir() + "/started").split('\n')) {
            if (!line.isEmpty())
                EXPECT_TRUE(spinUntil([&] { return processGone(line.split('|').first().toLongLong()); }, 2000))
                    << "left running: " << line.toStdString();
        }
    }

    QString dir() const { return m_home.path() + "/.local/bin"; }
    // The program goes to .local/bin, the first place searched. Tests that bring their own script
    // pass "x" as the mode, which those scripts do not read.
    void install(const QByteArray &mode, const QByteArray &script = kFakeCodex)
    {
        ASSERT_TRUE(writeExecutable(dir() + "/codex", script));
        QFile f(dir() + "/mode");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(mode);
    }
    QList<QByteArray> starts() const
    {
        QList<QByteArray> lines = readFile(dir() + "/started").split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }
    void fetch()
    {
        CodexPlanGauge::fetch(
            [this](std::optional<CodexPlanUsage> usage) {
                ++m_calls;
                m_result = usage;
            },
            m_options);
    }
    // The number of calls is a total since the start of the test, not since the last wait: a
    // second fetch is awaited with 2, and one after ten others with 11.
    bool waitDone(int calls = 1, int ms = 5000)
    {
        return spinUntil([&] { return m_calls >= calls; }, ms);
    }

    QTemporaryDir m_home;
    VirtualTime m_time{kNow};
    CodexFetchOptions m_options;
    int m_calls = 0;
    std::optional<CodexPlanUsage> m_result;
};

TEST_F(CodexFetchTest, NormalExchange)
{
    install("normal");
    fetch();
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(m_calls, 1);
    ASSERT_TRUE(m_result);
    EXPECT_EQ(m_result->planType, QString("plus"));
    ASSERT_TRUE(m_result->fiveHour && m_result->sevenDay);
    EXPECT_DOUBLE_EQ(m_result->fiveHour->usedPct, 42);
    // This reset lies 315200 seconds before kNow, yet the reading keeps the raw 42. An expired
    // window is turned into 0 when the label is made, not when the answer is parsed.
    EXPECT_EQ(m_result->fiveHour->resetsAt.toSecsSinceEpoch(), 1780000000);
    EXPECT_DOUBLE_EQ(m_result->sevenDay->usedPct, 7.5);
    EXPECT_EQ(m_result->resetCredits, 2);
    EXPECT_EQ(m_result->resetCreditExpiresAt->toSecsSinceEpoch(), 1785000000);
    EXPECT_EQ(m_result->updatedAt, kNow);

    // Exactly the three request lines, byte for byte.
    EXPECT_EQ(readFile(dir() + "/stdin"),
              QByteArray("{\"id\":1,\"method\":\"initialize\",\"params\":{\"clientInfo\":{\"name\":\"pebblo\",\"version\":\"1\"}}}\n"
                         "{\"method\":\"initialized\"}\n"
                         "{\"id\":2,\"method\":\"account/rateLimits/read\"}\n"));
    const QList<QByteArray> started = starts();
    ASSERT_EQ(started.size(), 1);
    const QList<QByteArray> fields = started[0].split('|');
    EXPECT_EQ(fields[1], "app-server");
    // The child's PATH starts with the folder of the program itself, followed by standard folders
    // and then the configured variable.
    EXPECT_EQ(fields[2], QFile::encodeName(dir()) + ":/usr/local/bin:/usr/bin:/bin:/nonexistent-bin");
    // The server does not exit on its own: the reading ended it.
    EXPECT_TRUE(spinUntil([&] { return processGone(fields[0].toLongLong()); }, 2000));
    EXPECT_EQ(m_time.pending(), 0u) << "the deadline is cancelled";
}

TEST_F(CodexFetchTest, ErrorAnswerEndsAtOnceAndKillsTheProgram)
{
    install("error");
    fetch();
    ASSERT_TRUE(waitDone(1, 3000)) << "no deadline was advanced: the error answer must end the reading";
    EXPECT_FALSE(m_result);
    EXPECT_EQ(m_time.pending(), 0u);
}

TEST_F(CodexFetchTest, EarlyExitEndsWithNothing)
{
    install("exit");
    fetch();
    // The clock is not advanced, so this passes just when the end of the program itself is
    // noticed.
    ASSERT_TRUE(waitDone(1, 3000));
    EXPECT_FALSE(m_result);
}

TEST_F(CodexFetchTest, SilentProgramIsEndedByTheDeadline)
{
    install("silent"); // also ignores SIGTERM
    m_options.deadlineMs = 15000;
    fetch();
    ASSERT_TRUE(spinUntil([&] { return QFile::exists(dir() + "/stdin"); }));
    ASSERT_TRUE(spinUntil([&] { return m_time.pending() == 1; })) << "deadline scheduled after the launch";
    // One millisecond short of the deadline nothing may happen. The real waits after each step
    // give the child and the event loop time to react, so that an early callback would be seen.
    m_time.advance(14999);
    spinFor(200);
    EXPECT_EQ(m_calls, 0);
    m_time.advance(1); // SIGTERM, ignored
    spinFor(200);
    EXPECT_EQ(m_calls, 0);
    m_time.advance(300); // SIGKILL to the group
    ASSERT_TRUE(waitDone(1, 3000));
    EXPECT_FALSE(m_result);
}

TEST_F(CodexFetchTest, GrandchildHoldingStdoutDoesNotOutliveTheDeadline)
{
    // Like the npm wrapper: the program starts a helper that inherits stdout
    // and then goes away itself, so stdout stays open after it has exited.
    // The helper keeps stdin as well (sh would give a background job
    // /dev/null): otherwise the request write fails whenever the program is
    // gone before it, and the reading rightly ends at once.
    install("x", "#!/bin/sh\n"
                 "echo \"$$|$*|$PATH\" >> \"$(dirname \"$0\")/started\"\n"
                 "exec 3<&0\n"
                 "sleep 1000 <&3 3<&- &\n"
                 "echo $! > \"$(dirname \"$0\")/grandchild\"\n"
                 "exit 0\n");
    fetch();
    // The shell creates the file before echo writes to it, so the test waits for content and not
    // for existence.
    ASSERT_TRUE(spinUntil([&] { return !readFile(dir() + "/grandchild").trimmed().isEmpty(); }));
    const qint64 grandchild = readFile(dir() + "/grandchild").trimmed().toLongLong();
    // The deadline has to be scheduled before the clock moves; otherwise it would be counted from
    // the advanced time and not expire.
    ASSERT_TRUE(spinUntil([&] { return m_time.pending() == 1; }))
        << "calls " << m_calls << ", pending " << m_time.pending();
    spinFor(300);
    EXPECT_EQ(m_calls, 0) << "stdout is still open through the grandchild";
    EXPECT_FALSE(processGone(grandchild));
    // The default deadline applies here. The grace period need not be advanced as well, because
    // the sleep process does not ignore SIGTERM and closes stdout by ending.
    m_time.advance(15000);
    ASSERT_TRUE(waitDone(1, 3000));
    EXPECT_FALSE(m_result);
    EXPECT_TRUE(spinUntil([&] { return processGone(grandchild); }, 2000));
}

// An ignored signal stays ignored across exec, so the sleep inherits the wrapper's trap and
// survives SIGTERM too. Both end with the kill after the grace period, which must therefore reach
// the whole group and not just the direct child.
TEST_F(CodexFetchTest, WrapperAndItsChildAreEndedTogether)
{
    // A wrapper that waits for a child which holds stdout; neither answers.
    install("x", "#!/bin/sh\n"
                 "echo \"$$|$*|$PATH\" >> \"$(dirname \"$0\")/started\"\n"
                 "trap '' TERM\n"
                 "sleep 1000 &\n"
                 "echo $! > \"$(dirname \"$0\")/grandchild\"\n"
                 "wait\n");
    fetch();
    ASSERT_TRUE(spinUntil([&] { return !readFile(dir() + "/grandchild").trimmed().isEmpty(); }));
    const qint64 grandchild = readFile(dir() + "/grandchild").trimmed().toLongLong();
    ASSERT_TRUE(spinUntil([&] { return m_time.pending() == 1; }));
    m_time.advance(15000);
    // Handling the deadline has to schedule the grace timer before the next advance can expire it.
    spinFor(100);
    m_time.advance(300);
    ASSERT_TRUE(waitDone(1, 3000));
    EXPECT_TRUE(spinUntil([&] { return processGone(grandchild); }, 2000));
}

TEST_F(CodexFetchTest, RepeatedFetchesShareOneChild)
{
    install("slow");
    // Calls made while a reading is in flight join it: ten callbacks arrive for one started
    // program, and no request is dropped.
    for (int i = 0; i < 10; ++i)
        fetch();
    ASSERT_TRUE(waitDone(10));
    EXPECT_EQ(m_calls, 10);
    ASSERT_TRUE(m_result);
    EXPECT_EQ(starts().size(), 1);
    // Once that reading is over, the next fetch starts a new child.
    fetch();
    ASSERT_TRUE(waitDone(11));
    EXPECT_EQ(starts().size(), 2);
}

TEST_F(CodexFetchTest, NoProgramOrUnstartableProgram)
{
    fetch();
    ASSERT_TRUE(waitDone(1, 3000));
    EXPECT_FALSE(m_result);
    EXPECT_EQ(m_time.pending(), 0u) << "nothing launched, no deadline";

    // An executable file the system cannot run.
    ASSERT_TRUE(writeExecutable(dir() + "/codex", QByteArray("\x7f" "ELF garbage", 11)));
    fetch();
    ASSERT_TRUE(waitDone(2, 3000));
    EXPECT_FALSE(m_result);
    EXPECT_EQ(m_time.pending(), 0u);
}

TEST(CodexPlanGauge, CandidateOrderWithNvmVersions)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString h = home.path();
    for (const char *v : {"9.0.0", "20.11.1", "18.19.0"})
        ASSERT_TRUE(writeExecutable(h + "/.nvm/versions/node/" + v + "/bin/codex", "#!/bin/sh\n"));
    // Of the four entries in the path variable, the relative and the empty one are dropped, and
    // the trailing slash of "/usr/games/" does not double. The nvm folders are ordered by version,
    // newest first, though they were created in another order.
    const QStringList list = CodexPlanGauge::candidates(h, "/opt/tools:relative/bin::/usr/games/");
    const QStringList expected{
        h + "/.local/bin/codex",
        "/usr/local/bin/codex",
        "/usr/bin/codex",
        h + "/.npm-global/bin/codex",
        h + "/.volta/bin/codex",
        h + "/.bun/bin/codex",
        h + "/.local/share/pnpm/codex",
        h + "/.nvm/versions/node/20.11.1/bin/codex",
        h + "/.nvm/versions/node/18.19.0/bin/codex",
        h + "/.nvm/versions/node/9.0.0/bin/codex",
        "/opt/tools/codex",
        "/usr/games/codex",
    };
    EXPECT_EQ(list, expected);

    if (CodexPlanGauge::codexExecutable(h + "/nothing", QString()))
        GTEST_SKIP() << "a codex is installed system-wide";
    // The candidates ahead of the nvm folders do not exist in this home, so the newest nvm version
    // is the first that can be run.
    EXPECT_EQ(CodexPlanGauge::codexExecutable(h, QString()), h + "/.nvm/versions/node/20.11.1/bin/codex");
    // Not executable, or a folder: skipped.
    ::chmod(QFile::encodeName(h + "/.nvm/versions/node/20.11.1/bin/codex").constData(), 0644);
    QDir().mkpath(h + "/.bun/bin/codex");
    EXPECT_EQ(CodexPlanGauge::codexExecutable(h, QString()), h + "/.nvm/versions/node/18.19.0/bin/codex");
    ASSERT_TRUE(writeExecutable(h + "/.volta/bin/codex", "#!/bin/sh\n"));
    EXPECT_EQ(CodexPlanGauge::codexExecutable(h, QString()), h + "/.volta/bin/codex");
    EXPECT_FALSE(CodexPlanGauge::codexExecutable(h + "/nothing", QString()));
}

TEST(CodexPlanGauge, VersionOrder)
{
    // Parts compare as numbers: 11 beats 2, so v20.11.1 precedes v20.2.0, and v9.0.0 comes last
    // although it would lead a descending text order.
    EXPECT_EQ(CodexPlanGauge::sortedVersions({"v9.0.0", "v18.19.0", "v20.11.1", "v20.2.0", "v20.11.10"}),
              (QStringList{"v20.11.10", "v20.11.1", "v20.2.0", "v18.19.0", "v9.0.0"}));
    // "02" counts as 2 and beats 1, and a name without a number sorts ahead of the versions.
    EXPECT_EQ(CodexPlanGauge::sortedVersions({"1.02", "1.1", "system"}),
              (QStringList{"system", "1.02", "1.1"}));
}

QJsonObject windowJson(const QJsonValue &used, const QJsonValue &resets, const QJsonValue &mins = QJsonValue::Undefined)
{
    QJsonObject w{{"usedPercent", used}, {"resetsAt", resets}};
    if (!mins.isUndefined())
        w.insert("windowDurationMins", mins);
    return w;
}

QJsonObject resultWith(const QJsonObject &limits, const QJsonValue &credits = QJsonValue::Undefined)
{
    QJsonObject result{{"rateLimits", limits}};
    if (!credits.isUndefined())
        result.insert("rateLimitResetCredits", credits);
    return result;
}

TEST(CodexPlanGauge, WindowSlotsByDuration)
{
    VirtualTime time(kNow);
    struct Case {
        const char *what;
        QJsonValue mins;
        bool fiveHour;
    };
    // A whole duration of up to 1440 minutes goes to the five-hour slot. Everything else here,
    // including a missing, fractional or non-numeric duration, goes to the seven-day slot, so an
    // odd duration does not cost the reading its percentage.
    const Case cases[] = {
        {"300", 300, true},          {"1440", 1440, true},       {"1441", 1441, false},
        {"10080", 10080, false},     {"missing", QJsonValue::Undefined, false},
        {"fraction", 300.5, false},  {"text", "300", false},     {"300.0 is whole", 300.0, true},
        {"bool", true, false},
    };
    for (const Case &c : cases) {
        const auto usage = CodexPlanGauge::parse(
            resultWith(QJsonObject{{"primary", windowJson(10, 1780000000, c.mins)}}), time);
        ASSERT_TRUE(usage) << c.what;
        EXPECT_EQ(bool(usage->fiveHour), c.fiveHour) << c.what;
        EXPECT_EQ(bool(usage->sevenDay), !c.fiveHour) << c.what;
        EXPECT_FALSE(usage->resetCredits);
        EXPECT_FALSE(usage->planType);
    }

    // Both short: the secondary one takes the slot, the long one stays empty.
    const auto both = CodexPlanGauge::parse(
        resultWith(QJsonObject{{"primary", windowJson(10, 1780000000, 300)},
                               {"secondary", windowJson(20, 1780000000, 60)}}),
        time);
    ASSERT_TRUE(both);
    EXPECT_DOUBLE_EQ(both->fiveHour->usedPct, 20);
    EXPECT_FALSE(both->sevenDay);
}

TEST(CodexPlanGauge, ValuesAndCredits)
{
    VirtualTime time(kNow);
    // Windows built without a duration land in the seven-day slot, which is why the checks below
    // read sevenDay.
    auto one = [&](const QJsonObject &w, const QJsonValue &credits = QJsonValue::Undefined) {
        return CodexPlanGauge::parse(resultWith(QJsonObject{{"primary", w}, {"planType", 5}}, credits), time);
    };
    // Out-of-range percentages are clamped to 0 and 100 here, while text in their place voids the
    // window.
    EXPECT_DOUBLE_EQ(one(windowJson(-5, 1780000000))->sevenDay->usedPct, 0);
    EXPECT_DOUBLE_EQ(one(windowJson(130, 1780000000))->sevenDay->usedPct, 100);
    EXPECT_FALSE(one(windowJson(130, 1780000000))->planType) << "planType must be text";
    EXPECT_FALSE(one(windowJson("5", 1780000000)));
    EXPECT_FALSE(one(QJsonObject{{"usedPercent", 5}}));
    EXPECT_FALSE(one(windowJson(5, "1780000000")));
    EXPECT_FALSE(one(windowJson(5, 1e300))) << "no date that far";
    // Credits alone make no reading.
    EXPECT_FALSE(one(windowJson(5, QJsonValue::Null), QJsonObject{{"availableCount", 3}}));
    EXPECT_FALSE(CodexPlanGauge::parse(QJsonObject{{"rateLimits", QJsonArray{}}}, time));
    EXPECT_FALSE(CodexPlanGauge::parse(QJsonObject{}, time));

    const auto counted = one(windowJson(5, 1780000000), QJsonObject{{"availableCount", 3}});
    EXPECT_EQ(counted->resetCredits, 3);
    EXPECT_FALSE(counted->resetCreditExpiresAt);

    // The expiry is the earliest one among credits marked available: 1785000000.5 beats
    // 1790000000, and the still earlier 1700000000 belongs to a used one. Entries without a date
    // or of another type are passed over.
    const auto listed = one(windowJson(5, 1780000000),
                            QJsonObject{{"availableCount", 1},
                                        {"credits", QJsonArray{
                                                        QJsonObject{{"status", "used"}, {"expiresAt", 1700000000}},
                                                        QJsonObject{{"status", "available"}, {"expiresAt", 1790000000}},
                                                        QJsonObject{{"status", "available"}},
                                                        "junk",
                                                        QJsonObject{{"status", "available"}, {"expiresAt", 1785000000.5}},
                                                    }}});
    EXPECT_EQ(listed->resetCredits, 1) << "taken as sent";
    EXPECT_EQ(listed->resetCreditExpiresAt->toMSecsSinceEpoch(), 1785000000500);

    const auto notObject = one(windowJson(5, 1780000000), QJsonArray{});
    // Unusable credits cost just the credit fields; the reading with its window remains.
    EXPECT_FALSE(notObject->resetCredits);
    EXPECT_FALSE(one(windowJson(5, 1780000000), QJsonObject{{"availableCount", 2.5}})->resetCredits);
}

TEST(CodexPlanGauge, LabelAndColour)
{
    VirtualTime time(kNow);
    const QDateTime later = kNow.addSecs(3600);
    auto usage = [&](double pct) {
        CodexPlanUsage u;
        u.fiveHour = PlanWindow{pct, later};
        u.updatedAt = kNow;
        return std::optional<CodexPlanUsage>(u);
    };
    // The label rounds to whole percent with halves going up, so 49.5 shows 50 and 49.4 shows 49.
    EXPECT_EQ(CodexPlanGauge::pillLabel(usage(49.5), time), "Codex 50%");
    EXPECT_EQ(CodexPlanGauge::pillLabel(usage(49.4), time), "Codex 49%");
    EXPECT_EQ(CodexPlanGauge::pillLabel(usage(0), time), "Codex 0%");
    EXPECT_EQ(CodexPlanGauge::pillLabel(std::nullopt, time), QString::fromUtf8("Codex \u2014"));
    CodexPlanUsage empty;
    empty.updatedAt = kNow;
    EXPECT_EQ(CodexPlanGauge::pillLabel(empty, time), QString::fromUtf8("Codex \u2014"));

    // The colour is chosen from the unrounded value: 49.5 is labelled "50%" but still lies below
    // the band that starts at 50.
    EXPECT_EQ(CodexPlanGauge::color(usage(49.5), time), "#22C55E");
    EXPECT_EQ(CodexPlanGauge::color(usage(85), time), "#F4505E");
    EXPECT_EQ(CodexPlanGauge::color(std::nullopt, time), "#6B7079");
    // A window whose reset has passed counts as 0.
    time.advance(3600 * 1000);
    // The clock now stands exactly at the reset time, which already counts as passed.
    EXPECT_EQ(CodexPlanGauge::pillLabel(usage(85), time), "Codex 0%");
}

} // namespace
