/*
 * Exercises RecapStore, which turns session events into turns and decisions, keeps them in memory
 * and in a JSON file, and sums up a week. A Rig gives the store a temporary folder, settings in
 * memory and a clock the test moves by hand, so lengths and limits can be checked to the second. A
 * prompt opens a draft, a stop closes it into a turn, and a recorded turn or decision is saved to
 * the file, which the tests read back. The summary tests hold a LocalZone while they work with
 * local times, and tests that need reduced file rights or a size limit run the store in a forked
 * child that reports by exit code.
 */
#include "tasks/recap_store.h"

#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"

#include "local_zone.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <ctime>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A date and time in the process's local zone, so the instant it stands for depends on the TZ in
// force.
QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

// The surroundings of a store. Each make() builds a new one over the same folder, settings and
// clock, much as a restart of the program would. The stores hold pointers to members of the Rig,
// so it has to outlive them.
struct Rig
{
    QTemporaryDir dir;
    MemorySettingsStore settings;
    VirtualTime time{QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone::utc())};
    // The temporary folder starts without the Brimlet subfolder; write() or a first save creates
    // it.
    QString path() const { return dir.filePath(QStringLiteral("Brimlet/recap.json")); }
    std::unique_ptr<RecapStore> make()
    {
        RecapStore::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.path = path();
        return std::make_unique<RecapStore>(deps);
    }
    // Puts a file in place for a store made afterwards. A failed ASSERT in here returns from
    // write() only: the test is marked as failed but goes on.
    void write(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // A file that is missing or cannot be opened gives empty bytes, which decode() refuses.
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Lists plain files only, so a folder that was set aside needs a listing of its own.
    QStringList asideFiles() const
    {
        return QDir(QFileInfo(path()).absolutePath()).entryList({QStringLiteral("recap.corrupt-*")}, QDir::Files);
    }
};

// Runs work in a child without the powers that let root read and move
// anything (as an ordinary user is), and gives its exit code.
int withoutFilePowers(const std::function<int()> &work)
{
    // The powers are dropped in a child so that the test process keeps its own. Failed
    // expectations in the child would not reach the parent's results, which is why work answers
    // with a number.
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    // The child leaves through _exit on each path. No destructors run that way, so its copy of a
    // Rig does not delete the folder the parent still uses.
    if (child == 0) {
        // Version 3 of this interface spreads the capability bits over two structs of 32 bits
        // each, hence the array. The 0 means the calling thread.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] {};
        if (::syscall(SYS_capget, &header, data) != 0)
            ::_exit(90);
        // The quotient by 32 picks the struct and the remainder the bit. These three are numbers
        // 1, 2 and 3, so they all fall in data[0]. Clearing the effective set is enough, as that
        // is the one the kernel checks.
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            data[cap / 32].effective &= ~(1u << (cap % 32));
        if (::syscall(SYS_capset, &header, data) != 0)
            ::_exit(91);
        ::_exit(work());
    }
    int status = 0;
    // -2 means the child was not reaped or did not exit normally, and -1 above that there was no
    // child. Exit codes run from 0 to 255, so neither can be taken for one.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -2;
    return WEXITSTATUS(status);
}

// Times count seconds from the start of 2001. This turn lasts 3600 seconds and begins at 10:00 UTC
// on 4 March 2026, where the Rig's clock starts, so it is too recent to be pruned.
const QByteArray kOneTurn =
    R"({"turns":[{"pillId":"agent_codex","project":"pebblo","start":794311200,"end":794314800,"filesChanged":2,)"
    R"("linesAdded":10,"linesRemoved":3,"commandsRun":1,"questions":0}],"decisions":[],"schemaVersion":1})";

} // namespace

// ---- Intake ------------------------------------------------------------------------------

