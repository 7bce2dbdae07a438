// The demo mode on virtual time: what it keeps aside and puts back, the
// scripted pass step by step, the waits and what ends them, and a real
// agent's approval that arrives over the socket while the demo runs.
#include "hooks/hook_server_fixture.h"
#include "hooks/hook_test_support.h"
#include "hooks/relay_test_peer.h"

#include "demo/demo_engine.h"
#include "integrations/poller.h"
#include "island/integration_card_model.h"
#include "island/session_views_support.h"
#include "model/file_diff.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTimeZone>

#include <ctime>

namespace {

const QString kMain = QStringLiteral("integration_claude");

AgentTask agentTask(const QString &id, BotState state = BotState::idle, QStringList steps = {})
{
    return AgentTask(id, id, QStringLiteral("#336699"), state, std::move(steps), AgentSource::agent);
}

// Hands the hook server's demo answers to the engine, as the program does.
class DemoCollaborators : public HookCollaborators
{
public:
    DemoEngine *engine = nullptr;
    bool demoIsActive() const override { return engine && engine->isActive(); }
    void demoHandleApprovalDecision(const QString &d) override { engine->handleApprovalDecision(d); }
    void demoHandleQuestionAnswered(const QJsonObject &a) override { engine->handleQuestionAnswered(a); }
};

class DemoTest : public HookServerTest
{
protected:
    void SetUp() override
    {
        HookServerTest::SetUp();
        state->setIsPresent(true);
        state->setTasks({agentTask(kMain)});
        state->setMode(IslandMode::expanded);
        recap = std::make_unique<RecapStore>(
            RecapStore::Dependencies{&settings, &time, dir.path() + QStringLiteral("/recap.json")});
        DemoEngine::Dependencies deps;
        deps.state = state.get();
        deps.scheduler = &time;
        deps.clock = &time;
        deps.sound = &sound;
        deps.center = &notifications;
        deps.recap = recap.get();
        deps.hasRealPendingApproval = [this] { return server && server->hasRealPendingApproval(); };
        deps.hasRealPendingQuestion = [this] { return server && server->hasRealPendingQuestion(); };
        deps.triggerPulseNow = [this] { ++pulses; };
        engine = std::make_unique<DemoEngine>(std::move(deps));
        demoCollab.engine = engine.get();
    }

    void TearDown() override
    {
        engine.reset();
        server.reset();
        HookServerTest::TearDown();
    }

    // The demo's pass begins on the next turn of the scheduler.
    void startDemo()
    {
        engine->start();
        time.advance(0);
    }

    const AgentTask *main() const { return task(kMain); }
    using HookServerTest::task;

    std::unique_ptr<RecapStore> recap;
    std::unique_ptr<DemoEngine> engine;
    DemoCollaborators demoCollab;
    int pulses = 0;
};

QString closingLine(const QString &answer)
{
    return QStringLiteral("All 23 tests pass (") + answer + QStringLiteral("). Auth refactor complete — 94 % coverage.");
}

} // namespace

