// Session diffs, the pending question, plan usage, outfits and pill colours.

#include "app_state_fixture.h"

#include "model/pill_catalog.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

// Drives a complete AppState and checks what can be seen from outside: getters, signals, published
// lists, pending timers and the settings written. A test first fixes the stored settings and then
// builds the state, because the state loads them at its start; steps of time.advance() stand in
// for waiting. CodexTest holds back the fetch callbacks so that a test can answer them in an order
// of its choosing, and OutfitTest puts in a time zone and a seasonal rule of its own. Tests that
// call state.reset() and build again rely on the settings outliving the state.
class MoreTest : public AppStateTest
{
protected:
    // The migration marks have to be in the settings before make(), since a state built without
    // them runs the first-launch migrations and alters the active pills.
    AppState &settled()
    {
        markMigrated();
        return make();
    }

    static FileDiff diff(const QString &path)
    {
        return DiffEngine::fromEdit(QStringLiteral("a\nb\n"), QStringLiteral("a\nc\n"), path);
    }

    // An absent session and one with an empty list both give no ids here, so tests that care about
    // the difference ask sessionDiffs().contains() instead.
    QList<qint64> diffIds(const QString &key) const
    {
        QList<qint64> ids;
        for (const FileDiff &d : state->sessionDiffs().value(key))
            ids.append(d.id);
        return ids;
    }

    const AgentTask *task(const QString &id) const
    {
        for (const AgentTask &t : state->tasks()) {
            if (t.id == id)
                return &t;
        }
        return nullptr;
    }
};

// ---- Session diffs ---------------------------------------------------------

TEST_F(MoreTest, FiftyOneDiffsKeepTheFiftyNewest)
{
    AppState &s = settled();
    FileDiff d = diff("/src/x.cpp");
    d.id = 999; // the caller's id is ignored
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(s.appendSessionDiff(d, "s1"), i);
    // The 51st append, id 50, pushes out id 0 at the front. What stays is 1 to 50, oldest first.
    const QList<qint64> ids = diffIds("s1");
    ASSERT_EQ(ids.size(), 50);
    EXPECT_EQ(ids.first(), 1);
    EXPECT_EQ(ids.last(), 50);
    EXPECT_EQ(s.sessionDiffs().value("s1").first().path, "/src/x.cpp");
}

TEST_F(MoreTest, DiffIdsRunOnAcrossSessionsAndClears)
{
    AppState &s = settled();
    EXPECT_EQ(s.appendSessionDiff(diff("a"), "A"), 0);
    EXPECT_EQ(s.appendSessionDiff(diff("b"), "B"), 1);
    // Clearing drops the diffs but not the counter, which both sessions share: ids 0 and 1 are
    // spent, so the next is 2 and the id of a cleared diff does not come back.
    s.clearSessionDiffs("A");
    EXPECT_FALSE(s.sessionDiffs().contains("A"));
    EXPECT_EQ(s.appendSessionDiff(diff("a"), "A"), 2);
}

TEST_F(MoreTest, AnHourWithoutANewDiffClearsTheSession)
{
    AppState &s = settled();
    s.appendSessionDiff(diff("a"), "s1");
    // Counting from the first diff: the append at 59 minutes moves the expiry of s1 from minute 60
    // to 119, and the one at 89 minutes gives s2 its own expiry at 149.
    time.advance(59 * 60 * 1000);
    s.appendSessionDiff(diff("b"), "s1"); // restarts the hour
    time.advance(30 * 60 * 1000);
    s.appendSessionDiff(diff("c"), "s2");
    time.advance(29 * 60 * 1000);
    EXPECT_EQ(diffIds("s1").size(), 2);

    // Stops one millisecond short of minute 119, then steps onto it, which pins the expiry to
    // exactly one hour after the last append.
    time.advance(60 * 1000 - 1);
    EXPECT_TRUE(s.sessionDiffs().contains("s1"));
    time.advance(1);
    EXPECT_FALSE(s.sessionDiffs().contains("s1")); // no entry, not an empty list
    EXPECT_TRUE(s.sessionDiffs().contains("s2"));
    time.advance(60 * 60 * 1000);
    EXPECT_TRUE(s.sessionDiffs().isEmpty());
    EXPECT_EQ(time.pending(), 0u);
}