TEST(RecapIntake, EventsMakeTurnsAsTheRulesSay)
{
    enum Op { prompt, tool, diff, answer, stop, end, decide, wait };
    struct Step
    {
        Op op;
        QString session;
        QString arg;
        // For a diff, a is the lines added and b the lines removed; a wait uses a alone, in
        // seconds.
        qint64 a = 0, b = 0;
    };
    struct Case
    {
        const char *name;
        QList<Step> steps;
        int turns;
        qint64 files, added, removed, commands, questions;
        int decisions;
        qint64 seconds; // length of the first turn
    };
    const QString s = QStringLiteral("s1");
    // In the second case Bash, Execute and mcp__ide__executeCode count as commands, while Read and
    // lower-case bash do not, so the case of the name matters. In the third, two different files
    // give 5 + 2 + 1 = 8 lines added and 1 + 2 + 0 = 3 removed.
    const QList<Case> cases = {
        {"tool before any prompt opens nothing", {{tool, s, "Bash"}, {stop, s}}, 0, 0, 0, 0, 0, 0, 0, 0},
        {"prompt, commands, stop",
         {{prompt, s}, {tool, s, "Bash"}, {tool, s, "Execute"}, {tool, s, "mcp__ide__executeCode"}, {tool, s, "bash"},
          {tool, s, "Read"}, {wait, s, {}, 60}, {stop, s}},
         1, 0, 0, 0, 3, 0, 0, 60},
        {"same file twice counts once, lines summed",
         {{prompt, s}, {diff, s, "a.cpp", 5, 1}, {diff, s, "a.cpp", 2, 2}, {diff, s, "b.cpp", 1, 0}, {stop, s}},
         1, 2, 8, 3, 0, 0, 0, 0},
        {"two prompts before a stop make one turn from the first",
         {{prompt, s}, {wait, s, {}, 30}, {prompt, s}, {wait, s, {}, 30}, {stop, s}}, 1, 0, 0, 0, 0, 0, 0, 60},
        {"answers count", {{prompt, s}, {answer, s}, {answer, s}, {stop, s}}, 1, 0, 0, 0, 0, 2, 0, 0},
        {"session end drops the open turn", {{prompt, s}, {tool, s, "Bash"}, {end, s}, {stop, s}}, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a decision without a turn is recorded", {{decide, {}, "allow"}}, 0, 0, 0, 0, 0, 0, 1, 0},
        {"a stop long after the last event ends at the stop",
         {{prompt, s}, {wait, s, {}, 3 * 3600}, {stop, s}}, 1, 0, 0, 0, 0, 0, 0, 3 * 3600},
        {"events of another session do not feed this one",
         {{prompt, s}, {tool, QStringLiteral("s2"), "Bash"}, {stop, s}}, 1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        auto store = rig.make();
        for (const Step &st : c.steps) {
            switch (st.op) {
            case prompt: store->userPromptSubmit(st.session, QStringLiteral("agent_codex"), QStringLiteral("pebblo")); break;
            case tool: store->preToolUse(st.session, st.arg); break;
            case diff: store->recordFileDiff(st.session, st.arg, st.a, st.b); break;
            case answer: store->recordQuestionAnswered(st.session); break;
            case stop: store->stop(st.session); break;
            case end: store->sessionEnd(st.session); break;
            case decide: store->recordDecision(QStringLiteral("agent_codex"), st.arg); break;
            // Steps give seconds, and the clock takes milliseconds.
            case wait: rig.time.advance(st.a * 1000); break;
            }
        }
        const RecapData &d = store->data();
        // Has to stop the test on a mismatch, because first() below needs a list that is not
        // empty.
        ASSERT_EQ(d.turns.size(), c.turns);
        EXPECT_EQ(d.decisions.size(), c.decisions);
        if (c.turns > 0) {
            const RecapTurn &t = d.turns.first();
            EXPECT_EQ(t.filesChanged, c.files);
            EXPECT_EQ(t.linesAdded, c.added);
            EXPECT_EQ(t.linesRemoved, c.removed);
            EXPECT_EQ(t.commandsRun, c.commands);
            EXPECT_EQ(t.questions, c.questions);
            EXPECT_EQ(t.start.secsTo(t.end), c.seconds);
            EXPECT_EQ(t.pillId, QStringLiteral("agent_codex"));
            EXPECT_EQ(t.project, QStringLiteral("pebblo"));
        }
        // The file is written exactly when something was recorded.
        EXPECT_EQ(QFileInfo::exists(rig.path()), c.turns + c.decisions > 0);
        if (c.turns + c.decisions > 0) {
            const auto onDisk = RecapStore::decode(rig.read());
            ASSERT_TRUE(onDisk);
            EXPECT_EQ(onDisk->turns.size(), c.turns);
        }
    }
}

TEST(RecapIntake, AStaleDraftClosesAtItsLastEvent)
{
    Rig rig;
    auto store = rig.make();
    store->userPromptSubmit("crashed", "agent_gemini", "a");
    rig.time.advance(10 * 1000);
    store->preToolUse("crashed", "Bash");
    const QDateTime lastEvent = rig.time.now();
    rig.time.advance(7200 * 1000); // exactly the limit: still open
    // One session's prompt must not close the other's draft while that is within the limit, and
    // drafts alone write no file.
    store->userPromptSubmit("other", "agent_codex", "b");
    EXPECT_EQ(store->data().turns.size(), 0);
    EXPECT_FALSE(QFileInfo::exists(rig.path()));
    rig.time.advance(1000);
    // A prompt of the same session first closes the old turn, then opens anew.
    store->userPromptSubmit("crashed", "agent_gemini", "a");
    ASSERT_EQ(store->data().turns.size(), 1);
    // The turn ends at its last event, not when the store notices that it is stale, so it lasts 10
    // seconds and not two hours.
    EXPECT_EQ(store->data().turns[0].end, lastEvent);
    EXPECT_EQ(store->data().turns[0].commandsRun, 1);
    EXPECT_EQ(store->drafts().count("crashed"), 1u);
    // The prompt that closed the old turn also opened a new draft under the same session name,
    // starting now.
    EXPECT_EQ(store->drafts().at("crashed").start, rig.time.now());
    // The sweep wrote the file.
    EXPECT_EQ(RecapStore::decode(rig.read())->turns.size(), 1);
}

TEST(RecapIntake, SwitchedOffRecordsNothingButSessionEndStillDrops)
{
    Rig rig;
    auto store = rig.make();
    store->userPromptSubmit("s", "agent_codex", "p");
    // The draft opened before the switch stays but is frozen: the tool call does not feed it and
    // the stop does not close it.
    rig.settings.setBool("recapEnabled", false);
    store->preToolUse("s", "Bash");
    store->stop("s");
    store->recordDecision("agent_codex", "allow");
    store->userPromptSubmit("t", "agent_codex", "p");
    EXPECT_TRUE(store->data().turns.isEmpty());
    EXPECT_TRUE(store->data().decisions.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(rig.path()));
    ASSERT_EQ(store->drafts().count("s"), 1u);
    EXPECT_EQ(store->drafts().at("s").commandsRun, 0);
    store->sessionEnd("s");
    // Empty also means that the prompt of session t, sent while recording was off, opened no
    // draft.
    EXPECT_TRUE(store->drafts().empty());
    // A setting that is not a boolean counts as on.
    rig.settings.setInt("recapEnabled", 0);
    EXPECT_TRUE(store->isEnabled());
}

TEST(RecapPrune, TwelveCalendarWeeksAcrossADaylightSavingChange)
{
    // Has to come before the cases, whose local times take their meaning from this zone.
    LocalZone zone("Europe/Madrid");
    struct Case
    {
        const char *name;
        QDateTime now;
        QDateTime kept;    // exactly at the cutoff
        QDateTime dropped; // one second older
    };
    // 12 weeks before 10:00 local is 10:00 local, whatever the offset was.
    const QList<Case> cases = {
        {"summer now, winter then", local(2026, 6, 10, 10), local(2026, 3, 18, 10), local(2026, 3, 18, 9, 59, 59)},
        {"winter now, summer then", local(2026, 12, 2, 10), local(2026, 9, 9, 10), local(2026, 9, 9, 9, 59, 59)},
    };
    // Subtracting 84 × 24 hours would be an hour out in both cases. From 10 June at 10:00 summer
    // time it gives 18 March at 09:00 winter time, and the record of 09:59:59 would wrongly stay.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.time.setNow(c.now);
        RecapData data;
        data.turns.append(RecapTurn{"agent_codex", "p", c.kept, c.kept.addSecs(60), 0, 0, 0, 0, 0});
        // This turn ends now but started too early, so it is dropped only if the start decides.
        data.turns.append(RecapTurn{"agent_codex", "p", c.dropped, c.now, 0, 0, 0, 0, 0});
        data.decisions.append(RecapDecision{"agent_codex", c.kept, "allow"});
        data.decisions.append(RecapDecision{"agent_codex", c.dropped, "deny"});
        rig.write(RecapStore::encode(data));
        auto store = rig.make();
        // Load prunes memory only: the file keeps the old records.
        ASSERT_EQ(store->data().turns.size(), 1);
        EXPECT_EQ(store->data().turns[0].start, c.kept);
        ASSERT_EQ(store->data().decisions.size(), 1);
        EXPECT_EQ(store->data().decisions[0].decision, QStringLiteral("allow"));
        EXPECT_EQ(RecapStore::decode(rig.read())->turns.size(), 2);
        // A save writes the whole of memory, so the next record carries the pruning into the file.
        store->recordDecision("agent_codex", "always");
        EXPECT_EQ(RecapStore::decode(rig.read())->turns.size(), 1);
    }
}

// ---- Weekly summary ------------------------------------------------------------------------

TEST(WeeklySummary, TotalsOfOneWeek)
{
    LocalZone zone("UTC");
    Rig rig;
    // The week has only just changed, and the summary is about the one that ended five minutes
    // ago.
    rig.time.setNow(local(2026, 3, 9, 0, 5)); // Monday 00:05
    RecapData data;
    // Each turn adds 2 lines, removes 1 and has one command and one question, so the five turns
    // that count give 10 lines added, 5 commands and 5 questions.
    auto turn = [](const char *pill, const char *project, QDateTime start, qint64 seconds, qint64 files = 0) {
        return RecapTurn{pill, project, start, start.addSecs(seconds), files, 2, 1, 1, 1};
    };
    data.turns = {
        turn("agent_codex", "pebblo", local(2026, 3, 3, 10), 3600, 1),        // Tue 10:00-11:00
        turn("agent_codex", "pebblo", local(2026, 3, 3, 10, 30), 3600, 2),    // overlaps: 10:00-11:30
        turn("agent_gemini", "", local(2026, 3, 3, 12), 3599),                // 59m59s
        turn("agent_unknown", "site", local(2026, 3, 8, 23, 50), 1800),       // Sunday night into Monday
        turn("agent_codex", "pebblo", local(2026, 3, 2, 9), 0),               // zero length, Monday
        turn("agent_codex", "later", local(2026, 3, 9, 0, 1), 60),            // this week: not counted
        turn("agent_codex", "earlier", local(2026, 3, 1, 23, 59), 60),        // week before: not counted
    };
    // "always" counts as allowed, so 3 + 1 = 4, and "deny" gives 2. "ask" counts on neither side.
    for (const char *word : {"allow", "allow", "allow", "always", "deny", "deny", "ask"})
        data.decisions.append(RecapDecision{"agent_codex", local(2026, 3, 4, 12), word});
    // Dated in the week that has just begun, so the denied count must stay at 2.
    data.decisions.append(RecapDecision{"agent_codex", local(2026, 3, 9, 0, 1), "deny"});
    rig.write(RecapStore::encode(data));
    auto store = rig.make();
    const auto s = store->weeklySummary();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->weekStart, local(2026, 3, 2));
    EXPECT_EQ(s->weekEnd, local(2026, 3, 8, 23, 59, 59));
    // Seven turns less the two that start outside the week. Overlapping turns still count one by
    // one here, although their time is merged below.
    EXPECT_EQ(s->sessionCount, 5);
    // 90 + 59:59 + 30 minutes, the zero-length turn adds nothing.
    EXPECT_EQ(s->totalMinutes, (5400 + 3599 + 1800) / 60);
    // Taken from single turns: the merged stretch from 10:00 to 11:30 would give 90.
    EXPECT_EQ(s->longestSessionMinutes, 60);
    EXPECT_EQ(s->filesChanged, 3);
    EXPECT_EQ(s->linesAdded, 10);
    EXPECT_EQ(s->commandsRun, 5);
    EXPECT_EQ(s->questionsAnswered, 5);
    EXPECT_EQ(s->permissionsAllowed, 4);
    EXPECT_EQ(s->permissionsDenied, 2);
    EXPECT_EQ(s->topAgent, QStringLiteral("Codex"));
    EXPECT_EQ(s->topProject, QStringLiteral("pebblo"));
    EXPECT_EQ(s->busiestDay, QStringLiteral("Tuesday"));
}