TEST_F(DemoTest, StopPutsBackEveryFieldItCopiedAtStart)
{
    const QDateTime t0 = time.now();
    state->setTasks({agentTask(kMain, BotState::thinking, {QStringLiteral("own step")}), agentTask(QStringLiteral("agent_gemini"))});
    state->setFocusId(QStringLiteral("agent_gemini"));
    state->setChatHistory({ChatMessage(ChatRole::user, QStringLiteral("hello"))});
    state->setStateOverride(BotState::searching);
    state->setIsPinned(true);
    state->setNoteMessage(QStringLiteral("a note"));
    state->setVercelDeployments({VercelDeployment{QStringLiteral("d1"), QStringLiteral("site"), QStringLiteral("site.example"),
                                                  QStringLiteral("ERROR"), t0, std::nullopt, std::nullopt}});
    state->setResendEmails({ResendEmail{QStringLiteral("r1"), {QStringLiteral("a@b.c")}, QStringLiteral("s"), t0,
                                        QStringLiteral("bounced")}});
    state->setResendTotal(7);
    GitHubPulse pulse;
    pulse.login = QStringLiteral("me");
    state->setGithubPulse(pulse);
    GitHubActivity activity;
    activity.total = 5;
    state->setGithubActivity(activity);
    state->setGithubStats(GitHubStats{1, 2});
    state->setStripePayments({StripePayment{QStringLiteral("p1"), 100, QStringLiteral("usd"), std::nullopt, t0,
                                            QStringLiteral("failed")}});
    state->setStripeBalance(10);
    state->setStripeDisplayBalance(11);
    state->setStripeCurrency(QStringLiteral("usd"));
    state->setStripeLoaded(false);
    state->setStripeError(QStringLiteral("bad key"));
    state->setCalcomBookings({CalcomBooking{5, QStringLiteral("call"), t0, t0, QStringLiteral("PENDING"), std::nullopt,
                                            std::nullopt, std::nullopt}});
    state->setCalcomLoaded(false);
    state->setCalcomError(QStringLiteral("calendar down"));
    state->setN8nRuns({N8nRun{QStringLiteral("flow"), std::nullopt, false, t0}});
    state->setNotionPages({NotionPage{QStringLiteral("n1"), QStringLiteral("page"), std::nullopt, t0, QString()}});
    state->setNotionLoaded(false);
    state->setNotionError(QStringLiteral("notion down"));
    state->setMode(IslandMode::expanded);
    state->setView(IslandView::tasks);

    struct Row
    {
        const char *name;
        std::function<bool()> same;
    };
    const auto kept = [](const char *name, auto read) {
        auto before = read();
        return Row{name, [read, before] { return read() == before; }};
    };
    AppState &s = *state;
    const std::vector<Row> rows = {
        kept("tasks", [&s] { return s.tasks(); }),
        kept("focusId", [&s] { return s.focusId(); }),
        kept("chatHistory", [&s] { return s.chatHistory(); }),
        kept("stateOverride", [&s] { return s.stateOverride(); }),
        kept("isPinned", [&s] { return s.isPinned(); }),
        kept("noteMessage", [&s] { return s.noteMessage(); }),
        kept("vercelDeployments", [&s] { return s.vercelDeployments(); }),
        kept("resendEmails", [&s] { return s.resendEmails(); }),
        kept("resendTotal", [&s] { return s.resendTotal(); }),
        kept("githubPulse", [&s] { return s.githubPulse(); }),
        kept("githubActivity", [&s] { return s.githubActivity(); }),
        kept("githubStats", [&s] { return s.githubStats(); }),
        kept("stripePayments", [&s] { return s.stripePayments(); }),
        kept("stripeBalance", [&s] { return s.stripeBalance(); }),
        kept("stripeDisplayBalance", [&s] { return s.stripeDisplayBalance(); }),
        kept("stripeCurrency", [&s] { return s.stripeCurrency(); }),
        kept("stripeLoaded", [&s] { return s.stripeLoaded(); }),
        kept("stripeError", [&s] { return s.stripeError(); }),
        kept("calcomBookings", [&s] { return s.calcomBookings(); }),
        kept("calcomLoaded", [&s] { return s.calcomLoaded(); }),
        kept("calcomError", [&s] { return s.calcomError(); }),
        kept("n8nRuns", [&s] { return s.n8nRuns(); }),
        kept("notionPages", [&s] { return s.notionPages(); }),
        kept("notionLoaded", [&s] { return s.notionLoaded(); }),
        kept("notionError", [&s] { return s.notionError(); }),
        kept("mode", [&s] { return s.mode(); }),
        kept("view", [&s] { return s.view(); }),
        kept("demoPlanUsageOverride", [&s] { return s.demoPlanUsageOverride().has_value(); }),
        kept("sessionDiffs", [&s] { return s.sessionDiffs(); }),
    };

    startDemo();
    EXPECT_TRUE(engine->isActive());
    EXPECT_TRUE(Poller::isPaused());
    // The samples are in: only the main pill (and the demo's own pills) show.
    EXPECT_EQ(state->stripeBalance(), 124750);
    EXPECT_EQ(state->stripeCurrency(), QStringLiteral("eur"));
    EXPECT_FALSE(state->calcomError().has_value());
    EXPECT_FALSE(state->notionError().has_value());
    EXPECT_TRUE(recap->demoSummaryOverride.has_value());
    ASSERT_TRUE(state->demoPlanUsageOverride().has_value());
    EXPECT_EQ(state->demoPlanUsageOverride()->fiveHour->usedPct, 42.0);
    EXPECT_EQ(task(QStringLiteral("agent_gemini")), nullptr);
    ASSERT_NE(task(QStringLiteral("integration_github")), nullptr);
    EXPECT_TRUE(task(QStringLiteral("integration_github"))->isIntegration);

    // Stopped in the middle of a pass: after the diff and with the chat in use.
    time.advance(3000);
    ASSERT_FALSE(state->sessionDiffs().value(kMain).isEmpty());
    posted.clear();
    engine->stop();
    time.advance(60000);
    for (const Row &row : rows)
        EXPECT_TRUE(row.same()) << row.name;
    EXPECT_FALSE(engine->isActive());
    EXPECT_FALSE(Poller::isPaused());
    EXPECT_FALSE(recap->demoSummaryOverride.has_value());
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(posted, QStringList{IslandNotification::islandCollapse});
}