TEST_F(MoreTest, ClearingCancelsTheTimerAndAnUnknownKeyDoesNothing)
{
    AppState &s = settled();
    s.appendSessionDiff(diff("a"), "s1");
    EXPECT_EQ(time.pending(), 1u);
    s.clearSessionDiffs("s1");
    EXPECT_EQ(time.pending(), 0u);

    int announced = 0;
    QObject::connect(&s, &AppState::willChange, [&](const QByteArray &name) {
        if (name == "sessionDiffs")
            ++announced;
    });
    s.clearSessionDiffs("never");
    EXPECT_EQ(announced, 0);
}

TEST_F(MoreTest, PendingExpiriesDieWithTheState)
{
    settled().appendSessionDiff(diff("a"), "s1");
    // The end of the state has to cancel its expiry timer. If it stayed queued, the two-hour
    // advance would run it for an object that is gone.
    state.reset();
    EXPECT_EQ(time.pending(), 0u);
    time.advance(2 * 3600 * 1000);
}

// ---- Approval and question -------------------------------------------------

TEST_F(MoreTest, PendingQuestionSetsTheQuestionHeight)
{
    AppState &s = settled();
    const QJsonObject input{
        {"questions",
         QJsonArray{QJsonObject{{"question", "Which database should we use for the cache?"},
                                {"header", "Database"},
                                {"options", QJsonArray{QJsonObject{{"label", "Redis"}},
                                                       QJsonObject{{"label", "SQLite"}},
                                                       QJsonObject{{"label", "None"}}}}}}}};
    const auto question = AskQuestion::parse(input);
    ASSERT_TRUE(question);
    // Until the card has been measured, the height is the question's own estimate.
    // QuestionLayout::height is one shared optional, filled only while a question is pending.
    s.setPendingQuestion(question);
    ASSERT_TRUE(QuestionLayout::height);
    EXPECT_EQ(*QuestionLayout::height, question->estimatedIslandHeight());
    EXPECT_GE(*QuestionLayout::height, 160);
    // The card on screen measures what it needs; the island follows, in bounds.
    int resized = 0;
    QObject::connect(&s, &AppState::questionLayoutChanged, [&resized] { ++resized; });
    s.setMeasuredQuestionHeight(181);
    EXPECT_EQ(*QuestionLayout::height, 181);
    // 181.2 is too close to the 181 in force to count, while NaN and negative sizes are ignored
    // outright. Were -5 clamped as 90 is below, the height would become 160 and a second signal
    // would be sent.
    s.setMeasuredQuestionHeight(181.2);
    s.setMeasuredQuestionHeight(std::nan(""));
    s.setMeasuredQuestionHeight(-5);
    EXPECT_EQ(resized, 1);
    s.setMeasuredQuestionHeight(90);
    EXPECT_EQ(*QuestionLayout::height, 160);
    s.setMeasuredQuestionHeight(5000);
    EXPECT_EQ(*QuestionLayout::height, 560);
    s.setPendingQuestion(std::nullopt);
    EXPECT_FALSE(QuestionLayout::height);
    s.setMeasuredQuestionHeight(200); // no question: nothing to size
    EXPECT_FALSE(QuestionLayout::height);

    s.setPendingApproval(ApprovalInfo("s", "Bash", "ls", "{}", "integration_claude"));
    EXPECT_EQ(s.pendingApproval()->command, "ls");
}

// ---- Plan usage --------------------------------------------------------------

class CodexTest : public MoreTest
{
protected:
    void SetUp() override
    {
        // A fetch only stores its callback, so it stays in flight until the test calls it with a
        // reading or nullopt. It is installed here because the state is built later, in the test
        // body.
        codexFetcher = [this](std::function<void(std::optional<CodexPlanUsage>)> done) {
            pending.append(std::move(done));
        };
    }

    CodexPlanUsage reading(qint64 secondsFromNow, std::optional<qint64> credits = {})
    {
        CodexPlanUsage u;
        u.updatedAt = time.now().addSecs(secondsFromNow);
        u.resetCredits = credits;
        return u;
    }

    QList<std::function<void(std::optional<CodexPlanUsage>)>> pending;
};

TEST_F(CodexTest, WithNoReadingEveryCallFetches)
{
    AppState &s = settled();
    s.refreshCodexPlanUsage();
    // Freshness depends on a stored reading, not on a fetch in flight, so the second call starts
    // its own fetch too.
    s.refreshCodexPlanUsage();
    EXPECT_EQ(pending.size(), 2);
}