TEST(WeeklySummary, EdgeCases)
{
    LocalZone zone("UTC");
    // Two turns that meet at 11:00 must neither lose nor double any time: two hours are 7200
    // seconds.
    EXPECT_EQ(RecapStore::mergedTotalSeconds({RecapTurn{"a", "", local(2026, 3, 3, 10), local(2026, 3, 3, 11)},
                                              RecapTurn{"a", "", local(2026, 3, 3, 11), local(2026, 3, 3, 12)}}),
              7200);
    Rig rig;
    rig.time.setNow(local(2026, 3, 10, 12));
    RecapData data;
    data.turns = {RecapTurn{"agent_nobody", "", local(2026, 3, 4, 10), local(2026, 3, 4, 10, 1)}};
    rig.write(RecapStore::encode(data));
    auto store = rig.make();
    auto s = store->weeklySummary();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->topAgent, QStringLiteral("agent_nobody")); // not in the catalogue
    // An empty project name is no project, so the field has no value at all.
    EXPECT_FALSE(s->topProject);
    EXPECT_EQ(s->busiestDay, QStringLiteral("Wednesday"));
    // The agent is named, not the pill that shows it: Claude Code's turns come
    // from the pill the catalogue calls "VS Code".
    for (const auto &[pill, name] : {std::pair{"integration_claude", "Claude Code"}, std::pair{"agent_gemini", "Gemini CLI"}}) {
        RecapData one;
        one.turns = {RecapTurn{pill, "", local(2026, 3, 4, 10), local(2026, 3, 4, 10, 1)}};
        // The file is read when a store is built, so each agent needs a new write followed by a
        // new store.
        rig.write(RecapStore::encode(one));
        EXPECT_EQ(rig.make()->weeklySummary()->topAgent, QString::fromLatin1(name)) << pill;
    }
    rig.write(RecapStore::encode(data));
    // Decisions alone make no summary; nor does an empty week.
    store->recordDecision("agent_codex", "allow");
    // The argument is the first day of the week wanted. The week of 9 March holds only the
    // decision just recorded on the 10th, and the week of 23 February holds nothing.
    EXPECT_FALSE(store->weeklySummary(local(2026, 3, 9)));
    EXPECT_FALSE(store->weeklySummary(local(2026, 2, 23)));
    // The demo's sample wins whatever the history.
    WeeklySummary demo;
    demo.sessionCount = 42;
    store->demoSummaryOverride = demo;
    // There is no history from 2020, so the 42 can come only from the override.
    EXPECT_EQ(store->weeklySummary(local(2020, 1, 1))->sessionCount, 42);
}