TEST_F(DemoTest, StartWhileRunningAndStopWhileIdleChangeNothing)
{
    engine->stop();
    time.advance(0);
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(pulses, 0);
    EXPECT_FALSE(Poller::isPaused());

    startDemo();
    const TaskList during = state->tasks();
    engine->start();
    time.advance(0);
    EXPECT_EQ(engine->generation(), 1);
    EXPECT_EQ(state->tasks(), during);
    engine->stop();
}

TEST_F(DemoTest, RealActivityDuringTheDemoIsKeptAndTheDemosIsRemoved)
{
    const AgentTask ownGithub = agentTask(QStringLiteral("integration_github"), BotState::idle, {QStringLiteral("my PR")});
    state->setTasks({agentTask(kMain), agentTask(QStringLiteral("agent_gemini")), ownGithub});
    startDemo();
    // The demo shows its own GitHub pill: the user's is away meanwhile.
    EXPECT_TRUE(engine->demoInjectedTaskIds().contains(QStringLiteral("integration_github")));
    time.advance(7000); // past the edit and the Codex task

    // Real agents go on: a known session moves on, a new one starts, and a
    // real diff lands on the main pill beside the demo's.
    TaskList tasks = state->tasks();
    tasks.append(agentTask(QStringLiteral("agent_gemini"), BotState::working, {QStringLiteral("real work")}));
    tasks.append(agentTask(QStringLiteral("agent_cursor"), BotState::thinking));
    state->setTasks(tasks);
    FileDiff real = DiffEngine::fromEdit(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("real.txt"));
    const qint64 realId = state->appendSessionDiff(real, kMain);
    ASSERT_NE(task(QStringLiteral("demo_codex")), nullptr);

    engine->stop();
    time.advance(60000);
    QStringList ids;
    for (const AgentTask &t : state->tasks())
        ids << t.id;
    EXPECT_EQ(ids, (QStringList{kMain, QStringLiteral("agent_gemini"), QStringLiteral("integration_github"),
                                QStringLiteral("agent_cursor")}));
    EXPECT_EQ(task(kMain)->state, BotState::idle);
    EXPECT_TRUE(task(kMain)->steps.isEmpty());
    EXPECT_EQ(task(QStringLiteral("agent_gemini"))->state, BotState::working);
    EXPECT_EQ(*task(QStringLiteral("integration_github")), ownGithub);
    const QList<FileDiff> diffs = state->sessionDiffs().value(kMain);
    ASSERT_EQ(diffs.size(), 1);
    EXPECT_EQ(diffs.first().id, realId);
    // The focus at the start named nothing: the main pill.
    EXPECT_EQ(state->focusId(), kMain);
}