TEST_F(CodexTest, AReadingIsFreshForSixtySeconds)
{
    AppState &s = settled();
    s.refreshCodexPlanUsage();
    pending.takeFirst()(reading(0, 1));
    ASSERT_TRUE(s.codexPlanUsage());

    time.advance(59 * 1000);
    s.refreshCodexPlanUsage();
    EXPECT_TRUE(pending.isEmpty());
    time.advance(1000);
    s.refreshCodexPlanUsage();
    ASSERT_EQ(pending.size(), 1);

    pending.takeFirst()(std::nullopt); // a failed reading keeps the old one
    EXPECT_EQ(s.codexPlanUsage()->resetCredits, 1);
}

TEST_F(CodexTest, AReadingFromTheFutureCountsAsFresh)
{
    AppState &s = settled();
    // The age is measured from the stamp, which lies 3600 seconds ahead. It is negative at first,
    // 59 seconds at 3659 and 60 at 3660, where the fetch starts.
    s.setCodexPlanUsage(reading(3600));
    s.refreshCodexPlanUsage();
    time.advance((3600 + 59) * 1000);
    s.refreshCodexPlanUsage();
    EXPECT_TRUE(pending.isEmpty());
    time.advance(1000);
    s.refreshCodexPlanUsage();
    EXPECT_EQ(pending.size(), 1);
}

// Two overlapping fetches: the one started later wins, whichever ends last.
TEST_F(CodexTest, ALateReadingDoesNotReplaceANewerOne)
{
    AppState &s = settled();
    s.refreshCodexPlanUsage();
    time.advance(500);
    s.refreshCodexPlanUsage();
    ASSERT_EQ(pending.size(), 2);
    auto first = pending.takeFirst();
    auto second = pending.takeFirst();

    second(reading(0, 2));
    // This answer comes from the earlier start and carries the older stamp, so the 2 credits stay.
    first(reading(-1, 1)); // finishes late
    EXPECT_EQ(s.codexPlanUsage()->resetCredits, 2);

    // In order, both are taken.
    time.advance(120 * 1000);
    // The reading is 120 seconds old, so both calls fetch, and both start at the same instant. An
    // equal start must not count as older, or the 4 below would be dropped.
    s.refreshCodexPlanUsage();
    s.refreshCodexPlanUsage();
    ASSERT_EQ(pending.size(), 2);
    pending.takeFirst()(reading(0, 3));
    EXPECT_EQ(s.codexPlanUsage()->resetCredits, 3);
    pending.takeFirst()(reading(0, 4));
    EXPECT_EQ(s.codexPlanUsage()->resetCredits, 4);
}

// The reading of a fetch started by a state that is gone reaches nothing:
// not the state made in its place (often at the same address), which keeps
// its own fetches.
TEST_F(CodexTest, AReadingAfterTheStateIsGoneIsDropped)
{
    settled().refreshCodexPlanUsage();
    ASSERT_EQ(pending.size(), 1);
    auto orphan = pending.takeFirst();
    state.reset();
    AppState &again = make();
    int changes = 0;
    QObject::connect(&again, &AppState::codexPlanUsageChanged, [&] { ++changes; });
    again.refreshCodexPlanUsage();
    ASSERT_EQ(pending.size(), 1);

    // A late answer must leave no trace: no value, no signal, and no stored setting that a later
    // launch would read.
    orphan(reading(0, 7));
    EXPECT_FALSE(again.codexPlanUsage());
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(settings.writes.contains("codexPlanUsage"));

    pending.takeFirst()(reading(0, 8)); // its own fetch still lands
    ASSERT_TRUE(again.codexPlanUsage());
    EXPECT_EQ(again.codexPlanUsage()->resetCredits, 8);
}

// A change from a thread other than the state's own is refused (and
// logged), in the build users run as in a debug build.
TEST_F(MoreTest, AChangeOffTheMainThreadIsRefused)
{
    AppState &s = settled();
    const bool before = s.soundEnabled();
    int changes = 0;
    QObject::connect(&s, &AppState::soundEnabledChanged, [&] { ++changes; });
    std::thread([&] { s.setSoundEnabled(!before); }).join();
    EXPECT_EQ(s.soundEnabled(), before);
    EXPECT_EQ(changes, 0);
    // The same call on the state's own thread goes through, which shows that the value was a real
    // change and that the thread alone caused the refusal.
    s.setSoundEnabled(!before);
    EXPECT_EQ(s.soundEnabled(), !before);
    EXPECT_EQ(changes, 1);
}