TEST(WeeklySummary, WeekBoundariesAcrossTimeZonesAndDaylightSaving)
{
    struct Case
    {
        const char *zone;
        QDate nowDay;
        QTime nowTime;
        QDate monday; // the reported week's first day
        // A week has 7 × 24 = 168 hours, one less when the clocks go forward in it and one more
        // when they go back.
        qint64 hours; // its length
    };
    const QList<Case> cases = {
        // Europe moves to summer time on 29 March 2026: a week of 167 hours.
        {"Europe/Madrid", QDate(2026, 3, 30), QTime(0, 5), QDate(2026, 3, 23), 167},
        // Back to winter time on 25 October 2026: 169 hours.
        {"Europe/Madrid", QDate(2026, 10, 26), QTime(9, 0), QDate(2026, 10, 19), 169},
        // Asked on a Sunday: the week before the current one (with 8 March's change).
        {"America/New_York", QDate(2026, 3, 15), QTime(23, 59), QDate(2026, 3, 2), 167},
        {"America/New_York", QDate(2026, 3, 16), QTime(0, 0), QDate(2026, 3, 9), 168},
        {"Pacific/Auckland", QDate(2026, 4, 6), QTime(8, 0), QDate(2026, 3, 30), 169},
        {"Asia/Kolkata", QDate(2026, 1, 5), QTime(0, 0), QDate(2025, 12, 29), 168},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.nowDay.toString(Qt::ISODate).toStdString());
        // Made inside the loop so that the old zone is back before the next case sets its own, and
        // before any local time below is built.
        LocalZone zone(c.zone);
        Rig rig;
        rig.time.setNow(QDateTime(c.nowDay, c.nowTime));
        const QDateTime start(c.monday, QTime(0, 0));
        // addDays() keeps the local time of day, so this is Sunday 23:59 however many hours the
        // week has.
        const QDateTime lastMinute = start.addDays(7).addSecs(-60);
        RecapData data;
        // Four turns at the edges: the first and the last minute of the week belong to it, while
        // the second before it and the next Monday at 00:00 do not. The second turn runs for 120
        // seconds, past midnight.
        data.turns = {RecapTurn{"agent_codex", "", start, start.addSecs(60)},
                      RecapTurn{"agent_codex", "", lastMinute, lastMinute.addSecs(120)},
                      RecapTurn{"agent_codex", "", start.addSecs(-1), start},
                      RecapTurn{"agent_codex", "", start.addDays(7), start.addDays(7).addSecs(60)}};
        rig.write(RecapStore::encode(data));
        auto store = rig.make();
        const auto s = store->weeklySummary();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->weekStart, start);
        EXPECT_EQ(s->weekStart.toLocalTime().time(), QTime(0, 0));
        EXPECT_EQ(s->weekStart.toLocalTime().date().dayOfWeek(), Qt::Monday);
        // weekEnd is the last second inside the week, hence the + 1. For 167 hours the sum is
        // 601200 seconds.
        EXPECT_EQ(s->weekStart.secsTo(s->weekEnd) + 1, c.hours * 3600);
        EXPECT_EQ(s->weekEnd.toLocalTime().time(), QTime(23, 59, 59));
        // A turn belongs to the week it starts in, also across the night.
        EXPECT_EQ(s->sessionCount, 2);
        // 60 + 120 seconds: the minute after midnight is not cut off.
        EXPECT_EQ(s->totalMinutes, 3);
    }
}