TEST_F(DemoTest, OnePassStepByStep)
{
    startDemo();
    // t 0: the rotating pill (Stripe first), the main task at work.
    ASSERT_NE(task(QStringLiteral("integration_stripe")), nullptr);
    EXPECT_EQ(state->focusId(), kMain);
    EXPECT_EQ(main()->state, BotState::working);
    EXPECT_EQ(main()->steps, QStringList{QStringLiteral("Reading auth/middleware.ts")});

    time.advance(2000); // t 2: the edit with its diff
    const QList<FileDiff> diffs = state->sessionDiffs().value(kMain);
    ASSERT_EQ(diffs.size(), 1);
    EXPECT_EQ(diffs.first().name(), QStringLiteral("LoginForm.tsx"));
    ASSERT_EQ(main()->steps.size(), 2);
    EXPECT_EQ(main()->steps.at(1), makeDiffStep(QStringLiteral("LoginForm.tsx"), diffs.first().added,
                                                diffs.first().removed, diffs.first().id));
    EXPECT_EQ(main()->stepIndex, 1);
    EXPECT_EQ(engine->demoDiffIds().value(kMain), QList<qint64>{diffs.first().id});

    time.advance(2000); // t 4
    EXPECT_EQ(main()->steps.last(), QStringLiteral("Running npm test — 23 tests"));
    EXPECT_EQ(task(QStringLiteral("demo_codex")), nullptr);
    time.advance(2000); // t 6
    ASSERT_NE(task(QStringLiteral("demo_codex")), nullptr);
    EXPECT_EQ(task(QStringLiteral("demo_codex"))->state, BotState::working);

    posted.clear();
    time.advance(1500); // t 7.5: the approval
    ASSERT_TRUE(state->pendingApproval().has_value());
    EXPECT_EQ(state->pendingApproval()->sessionId, QStringLiteral("demo_session"));
    EXPECT_EQ(state->pendingApproval()->inputKey, QStringLiteral("{\"command\":\"npm test\"}"));
    EXPECT_TRUE(state->isPinned());
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("approval")});
    EXPECT_EQ(posted, QStringList{expandOf(IslandView::approval)});

    time.advance(7999);
    EXPECT_TRUE(state->pendingApproval().has_value());
    time.advance(1); // t 15.5: nobody answered
    EXPECT_FALSE(state->pendingApproval().has_value());
    EXPECT_EQ(state->view(), IslandView::overview);
    EXPECT_FALSE(state->pendingQuestion().has_value());
    time.advance(500); // t 16: the question
    ASSERT_TRUE(state->pendingQuestion().has_value());
    EXPECT_EQ(state->pendingQuestion()->questions.first().question, QStringLiteral("Which test reporter format?"));
    EXPECT_EQ(sound.played.last(), QStringLiteral("question"));

    time.advance(8000); // t 24: time-out
    EXPECT_FALSE(state->pendingQuestion().has_value());
    EXPECT_FALSE(state->isPinned());
    time.advance(500); // t 24.5: finished
    EXPECT_EQ(main()->state, BotState::finished);
    EXPECT_EQ(main()->finalLine, closingLine(QStringLiteral("Verbose")));
    EXPECT_EQ(sound.played.last(), QStringLiteral("finish"));

    time.advance(2500); // t 27: the chat
    EXPECT_TRUE(state->chatHistory().isEmpty());
    EXPECT_EQ(posted.last(), expandOf(IslandView::prompt));
    time.advance(1000); // t 28
    ASSERT_EQ(state->chatHistory().size(), 1);
    EXPECT_EQ(state->chatHistory().first().content, QStringLiteral("What did you change in LoginForm?"));
    time.advance(400); // t 28.4: the first word
    ASSERT_EQ(state->chatHistory().size(), 2);
    EXPECT_EQ(state->chatHistory().at(1).role, ChatRole::assistant);
    EXPECT_EQ(state->chatHistory().at(1).content, QStringLiteral("I"));
    time.advance(60 * 73);
    EXPECT_EQ(state->chatHistory().at(1).content, DemoEngine::chatReply());
    EXPECT_EQ(DemoEngine::chatReply().split(QLatin1Char(' ')).size(), 74);

    time.advance(60 + 2000); // t 34.8: the weekly recap
    EXPECT_EQ(posted.last(), expandOf(IslandView::recap));
    posted.clear();
    time.advance(5000); // t 39.8: clean-up
    EXPECT_EQ(posted, QStringList{IslandNotification::islandCollapse});
    EXPECT_EQ(task(QStringLiteral("demo_codex")), nullptr);
    EXPECT_EQ(task(QStringLiteral("integration_stripe")), nullptr);
    EXPECT_EQ(main()->state, BotState::idle);
    EXPECT_TRUE(main()->steps.isEmpty());
    EXPECT_FALSE(main()->finalLine.has_value());
    EXPECT_TRUE(state->chatHistory().isEmpty());
    EXPECT_FALSE(state->sessionDiffs().contains(kMain));
    EXPECT_EQ(engine->demoCycleIndex(), 1);

    time.advance(2000); // the next pass shows the next integration
    EXPECT_NE(task(QStringLiteral("integration_calcom")), nullptr);
}