TEST_F(MoreTest, ClaudePlanUsageIsKeptAcrossLaunchesAndNoneKeepsTheStoredOne)
{
    AppState &s = settled();
    PlanUsage usage{PlanWindow{12.5, time.now().addSecs(3600)},
                    PlanWindow{70, time.now().addDays(3)}, time.now()};
    s.setClaudePlanUsage(usage);
    // With the log emptied, what is found in it comes from the nullopt call, which must neither
    // overwrite nor remove the stored usage.
    settings.clearLog();
    s.setClaudePlanUsage(std::nullopt);
    EXPECT_FALSE(settings.writes.contains("claudePlanUsage"));
    EXPECT_FALSE(settings.removals.contains("claudePlanUsage"));

    state.reset();
    AppState &again = make();
    ASSERT_TRUE(again.claudePlanUsage());
    EXPECT_EQ(again.claudePlanUsage()->fiveHour->usedPct, 12.5);
    EXPECT_EQ(again.claudePlanUsage()->sevenDay->resetsAt, usage.sevenDay->resetsAt);
    EXPECT_EQ(again.claudePlanUsage()->updatedAt, usage.updatedAt);
}

TEST_F(MoreTest, PlanRelayStateFollowsTheCheck)
{
    relayInstalled = true;
    AppState &s = settled();
    EXPECT_TRUE(s.planRelayInstalled());
    relayInstalled = false;
    s.refreshPlanRelayState();
    EXPECT_FALSE(s.planRelayInstalled());
}

// ---- Outfits -------------------------------------------------------------------