// ---- The file -------------------------------------------------------------------------------

TEST(RecapFile, FormatIsCompactOrderedAndCountedFrom2001)
{
    RecapData data;
    // 978307200 is the start of 2001 in Unix time, the zero of the file's clock. The extra 500
    // milliseconds must come out as 100.5, and a moment ten seconds before that zero as -10.
    data.turns = {RecapTurn{"agent_codex", "pé\"b", QDateTime::fromSecsSinceEpoch(978307200 + 100, QTimeZone::utc()).addMSecs(500),
                            QDateTime::fromSecsSinceEpoch(978307200 + 160, QTimeZone::utc()), 1, 2, 3, 4, 5}};
    data.decisions = {RecapDecision{"integration_claude", QDateTime::fromSecsSinceEpoch(978307200 - 10, QTimeZone::utc()), "deny"}};
    data.schemaVersion = 2;
    const QByteArray bytes = RecapStore::encode(data);
    // Comparing whole bytes pins the order of the members and the lack of spaces. The é stays as
    // UTF-8, and only the quotation mark is escaped.
    EXPECT_EQ(bytes, QByteArray(R"({"turns":[{"pillId":"agent_codex","project":"pé\"b","start":100.5,"end":160,)"
                                R"("filesChanged":1,"linesAdded":2,"linesRemoved":3,"commandsRun":4,"questions":5}],)"
                                R"("decisions":[{"pillId":"integration_claude","date":-10,"decision":"deny"}],"schemaVersion":2})"));
    const auto back = RecapStore::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->schemaVersion, 2);
    EXPECT_EQ(back->turns[0].start, data.turns[0].start);
    EXPECT_EQ(back->turns[0].project, data.turns[0].project);
    EXPECT_EQ(back->decisions[0].date, data.decisions[0].date);
}