TEST_F(DemoTest, TheAnswersShapeTheClosingLine)
{
    struct Case
    {
        const char *decision;
        QJsonObject answers;
        QString line;
    };
    const QString q = QStringLiteral("Which test reporter format?");
    const Case cases[] = {
        {"deny", {{q, QStringLiteral("Dot")}}, QStringLiteral("npm test skipped (denied). Staged — run tests before merge.")},
        {"allow", {{q, QStringLiteral("Dot")}}, closingLine(QStringLiteral("Dot"))},
        {"allow", {{q, QJsonArray{QStringLiteral("Dot")}}}, closingLine(QStringLiteral("Verbose"))},
        {"allow", {}, closingLine(QStringLiteral("Verbose"))},
    };
    // Answered through the hook server, as the island's cards do.
    server = std::make_unique<HookServer>([this] {
        HookServer::Config c = config();
        c.collaborators = &demoCollab;
        return c;
    }());
    for (const Case &c : cases) {
        startDemo();
        time.advance(7500);
        ASSERT_TRUE(state->pendingApproval().has_value());
        server->sendApprovalDecision(QString::fromLatin1(c.decision));
        EXPECT_FALSE(state->pendingApproval().has_value());
        EXPECT_EQ(engine->lastApprovalDecision(), QString::fromLatin1(c.decision));
        time.advance(1000); // answered at once: the question follows 0.5 s later
        ASSERT_TRUE(state->pendingQuestion().has_value()) << c.decision;
        server->sendQuestionAnswers(c.answers);
        EXPECT_FALSE(state->pendingQuestion().has_value());
        time.advance(600);
        EXPECT_EQ(main()->finalLine, c.line) << c.decision;
        engine->stop();
        time.advance(60000);
    }
}

TEST_F(DemoTest, StoppingDuringAnyWaitEndsThePassWithoutFurtherChanges)
{
    struct Case
    {
        const char *where;
        qint64 at;
        bool hidden;
    };
    const Case cases[] = {
        {"sleep", 1000, false},  {"approval", 10000, false}, {"question", 20000, false},
        {"stream", 30000, false}, {"recap", 36000, false},   {"visibility", 5000, true},
    };
    for (const Case &c : cases) {
        state->setTasks({agentTask(kMain)});
        state->setChatHistory({});
        state->setMode(c.hidden ? IslandMode::hidden : IslandMode::expanded);
        state->setIsPresent(!c.hidden);
        startDemo();
        time.advance(c.at);
        engine->stop();
        time.advance(0);
        const TaskList tasks = state->tasks();
        const ChatMessageList chat = state->chatHistory();
        posted.clear();
        sound.played.clear();
        time.advance(120000);
        EXPECT_EQ(state->tasks(), tasks) << c.where;
        EXPECT_EQ(state->chatHistory(), chat) << c.where;
        EXPECT_TRUE(posted.isEmpty()) << c.where;
        EXPECT_TRUE(sound.played.isEmpty()) << c.where;
        EXPECT_FALSE(state->pendingApproval().has_value()) << c.where;
        EXPECT_FALSE(state->pendingQuestion().has_value()) << c.where;
        EXPECT_EQ(engine->demoCycleIndex(), 0) << c.where;
    }
}

TEST_F(DemoTest, AHiddenIslandHoldsThePassUntilItShows)
{
    state->setIsPresent(false);
    state->setMode(IslandMode::hidden);
    startDemo();
    time.advance(30000);
    EXPECT_EQ(main()->state, BotState::idle) << "waiting to be seen";
    EXPECT_TRUE(sound.played.isEmpty());
    state->setMode(IslandMode::hidden); // no change: still waiting
    time.advance(0);
    EXPECT_EQ(main()->state, BotState::idle);
    state->setMode(IslandMode::compact);
    time.advance(0);
    EXPECT_EQ(main()->state, BotState::working);
    engine->stop();
}

TEST_F(DemoTest, SoundsOnlyWithSoundOnAndTheIslandShown)
{
    state->setSoundEnabled(false);
    startDemo();
    time.advance(40000);
    EXPECT_TRUE(sound.played.isEmpty());
    engine->stop();
}