class OutfitTest : public MoreTest
{
protected:
    void SetUp() override
    {
        // TZ belongs to the whole process, so the old value is copied before setenv replaces it; a
        // kept getenv pointer could be left dangling. tzset() makes the new zone take effect.
        m_oldTz = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
        setenv("TZ", "Europe/Madrid", 1);
        tzset();
        // Logs each day it is asked about, so a test can tell a cached outfit from one worked out
        // again. Only 2 March 2026 has a season.
        seasonal = [this](const QDate &date) {
            seasonalDays.append(date);
            return date == QDate(2026, 3, 2) ? *Outfit::fromRawValue("costume.wizard")
                                             : Outfit::none();
        };
    }
    void TearDown() override
    {
        if (m_oldTz)
            setenv("TZ", m_oldTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    static Outfit defaultCostumeOf(const QString &pill)
    {
        return AppState::costumeOutfit(NubboCostume::defaultFor(pill));
    }

    QList<QDate> seasonalDays;

private:
    std::optional<std::string> m_oldTz;
};

// The automatic outfit is worked out once per local day (Madrid is UTC+1).
TEST_F(OutfitTest, AutomaticOutfitAcrossALocalMidnight)
{
    time.setNow(QDateTime(QDate(2026, 3, 1), QTime(22, 30), Qt::UTC)); // 23:30 local
    AppState &s = settled();
    EXPECT_EQ(s.resolvedOutfit(), defaultCostumeOf("integration_claude"));

    // Same day: served from the cache, even with another main pill.
    s.setMainPillId("agent_codex");
    // Now 23:50 local. The main pill is Codex by this point, yet the costume worked out for Claude
    // at 23:30 holds for the rest of the day, and the season is asked for just once.
    time.advance(20 * 60 * 1000);
    EXPECT_EQ(s.resolvedOutfit(), defaultCostumeOf("integration_claude"));
    EXPECT_EQ(seasonalDays, QList<QDate>{QDate(2026, 3, 1)});

    // 00:30 local on 2 March, still 1 March in UTC.
    time.advance(40 * 60 * 1000);
    EXPECT_EQ(time.now().toUTC().date(), QDate(2026, 3, 1));
    EXPECT_EQ(s.resolvedOutfit().rawValue(), "costume.wizard");
    EXPECT_EQ(seasonalDays, QList<QDate>({QDate(2026, 3, 1), QDate(2026, 3, 2)}));

    // The next day has no season: the main pill's costume, now Codex's.
    time.advance(24 * 3600 * 1000);
    // It is 00:30 local on 3 March, so the outfit is worked out again and the change of main pill
    // made on 1 March shows at last.
    EXPECT_EQ(s.resolvedOutfit(), defaultCostumeOf("agent_codex"));
}

TEST_F(OutfitTest, ChosenOutfitsAndModernising)
{
    AppState &s = settled();
    s.setNubboOutfitSelection(*Outfit::fromRawValue("partyHat"));
    // An accessory held for the main pill is worn as auto: through the
    // seasons, off season the main pill's own costume.
    EXPECT_EQ(s.resolvedOutfit(), defaultCostumeOf(s.mainPillId()));
    EXPECT_EQ(seasonalDays.size(), 1);
    s.setNubboOutfitSelection(*Outfit::fromRawValue("costume.bee"));
    EXPECT_EQ(s.resolvedOutfit().rawValue(), "costume.bee");
    EXPECT_EQ(settings.peek("nubboOutfit"), QVariant("costume.bee"));

    s.setPillOutfits({{"integration_github", "partyHat"}, {"integration_n8n", "tophat"}});
    EXPECT_EQ(s.wardrobeSelection("integration_github"), defaultCostumeOf("integration_github"));
    EXPECT_TRUE(s.outfitSelection("integration_n8n").isNone());
    EXPECT_TRUE(s.wardrobeSelection("integration_n8n").isNone()); // none is not a costume
    // A missing entry and one that reads as none both give none from outfitSelection, but the
    // wardrobe tells them apart: missing shows the default costume, none stays none.
    EXPECT_EQ(s.wardrobeSelection("integration_vercel"), defaultCostumeOf("integration_vercel"));
    EXPECT_TRUE(s.outfitSelection("integration_vercel").isNone());

    s.setOutfitSelection(*Outfit::fromRawValue("costume.cow"), "integration_vercel");
    EXPECT_EQ(settings.peek("pillOutfits")->toMap().value("integration_vercel"),
              QVariant("costume.cow"));
    s.setOutfitSelection(Outfit::none(), "integration_claude");
    EXPECT_TRUE(s.nubboOutfitSelection().isNone());
    EXPECT_TRUE(s.wardrobeSelection("integration_claude").isNone());
}

TEST_F(OutfitTest, APreviewShowsOnlyOnTheTargetPill)
{
    AppState &s = settled();
    const Outfit preview = *Outfit::fromRawValue("costume.pirate");
    s.setWardrobePreviewOutfit(preview);
    EXPECT_EQ(s.focusId(), "integration_claude");
    EXPECT_EQ(s.resolvedOutfit("integration_claude"), preview);
    EXPECT_EQ(s.resolvedOutfit("integration_github"), defaultCostumeOf("integration_github"));

    s.setFocus("integration_github");
    EXPECT_EQ(s.resolvedOutfit("integration_github"), preview);
    // The main pill shows its wardrobe choice while another pill is previewed.
    EXPECT_TRUE(s.resolvedOutfit("integration_claude").isAutomatic());

    // With the preview gone, the automatic choice is resolved to a costume again instead of being
    // handed back as the automatic marker.
    s.setWardrobePreviewOutfit(std::nullopt);
    EXPECT_EQ(s.resolvedOutfit("integration_claude"), defaultCostumeOf("integration_claude"));
}

// ---- Pill colours --------------------------------------------------------------

TEST_F(MoreTest, PillColoursRecolourTheTasks)
{
    AppState &s = settled();
    s.setPillColor("integration_github", "#00ff00");
    EXPECT_EQ(s.pillColors(), (TextMap{{"integration_github", "#00FF00"}}));
    EXPECT_EQ(task("integration_github")->color, "#00FF00");
    EXPECT_EQ(settings.peek("pillColors")->toMap().value("integration_github"), QVariant("#00FF00"));
    EXPECT_EQ(task("integration_n8n")->color, "#F29B38");

    // Picking the catalogue colour removes the override.
    s.setPillColor("integration_github", "#f4505e");
    EXPECT_TRUE(s.pillColors().isEmpty());
    EXPECT_EQ(task("integration_github")->color, "#F4505E");
    EXPECT_FALSE(settings.peek("pillColors"));

    s.setPillColor("integration_github", "#123456");
    int published = 0;
    // The sink is called at once with the current list, so a count of 1 at the end means that
    // nothing more was published.
    Subscription sub = s.tasksPublisher().sink([&](const TaskList &) { ++published; });
    settings.clearLog();
    s.setPillColors(s.pillColors()); // same map: written again, tasks untouched
    EXPECT_EQ(published, 1);
    EXPECT_EQ(settings.writes, QStringList{"pillColors"});

    settings.clearLog();
    s.setPillColor("integration_unknown", "#123456");
    EXPECT_TRUE(settings.writes.isEmpty());
    EXPECT_TRUE(settings.removals.isEmpty());
}