TEST(RecapFile, WhatDoesNotDecode)
{
    // Each entry has one thing wrong, and that is enough to refuse the whole file: no partial
    // result comes back. 1e19 is above the signed 64-bit limit of about 9.2 × 10^18.
    const QList<std::pair<const char *, QByteArray>> bad = {
        {"empty", ""},
        {"not JSON", "{turns"},
        {"no schemaVersion", R"({"turns":[],"decisions":[]})"},
        {"turns not an array", R"({"turns":{},"decisions":[],"schemaVersion":1})"},
        {"a turn lacks questions", R"({"turns":[{"pillId":"a","project":"","start":1,"end":2,"filesChanged":0,"linesAdded":0,"linesRemoved":0,"commandsRun":0}],"decisions":[],"schemaVersion":1})"},
        {"an integer with a fraction", R"({"turns":[],"decisions":[],"schemaVersion":1.5})"},
        {"an integer too large", R"({"turns":[],"decisions":[],"schemaVersion":1e19})"},
        {"a decision's word a number", R"({"turns":[],"decisions":[{"pillId":"a","date":1,"decision":1}],"schemaVersion":1})"},
        {"a top level array", "[]"},
    };
    for (const auto &[name, bytes] : bad) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(RecapStore::decode(bytes));
    }
    // Unknown members are ignored, in any order.
    EXPECT_TRUE(RecapStore::decode(R"({"schemaVersion":7,"future":1,"decisions":[],"turns":[]})"));
}

TEST(RecapFile, FirstSaveMakesAPrivateFolderAndFile)
{
    Rig rig;
    auto store = rig.make();
    EXPECT_TRUE(store->data().turns.isEmpty());
    // Building a store and reading from it leaves the disk untouched; the folder comes with the
    // first save.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(rig.path()).absolutePath()));
    store->recordDecision("agent_codex", "allow");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(rig.path()).absolutePath()).constData(), &st), 0);
    // The mask keeps the permission bits and drops the file type. Only the owner may enter the
    // folder or read and write the file.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(rig.path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(store->lastSaveSucceeded());
}

TEST(RecapFile, ExtraMembersDropAndTheVersionStays)
{
    Rig rig;
    rig.write(R"({"turns":[],"decisions":[],"schemaVersion":2,"extra":true})");
    auto store = rig.make();
    EXPECT_EQ(store->data().schemaVersion, 2);
    // The save rebuilds the file from RecapData, so a member without a place there disappears,
    // while the version that was read is written back unchanged.
    store->recordDecision("agent_codex", "allow");
    EXPECT_FALSE(rig.read().contains("extra"));
    EXPECT_TRUE(rig.read().endsWith(R"("schemaVersion":2})"));
}