TEST_F(DemoTest, SampleDataOfTheIntegrations)
{
    qputenv("TZ", "Europe/Madrid");
    ::tzset();
    time.setNow(QDateTime(QDate(2026, 3, 28), QTime(22, 30), QTimeZone("Europe/Madrid")));
    startDemo();
    const CalcomBookingList bookings = state->calcomBookings();
    ASSERT_EQ(bookings.size(), 2);
    // Tomorrow is the day the clocks go forward; the times are still local.
    EXPECT_EQ(bookings.at(0).startTime.toLocalTime(), QDateTime(QDate(2026, 3, 29), QTime(10, 0), Qt::LocalTime));
    EXPECT_EQ(bookings.at(0).endTime, bookings.at(0).startTime.addSecs(3600));
    EXPECT_EQ(bookings.at(1).startTime.toLocalTime(), QDateTime(QDate(2026, 3, 29), QTime(14, 30), Qt::LocalTime));
    EXPECT_EQ(state->resendEmails().at(0).to.first(), bookings.at(0).attendeeEmail);
    EXPECT_EQ(state->stripeBalance(), state->stripeDisplayBalance());
    EXPECT_EQ(state->githubPulse()->myPRs.size(), 2);
    EXPECT_EQ(state->githubPulse()->toReview.first().number, 21);
    EXPECT_FALSE(state->githubActivity().has_value());
    engine->stop();
    time.advance(0);

    // The main pill is the GitHub pill: nothing is added.
    state->setMainPillId(QStringLiteral("integration_github"));
    state->setTasks({agentTask(QStringLiteral("integration_github"))});
    startDemo();
    EXPECT_FALSE(engine->demoInjectedTaskIds().contains(QStringLiteral("integration_github")));
    EXPECT_EQ(state->tasks().count(), 2) << "the GitHub pill once, and the pass's own pill";
    engine->stop();
    qunsetenv("TZ");
    ::tzset();
}

// The sample pull requests show on the GitHub card though no token is
// stored, and the prompt for the accounts comes back when the demo ends.
TEST_F(DemoTest, TheGitHubCardShowsTheSampleDataWithoutAToken)
{
    RecordingActions actions;
    IntegrationCardModel card{{&actions, [](const QString &) { return false; }, state.get()}};
    card.setTask(agentTask(QStringLiteral("integration_github")));
    ASSERT_EQ(card.contentName(), QStringLiteral("accounts"));
    startDemo();
    EXPECT_EQ(card.contentName(), QStringLiteral("githubPulse"));
    const QVariantList rows = card.github()->pulseRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("value")), QStringLiteral("2 \u00B7 running")) << "the two sample PRs";
    card.openDetail();
    EXPECT_EQ(card.contentName(), QStringLiteral("githubDetail"));
    card.closeDetail();
    engine->stop();
    time.advance(0);
    EXPECT_EQ(card.contentName(), QStringLiteral("accounts"));
}

TEST_F(DemoTest, TheRotationAndTheN8nPill)
{
    startDemo();
    const QStringList expected = DemoEngine::rotatingIntegrationIds();
    for (int pass = 0; pass < 5; ++pass) {
        const AgentTask *pill = task(expected.at(pass));
        ASSERT_NE(pill, nullptr) << pass;
        const bool n8n = expected.at(pass) == QLatin1String("integration_n8n");
        EXPECT_EQ(pill->state, n8n ? BotState::finished : BotState::idle) << pass;
        EXPECT_EQ(pill->steps.size(), n8n ? 3 : 0) << pass;
        // A pass lasts 39.8 s with its 74 words at 60 ms (4.44 s, not 4.4),
        // then the loop pauses 2 s.
        time.advance(39840 + 2000);
    }
    engine->stop();
}

TEST(DemoWeek, TheLastCompleteIsoWeekInLocalTime)
{
    qputenv("TZ", "Europe/Madrid");
    ::tzset();
    struct Case
    {
        QDateTime now;
        QDate start;
        QDate end;
    };
    const QTimeZone madrid("Europe/Madrid");
    const Case cases[] = {
        {QDateTime(QDate(2026, 1, 5), QTime(10, 0), madrid), QDate(2025, 12, 29), QDate(2026, 1, 4)},   // a Monday
        {QDateTime(QDate(2026, 1, 11), QTime(23, 59), madrid), QDate(2025, 12, 29), QDate(2026, 1, 4)}, // a Sunday
        {QDateTime(QDate(2026, 1, 1), QTime(0, 30), madrid), QDate(2025, 12, 22), QDate(2025, 12, 28)},  // week 1
        {QDateTime(QDate(2026, 4, 1), QTime(9, 0), madrid), QDate(2026, 3, 23), QDate(2026, 3, 29)},   // clocks moved
    };
    for (const Case &c : cases) {
        const WeeklySummary w = DemoEngine::demoWeeklySummary(c.now);
        EXPECT_EQ(w.weekStart.toLocalTime(), QDateTime(c.start, QTime(0, 0), Qt::LocalTime)) << c.now.toString().toStdString();
        EXPECT_EQ(w.weekEnd.toLocalTime(), QDateTime(c.end, QTime(0, 0), Qt::LocalTime)) << c.now.toString().toStdString();
        EXPECT_EQ(w.totalMinutes, 840);
        EXPECT_EQ(w.busiestDay, QStringLiteral("Wednesday"));
    }
    qunsetenv("TZ");
    ::tzset();
}

// A real agent's approval over the socket, sent with the demo's own session
// id while the demo's card shows: it replaces the card, outlives the demo's
// time-out and its stop, and its answer reaches the agent.
TEST_F(DemoTest, ARealApprovalDuringTheDemoSurvivesItsEndAndIsAnswered)
{
    HookServer::Config c = config();
    const QString support = c.supportDir;
    c.installHookScript = [support] { RelayFiles::install(support); };
    c.collaborators = &demoCollab;
    server = std::make_unique<HookServer>(c);
    server->start();
    ASSERT_TRUE(server->waitUntilReady());

    startDemo();
    time.advance(7500);
    ASSERT_EQ(state->pendingApproval()->sessionId, QStringLiteral("demo_session"));

    QJsonObject request = QJsonDocument::fromJson(readFixture(QStringLiteral("agents/claude.PermissionRequest.Bash.json"))).object();
    request.insert(QStringLiteral("session_id"), QStringLiteral("demo_session"));
    QProcess relay;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("TERM_PROGRAM"), QStringLiteral("vscode"));
    relay.setProcessEnvironment(env);
    relay.start(QStringLiteral("/bin/sh"), {server->hookScriptPath()});
    ASSERT_TRUE(relay.waitForStarted());
    relay.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    relay.closeWriteChannel();
    ASSERT_TRUE(pumpUntil([&] { return server->hasRealPendingApproval(); }, 10000));
    EXPECT_NE(state->pendingApproval()->sessionId, QStringLiteral("demo_session"));
    EXPECT_EQ(state->pendingApproval()->command, QStringLiteral("echo pebble-test > out.txt"));

    time.advance(8000); // the demo's wait times out: the real card stays
    ASSERT_TRUE(state->pendingApproval().has_value());
    engine->stop();
    time.advance(0);
    ASSERT_TRUE(server->hasRealPendingApproval());
    ASSERT_TRUE(state->pendingApproval().has_value());
    EXPECT_TRUE(state->isPinned());

    server->sendApprovalDecision(QStringLiteral("allow"));
    EXPECT_TRUE(pumpUntil([&] { return relay.state() == QProcess::NotRunning || relay.waitForFinished(1); }, 10000));
    EXPECT_EQ(relay.readAllStandardOutput().trimmed(),
              QByteArray(R"({"hookSpecificOutput":{"hookEventName":"PermissionRequest","decision":{"behavior":"allow"}}})"));
}

TEST_F(DemoTest, TwoCurrentTasksWithOneIdRestoreTheFirst)
{
    state->setTasks({agentTask(kMain), agentTask(QStringLiteral("agent_gemini"))});
    startDemo();
    TaskList tasks = state->tasks();
    tasks.append(agentTask(QStringLiteral("agent_gemini"), BotState::working));
    tasks.append(agentTask(QStringLiteral("agent_gemini"), BotState::error));
    state->setTasks(tasks);
    engine->stop();
    ASSERT_EQ(state->tasks().size(), 2);
    EXPECT_EQ(state->tasks().at(1).state, BotState::working);
}

namespace {

// The island's side of the two notifications: it opens on the page asked
// for and folds on a collapse, so the test reads what the island shows.
QList<NotificationCenter::Token> followTheIsland(NotificationCenter &center, AppState &state)
{
    QList<NotificationCenter::Token> tokens;
    tokens << center.addObserver(IslandNotification::hookExpand, [&state](const QVariant &object) {
        if (const IslandView *view = NotificationCenter::objectAs<IslandView>(object)) {
            state.setView(*view);
            state.setMode(IslandMode::expanded);
        }
    });
    tokens << center.addObserver(IslandNotification::islandCollapse, [&state](const QVariant &) {
        if (!state.pendingApproval())
            state.setMode(IslandMode::compact);
    });
    return tokens;
}

} // namespace