TEST(RecapFile, CorruptOrUnreadableFilesAreSetAsideUnderNamesOfTheirOwn)
{
    Rig rig;
    // The clock stands still from here on, so all three names get the same time stamp and have to
    // be told apart by a suffix.
    rig.time.setNow(local(2026, 3, 4, 9, 8, 7));
    // Two corrupt files within the same second, then one that is no file.
    rig.write("{ not json");
    auto first = rig.make();
    EXPECT_TRUE(first->data().turns.isEmpty());
    // Proper JSON this time, but without schemaVersion, so it does not decode either.
    rig.write(R"({"turns":[],"decisions":[]})");
    auto second = rig.make();
    // A folder at the file's own path cannot be read as a file. It is moved aside like the others,
    // which is why folders are listed as well.
    ASSERT_TRUE(QDir().mkpath(rig.path()));
    auto third = rig.make();
    const QStringList aside = rig.asideFiles() + QDir(QFileInfo(rig.path()).absolutePath())
                                                     .entryList({QStringLiteral("recap.corrupt-*")}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 3) << aside.join(' ').toStdString();
    EXPECT_TRUE(aside.contains(QStringLiteral("recap.corrupt-20260304-090807")));
    EXPECT_TRUE(aside.contains(QStringLiteral("recap.corrupt-20260304-090807-2")));
    EXPECT_TRUE(aside.contains(QStringLiteral("recap.corrupt-20260304-090807-3")));
    EXPECT_EQ(third->setAsidePath(), QFileInfo(rig.path()).absolutePath() + "/recap.corrupt-20260304-090807-3");
    // Each set-aside file still holds what it held; the next save writes anew.
    QFile one(QFileInfo(rig.path()).absolutePath() + "/recap.corrupt-20260304-090807");
    ASSERT_TRUE(one.open(QIODevice::ReadOnly));
    EXPECT_EQ(one.readAll(), QByteArray("{ not json"));
    // Setting aside is a move, so the path stays free until the next save.
    EXPECT_FALSE(QFileInfo::exists(rig.path()));
    third->recordDecision("agent_codex", "deny");
    EXPECT_EQ(RecapStore::decode(rig.read())->decisions.size(), 1);
}

TEST(RecapFile, AFileWithoutReadPermissionIsSetAsideNotReplaced)
{
    Rig rig;
    rig.write(kOneTurn);
    // Mode 0 does not stop root from reading, hence the child without those powers below.
    ASSERT_EQ(::chmod(QFile::encodeName(rig.path()).constData(), 0), 0);
    // The child answers 1 when the file was loaded or not set aside, 2 when the save after that
    // failed, and 0 when both steps went as they should.
    const int code = withoutFilePowers([&] {
        auto store = rig.make();
        if (!store->data().turns.isEmpty() || store->setAsidePath().isEmpty())
            return 1;
        store->recordDecision("agent_codex", "allow");
        return store->lastSaveSucceeded() ? 0 : 2;
    });
    ASSERT_EQ(code, 0);
    const QStringList aside = rig.asideFiles();
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(rig.path()).absolutePath() + '/' + aside[0]);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), kOneTurn);
    // The new file holds just the decision made in the child; the old turn lives on only in the
    // file set aside.
    EXPECT_EQ(RecapStore::decode(rig.read())->decisions.size(), 1);
}

TEST(RecapFile, AFileThatCannotBeMovedAsideIsNeverOverwritten)
{
    Rig rig;
    rig.write("garbage");
    const QByteArray folder = QFile::encodeName(QFileInfo(rig.path()).absolutePath());
    // With 0500 the folder can be listed and entered, but no entry can be made, renamed or
    // removed. The bad file can therefore be neither moved aside nor replaced.
    ASSERT_EQ(::chmod(folder.constData(), 0500), 0);
    const int code = withoutFilePowers([&] {
        auto store = rig.make();
        // canSave() has to be false while the old content is still in place. Recording goes on,
        // but in memory only.
        if (store->canSave())
            return 1;
        store->userPromptSubmit("s", "agent_codex", "p");
        store->stop("s");
        store->recordDecision("agent_codex", "allow");
        return store->data().turns.size() == 1 ? 0 : 2; // kept in memory
    });
    ::chmod(folder.constData(), 0700);
    // Checked after the folder has its write permission back, which the Rig needs to delete it at
    // the end.
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rig.read(), QByteArray("garbage"));
    EXPECT_TRUE(rig.asideFiles().isEmpty());
}