// A real agent's approval held through the relay, before the demo starts or
// arriving in place of the demo's card: the demo's pages never take the
// island from it, Stop demo gives its card back, and Allow reaches the agent.
TEST_F(DemoTest, ARealApprovalStaysTheIslandsPageThroughTheDemoAndAfterStop)
{
    for (const double arrivesAt : {-1.0, 7.5}) {
        SCOPED_TRACE(arrivesAt);
        HookServer::Config c = config();
        const QString support = c.supportDir;
        c.installHookScript = [support] { RelayFiles::install(support); };
        c.collaborators = &demoCollab;
        server = std::make_unique<HookServer>(c);
        server->start();
        ASSERT_TRUE(server->waitUntilReady());
        const auto island = followTheIsland(notifications, *state);
        state->setTasks({agentTask(kMain)});
        state->setMode(IslandMode::compact);

        QProcess relay;
        const auto ask = [&] {
            QJsonObject request =
                QJsonDocument::fromJson(readFixture(QStringLiteral("agents/claude.PermissionRequest.Bash.json"))).object();
            QProcessEnvironment env;
            env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
            env.insert(QStringLiteral("TERM_PROGRAM"), QStringLiteral("vscode"));
            relay.setProcessEnvironment(env);
            relay.start(QStringLiteral("/bin/sh"), {server->hookScriptPath()});
            ASSERT_TRUE(relay.waitForStarted());
            relay.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
            relay.closeWriteChannel();
            ASSERT_TRUE(pumpUntil([&] { return server->hasRealPendingApproval(); }, 10000));
            ASSERT_EQ(state->view(), IslandView::approval);
        };
        if (arrivesAt < 0)
            ask();
        startDemo();
        if (arrivesAt > 0) {
            time.advance(qint64(arrivesAt * 1000));
            ASSERT_EQ(state->pendingApproval()->sessionId, QStringLiteral("demo_session"));
            ask();
        }
        // A whole pass and the start of the next: the real card stays.
        QStringList otherPages;
        for (int step = 0; step < 45; ++step) {
            time.advance(1000);
            if (state->view() != IslandView::approval || state->mode() != IslandMode::expanded)
                otherPages << QStringLiteral("t %1: view %2 mode %3").arg(step).arg(int(state->view())).arg(int(state->mode()));
        }
        EXPECT_TRUE(otherPages.isEmpty()) << otherPages.join(QStringLiteral("; ")).toStdString();
        ASSERT_TRUE(server->hasRealPendingApproval());
        EXPECT_EQ(state->pendingApproval()->command, QStringLiteral("echo pebble-test > out.txt"));

        posted.clear();
        engine->stop();
        time.advance(0);
        EXPECT_EQ(posted, QStringList{expandOf(IslandView::approval)});
        EXPECT_EQ(state->view(), IslandView::approval);
        EXPECT_EQ(state->mode(), IslandMode::expanded);
        EXPECT_TRUE(state->isPinned());

        server->sendApprovalDecision(QStringLiteral("allow"));
        EXPECT_TRUE(pumpUntil([&] { return relay.state() == QProcess::NotRunning || relay.waitForFinished(1); }, 10000));
        EXPECT_EQ(relay.readAllStandardOutput().trimmed(),
                  QByteArray(R"({"hookSpecificOutput":{"hookEventName":"PermissionRequest","decision":{"behavior":"allow"}}})"));
        server.reset();
        for (const auto &token : island)
            notifications.removeObserver(token);
    }
}

// The island's prompt page shows the demo's chat while its chat step runs:
// from the empty chat to the end of the streamed reply, and no longer once
// the recap comes or the demo stops.
TEST_F(DemoTest, TheChatStepIsMarkedForTheIslandsPromptPage)
{
    QList<std::pair<int, bool>> changes;
    int elapsed = 0;
    QObject::connect(engine.get(), &DemoEngine::chatShowingChanged, [&] { changes.append({elapsed, engine->chatShowing()}); });
    startDemo();
    for (elapsed = 10; elapsed <= 40000; elapsed += 10)
        time.advance(10);
    // On at t 27 with the prompt page, off with the recap, 2 s after the
    // reply's last word (74 words, 60 ms each, from t 28.4).
    EXPECT_EQ(changes, (QList<std::pair<int, bool>>{{27000, true}, {34840, false}}));

    time.advance(2000); // the next pass, stopped in its chat
    time.advance(28000);
    ASSERT_TRUE(engine->chatShowing());
    engine->stop();
    EXPECT_FALSE(engine->chatShowing());
}