TEST(RecapFile, ClearHistoryDropsDraftsAndTheFile)
{
    Rig rig;
    auto store = rig.make();
    store->recordDecision("agent_codex", "allow");
    store->userPromptSubmit("s", "agent_codex", "p");
    store->clearHistory();
    EXPECT_TRUE(store->drafts().empty());
    EXPECT_FALSE(QFileInfo::exists(rig.path()));
    // The draft went with the history, so this stop has nothing to close and must not bring the
    // file back.
    store->stop("s");
    EXPECT_FALSE(QFileInfo::exists(rig.path()));
    store->recordDecision("agent_codex", "deny");
    EXPECT_EQ(RecapStore::decode(rig.read())->decisions.size(), 1);
}

TEST(RecapFile, AFullDiskLosesNothing)
{
    Rig rig;
    RecapData data;
    for (int i = 0; i < 20; ++i)
        data.decisions.append(RecapDecision{"agent_codex", rig.time.now().addSecs(-i), "allow"});
    rig.write(RecapStore::encode(data));
    const QByteArray before = rig.read();
    // The size limit and the ignored signal hold for a whole process, so they are set in a child
    // and end with it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The disk is "full" past the current file's size.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, writing past the limit makes the write fail; otherwise the signal
        // would end the child.
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. It can be raised again up to the hard one, which an
        // ordinary process could not restore once lowered.
        const rlim_t hard = limit.rlim_max;
        // Ten bytes short of the present file, so a file with one more decision cannot fit.
        limit.rlim_cur = rlim_t(before.size() - 10);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto store = rig.make();
        store->recordDecision("agent_codex", "deny");
        // The failed save has to be reported and must leave the old bytes exactly as they were.
        if (store->lastSaveSucceeded() || rig.read() != before)
            ::_exit(3);
        limit.rlim_cur = hard;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // With room again, this save writes all of memory, including the "deny" that did not reach
        // the disk: 20 + 2 = 22 decisions.
        store->recordDecision("agent_codex", "always");
        ::_exit(store->lastSaveSucceeded() ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const auto after = RecapStore::decode(rig.read());
    ASSERT_TRUE(after);
    ASSERT_EQ(after->decisions.size(), 22);
    EXPECT_EQ(after->decisions[20].decision, QStringLiteral("deny"));
    EXPECT_EQ(after->decisions[21].decision, QStringLiteral("always"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(QFileInfo(rig.path()).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("recap.json")});
}

TEST(RecapFile, ConcurrentWritersNeverLeaveATornFile)
{
    Rig rig;
    QList<pid_t> children;
    // Each child builds its own store over the same path. Neither sees what the other holds in
    // memory, and they meet only in the file.
    for (int w = 0; w < 2; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = rig.make();
            bool ok = true;
            for (int i = 0; i < 150; ++i) {
                store->recordDecision(QStringLiteral("writer%1").arg(w), QStringLiteral("allow"));
                ok = ok && store->lastSaveSucceeded();
            }
            ::_exit(ok ? 0 : 5);
        }
        children.append(child);
    }
    int reads = 0, torn = 0;
    int running = int(children.size());
    while (running > 0) {
        // Before the first save there is no file yet, which is not an error here.
        if (QFileInfo::exists(rig.path())) {
            const QByteArray bytes = rig.read();
            // A read can only race the rename, never see half a file.
            if (!bytes.isEmpty()) {
                ++reads;
                if (!RecapStore::decode(bytes))
                    ++torn;
            }
        }
        // With WNOHANG, waitpid() gives 0 for a child that is still running, so reading goes on
        // while at least one is at work.
        running = 0;
        for (pid_t c : children)
            running += ::waitpid(c, nullptr, WNOHANG) == 0 ? 1 : 0;
    }
    for (pid_t c : children) {
        int status = 0;
        ::waitpid(c, &status, 0);
    }
    // Without a single real read, a torn count of zero would prove nothing.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0);
    const auto last = RecapStore::decode(rig.read());
    ASSERT_TRUE(last);
    // Memory is the authority: the file ends with one writer's whole run
    // (after what that writer found in the file when it started).
    ASSERT_GE(last->decisions.size(), 150);
    const QString lastWriter = last->decisions.last().pillId;
    // Entries from both writers among the last 150 would mean that a save had mixed the two
    // histories.
    for (qsizetype i = last->decisions.size() - 150; i < last->decisions.size(); ++i)
        EXPECT_EQ(last->decisions[i].pillId, lastWriter);
    EXPECT_EQ(QDir(QFileInfo(rig.path()).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("recap.json")});
}
