/*
 * Plays the demo as a coroutine over the shared application state. start() takes a snapshot, puts
 * sample data in its place and queues runDemoLoop; stop() marks the run as cancelled, wakes the
 * script wherever it is suspended and merges the snapshot with what real agents did meanwhile. The
 * script suspends through SleepAwaiter, recorded in m_sleep, or through WaitAwaiter, parked in one
 * of three Wait fields, and whoever empties the field resumes it. A generation number tells a
 * leftover of an earlier run from the current one, and scheduled callbacks check m_alive before
 * they touch the engine or a frame.
 */
#include "demo/demo_engine.h"

#include "hooks/hook_server.h"
#include "integrations/poller.h"
#include "integrations/github_poller.h"
#include "model/pill_catalog.h"
#include "platform/clock.h"
#include "state/island_notifications.h"
#include "state/sound_engine.h"

#include <QTimeZone>

namespace {

// stop() knows the demo's own approval card by this session id.
const QString kDemoSession = QStringLiteral("demo_session");
// stop() treats this task as the demo's even when it is not in m_demoInjectedTaskIds.
const QString kDemoCodex = QStringLiteral("demo_codex");
const QString kGithubPill = QStringLiteral("integration_github");

} // namespace

// ---- Awaiters ------------------------------------------------------------------

// Parks the script in one of the engine's wait fields.
class DemoEngine::WaitAwaiter
{
public:
    explicit WaitAwaiter(Wait *&field) : m_field(field) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) noexcept
    {
        m_wait.handle = handle;
        // The Wait is part of the awaiter, which lives in the suspended coroutine's frame. The
        // pointer is therefore good only until the script resumes, and a taker has to clear the
        // field first.
        m_field = &m_wait;
    }
    QString await_resume() const { return m_wait.result; }

private:
    Wait *&m_field;
    Wait m_wait;
};

// A sleep on the engine's scheduler. A stopped demo does not sleep, and
// stop() ends a sleep in progress at once.
class DemoEngine::SleepAwaiter
{
public:
    SleepAwaiter(DemoEngine &engine, qint64 ms) : m_engine(engine), m_ms(ms) {}
    bool await_ready() const noexcept { return m_ms <= 0 || !m_engine.m_isActive; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        // Copied out of the awaiter because the frame holding it may be destroyed before the
        // callback runs.
        std::weak_ptr<bool> alive = m_engine.m_alive;
        DemoEngine *engine = &m_engine;
        const quint64 token = m_engine.m_deps.scheduler->after(m_ms, [engine, alive, handle] {
            if (!alive.lock())
                return;
            // Cleared before resuming, since the script may go straight into its next sleep and
            // fill m_sleep again. Clearing it afterwards would lose that entry, and stop() could
            // not end the sleep.
            engine->m_sleep.reset();
            handle.resume();
        });
        m_engine.m_sleep = std::make_pair(token, handle);
    }
    void await_resume() const noexcept {}

private:
    DemoEngine &m_engine;
    qint64 m_ms;
};

// ---- Engine ------------------------------------------------------------------------

const QString &DemoEngine::chatReply()
{
    static const QString reply = QStringLiteral(
        "I refactored LoginForm.tsx to be type-safe and resilient. The main change is wrapping handleSubmit "
        "in useCallback so it only recreates when its dependencies change, and adding a proper "
        "try/catch/finally block so loading is always reset even on error. An error state now shows the "
        "message inline rather than letting the exception bubble up unhandled. Coverage went from 79 % to "
        "94 % after the test suite caught two edge cases the old code missed.");
    return reply;
}

const QStringList &DemoEngine::rotatingIntegrationIds()
{
    static const QStringList ids = {QStringLiteral("integration_stripe"), QStringLiteral("integration_calcom"),
                                    QStringLiteral("integration_n8n"), QStringLiteral("integration_notion"),
                                    QStringLiteral("integration_vercel")};
    return ids;
}

DemoEngine &DemoEngine::shared()
{
    // Created on first use and not deleted here, so no engine destructor runs during static
    // destruction at exit.
    static DemoEngine *engine = [] {
        Dependencies deps;
        deps.state = &AppState::shared();
        deps.scheduler = &Scheduler::main();
        deps.clock = &Clock::system();
        deps.sound = &SoundEngine::shared();
        deps.center = &NotificationCenter::defaultCenter();
        deps.recap = &RecapStore::shared();
        // These are asked anew at each check, because real requests come and go while the demo
        // runs.
        deps.hasRealPendingApproval = [] { return HookServer::shared().hasRealPendingApproval(); };
        deps.hasRealPendingQuestion = [] { return HookServer::shared().hasRealPendingQuestion(); };
        deps.triggerPulseNow = [] { GithubPoller::shared().triggerPulseNow(); };
        return new DemoEngine(std::move(deps));
    }();
    return *engine;
}

DemoEngine::DemoEngine(Dependencies deps, QObject *parent) : QObject(parent), m_deps(std::move(deps)) {}

DemoEngine::~DemoEngine()
{
    // Nothing scheduled may reach a script whose frames go with the engine.
    m_alive.reset();
    if (m_sleep)
        m_deps.scheduler->cancel(m_sleep->first);
    QObject::disconnect(m_modeConnection);
    // The pause is not tied to this object, so the pollers would stay paused after it is gone.
    if (m_isActive)
        Poller::setPaused(false);
}

bool DemoEngine::isPollerPaused() { return Poller::isPaused(); }

void DemoEngine::setActive(bool on)
{
    // Signals without comparing; start() and stop() return early when nothing would change.
    m_isActive = on;
    emit isActiveChanged();
}

void DemoEngine::setChatShowing(bool on)
{
    if (m_chatShowing == on)
        return;
    m_chatShowing = on;
    emit chatShowingChanged();
}

std::optional<IslandView> DemoEngine::realRequestView() const
{
    const AppState &s = *m_deps.state;
    // Both have to agree: the hook server holds a request and the state has a card to show. An
    // approval goes before a question.
    if (realApprovalHeld() && s.pendingApproval())
        return IslandView::approval;
    if (realQuestionHeld() && s.pendingQuestion())
        return IslandView::question;
    return std::nullopt;
}

void DemoEngine::resumeLater(std::coroutine_handle<> handle)
{
    std::weak_ptr<bool> alive = m_alive;
    // Resuming through the scheduler lets the caller finish first. stop(), for example, restores
    // the whole state before the script runs again.
    m_deps.scheduler->after(0, [alive, handle] {
        if (alive.lock())
            handle.resume();
    });
}

void DemoEngine::finish(Wait *&field, const QString &result)
{
    // Emptying the field at once keeps a timeout that fires before the queued resume from resuming
    // the same handle twice.
    Wait *wait = std::exchange(field, nullptr);
    if (!wait)
        return;
    wait->result = result;
    resumeLater(wait->handle);
}

void DemoEngine::pruneFinishedRoots()
{
    // Unfinished roots have to stay, because queued callbacks may still hold handles into their
    // frames.
    std::erase_if(m_roots, [](const DemoTask<> &root) { return root.done(); });
}

void DemoEngine::expand(IslandView view)
{
    if (realRequestView())
        return;
    m_deps.center->post(IslandNotification::hookExpand, QVariant::fromValue(view));
}

void DemoEngine::collapse()
{
    if (realRequestView())
        return;
    m_deps.center->post(IslandNotification::islandCollapse);
}

DemoEngine::Snapshot DemoEngine::takeSnapshot() const
{
    // A field added here also has to be put back in stop().
    const AppState &s = *m_deps.state;
    Snapshot snap;
    snap.tasks = s.tasks();
    snap.focusId = s.focusId();
    snap.chatHistory = s.chatHistory();
    snap.stateOverride = s.stateOverride();
    snap.isPinned = s.isPinned();
    snap.noteMessage = s.noteMessage();
    snap.vercelDeployments = s.vercelDeployments();
    snap.resendEmails = s.resendEmails();
    snap.resendTotal = s.resendTotal();
    snap.githubPulse = s.githubPulse();
    snap.githubActivity = s.githubActivity();
    snap.githubStats = s.githubStats();
    snap.stripePayments = s.stripePayments();
    snap.stripeBalance = s.stripeBalance();
    snap.stripeDisplayBalance = s.stripeDisplayBalance();
    snap.stripeCurrency = s.stripeCurrency();
    snap.stripeLoaded = s.stripeLoaded();
    snap.stripeError = s.stripeError();
    snap.calcomBookings = s.calcomBookings();
    snap.calcomLoaded = s.calcomLoaded();
    snap.calcomError = s.calcomError();
    snap.n8nRuns = s.n8nRuns();
    snap.notionPages = s.notionPages();
    snap.notionLoaded = s.notionLoaded();
    snap.notionError = s.notionError();
    snap.mode = s.mode();
    snap.view = s.view();
    return snap;
}

void DemoEngine::start()
{
    // A second start would take the demo's sample data for the user's own and save it as the
    // snapshot.
    if (m_isActive)
        return;
    AppState &s = *m_deps.state;
    pruneFinishedRoots();
    setActive(true);
    Poller::setPaused(true);
    // The first run is generation 1 with m_cancelledThrough at 0, so it is not cancelled. stop()
    // then raises the mark to 1, which covers that run but not the next one, generation 2.
    ++m_generation;
    m_demoCycleIndex = 0;
    // Filled before the list is cut down to the main pill, so stop() can recognise real tasks that
    // were already there.
    m_realTaskIdsAtStart.clear();
    for (const AgentTask &t : s.tasks())
        m_realTaskIdsAtStart.insert(t.id);
    m_snapshot = takeSnapshot();

    TaskList onlyMain;
    for (const AgentTask &t : s.tasks())
        if (t.id == s.mainPillId()) {
            // Just the first match is kept, should the id occur twice.
            onlyMain.append(t);
            break;
        }
    s.setTasks(onlyMain);
    m_deps.recap->demoSummaryOverride = demoWeeklySummary(m_deps.clock->now());
    s.setDemoPlanUsageOverride(demoPlanUsage());
    injectIntegrationData();

    // Qt signals only on a change, so the value current now is skipped.
    m_modeConnection = connect(&s, &AppState::modeChanged, this, &DemoEngine::modeChanged);
    expand(IslandView::overview);

    const int gen = m_generation;
    m_roots.push_back(runDemoLoop(gen));
    // The first step is queued too, so start() has returned before the script acts.
    resumeLater(m_roots.back().handle());
}

void DemoEngine::modeChanged()
{
    if (m_deps.state->mode() != IslandMode::hidden && m_visibilityWait)
        finish(m_visibilityWait);
}

DemoTask<> DemoEngine::runDemoLoop(int gen)
{
    while (!cancelled(gen) && m_generation == gen) {
        co_await runOneDemoCycle(gen);
        // Looking at m_isActive alone would not do: if the demo was stopped and started again in
        // the meantime, it is true, yet this loop belongs to the older generation and has to end.
        if (cancelled(gen) || !m_isActive || m_generation != gen)
            co_return;
        co_await sleep(2);
    }
}

void DemoEngine::stop()
{
    if (!m_isActive)
        return;
    AppState &s = *m_deps.state;
    // Comes before any wake-up, so that a resumed script finds the demo inactive and its further
    // sleeps return at once.
    setActive(false);
    setChatShowing(false);
    Poller::setPaused(false);
    if (m_deps.triggerPulseNow)
        m_deps.triggerPulseNow();
    // Cancel the loop: a sleep in progress ends now, and the script, once
    // resumed, finds the demo stopped and returns.
    m_cancelledThrough = m_generation;
    if (m_sleep) {
        const auto [token, handle] = *m_sleep;
        m_sleep.reset();
        m_deps.scheduler->cancel(token);
        resumeLater(handle);
    }
    // The run being stopped is normally still suspended here, so it stays in m_roots until a later
    // start() or stop() removes it.
    pruneFinishedRoots();
    QObject::disconnect(m_modeConnection);
    finish(m_visibilityWait);
    // The same answer that the timeout gives.
    finish(m_approvalWait, QStringLiteral("allow"));
    finish(m_questionWait);
    m_deps.recap->demoSummaryOverride.reset();
    s.setDemoPlanUsageOverride(std::nullopt);

    const bool realApproval = realApprovalHeld();
    const bool realQuestion = realQuestionHeld();
    // Only the demo's own card goes: a real agent's request with the same
    // session id is still held by the hook server.
    if (s.pendingApproval() && s.pendingApproval()->sessionId == kDemoSession && !realApproval)
        s.setPendingApproval(std::nullopt);
    // There is no session id test here: a question not held by the hook server is cleared.
    if (!realQuestion)
        s.setPendingQuestion(std::nullopt);
    // A card that is still pending keeps the pin it has now.
    if (!s.pendingApproval() && !s.pendingQuestion())
        s.setIsPinned(m_snapshot ? m_snapshot->isPinned : false);
    if (!m_snapshot)
        return;
    const Snapshot snap = std::move(*m_snapshot);
    m_snapshot.reset();

    s.setChatHistory(snap.chatHistory);
    s.setStateOverride(snap.stateOverride);
    s.setNoteMessage(snap.noteMessage);
    s.setVercelDeployments(snap.vercelDeployments);
    s.setResendEmails(snap.resendEmails);
    s.setResendTotal(snap.resendTotal);
    s.setGithubPulse(snap.githubPulse);
    s.setGithubActivity(snap.githubActivity);
    s.setGithubStats(snap.githubStats);
    s.setStripePayments(snap.stripePayments);
    s.setStripeBalance(snap.stripeBalance);
    s.setStripeDisplayBalance(snap.stripeDisplayBalance);
    s.setStripeCurrency(snap.stripeCurrency);
    s.setStripeLoaded(snap.stripeLoaded);
    s.setStripeError(snap.stripeError);
    s.setCalcomBookings(snap.calcomBookings);
    s.setCalcomLoaded(snap.calcomLoaded);
    s.setCalcomError(snap.calcomError);
    s.setN8nRuns(snap.n8nRuns);
    s.setNotionPages(snap.notionPages);
    s.setNotionLoaded(snap.notionLoaded);
    s.setNotionError(snap.notionError);

    // Tasks with these ids are neither carried over as extras nor preferred to their snapshot
    // copy.
    QSet<QString> demoIds(m_demoInjectedTaskIds.begin(), m_demoInjectedTaskIds.end());
    demoIds.insert(kDemoCodex);
    // Should two current tasks share an id, the first one counts.
    QHash<QString, AgentTask> current;
    for (const AgentTask &t : s.tasks())
        if (!current.contains(t.id))
            current.insert(t.id, t);
    QSet<QString> snapIds;
    for (const AgentTask &t : snap.tasks)
        snapIds.insert(t.id);
    // Tasks that real agents began during the demo: unknown to the snapshot and not the demo's
    // own.
    TaskList extras;
    for (const AgentTask &t : s.tasks())
        if (!snapIds.contains(t.id) && !demoIds.contains(t.id))
            extras.append(t);
    const QString mainId = s.mainPillId();
    TaskList restored;
    // The snapshot sets the order, and a real task still in the list supplies its newer version.
    // With a snapshot of main, A, B and a current list of main, A', a demo task and C, the result
    // is main, A', B from the snapshot, then C as an extra. The main pill comes from the snapshot.
    for (const AgentTask &t : snap.tasks) {
        if (t.id != mainId && m_realTaskIdsAtStart.contains(t.id) && !demoIds.contains(t.id)
            && current.contains(t.id))
            restored.append(current.value(t.id));
        else
            restored.append(t);
    }
    s.setTasks(restored + extras);

    for (auto it = m_demoDiffIds.cbegin(); it != m_demoDiffIds.cend(); ++it)
        removeDemoDiffs(it.key(), it.value());
    m_demoDiffIds.clear();
    m_demoInjectedTaskIds.clear();
    m_realTaskIdsAtStart.clear();
    m_demoCycleIndex = 0;
    m_lastApprovalDecision = QStringLiteral("allow");
    m_lastQuestionAnswer.reset();

    // Falls back to the main pill when no task was focused or the focused one is not in the
    // restored list.
    const QString wanted = snap.focusId.value_or(mainId);
    const bool present = std::any_of(s.tasks().cbegin(), s.tasks().cend(),
                                     [&wanted](const AgentTask &t) { return t.id == wanted; });
    s.setFocusId(present ? wanted : mainId);
    // With a real card still open, mode and view stay as they are, so that the card is not
    // covered.
    if (!s.pendingApproval() && !s.pendingQuestion()) {
        s.setMode(snap.mode);
        s.setView(snap.view);
    }
    // A real request left pending gets its card back, whatever page the
    // demo had last shown.
    if (const auto real = realRequestView())
        m_deps.center->post(IslandNotification::hookExpand, QVariant::fromValue(*real));
    else
        collapse();
}

void DemoEngine::removeDemoDiffs(const QString &pillId, const QList<qint64> &ids)
{
    AppState &s = *m_deps.state;
    SessionDiffMap diffs = s.sessionDiffs();
    auto it = diffs.find(pillId);
    // A pill without diffs leaves the state untouched. Otherwise diffs are matched by id, so real
    // ones on the same pill survive.
    if (it == diffs.end())
        return;
    it->removeIf([&ids](const FileDiff &d) { return ids.contains(d.id); });
    // An emptied pill loses its entry instead of keeping an empty list.
    if (it->isEmpty())
        diffs.erase(it);
    s.setSessionDiffs(diffs);
}

void DemoEngine::updateTask(const QString &id, const std::function<void(AgentTask &)> &change)
{
    TaskList tasks = m_deps.state->tasks();
    for (AgentTask &t : tasks)
        if (t.id == id) {
            // Edits a copy and stores it once. Only the first task with the id changes, and an
            // unknown id sets nothing.
            change(t);
            m_deps.state->setTasks(tasks);
            return;
        }
}

void DemoEngine::removeTasks(const QString &id)
{
    TaskList tasks = m_deps.state->tasks();
    // Unlike updateTask, this takes every task with the id.
    if (tasks.removeIf([&id](const AgentTask &t) { return t.id == id; }) > 0)
        m_deps.state->setTasks(tasks);
}

// ---- Interactions --------------------------------------------------------------------

DemoTask<> DemoEngine::waitUntilVisible()
{
    if (m_isActive && m_deps.state->mode() == IslandMode::hidden)
        co_await WaitAwaiter(m_visibilityWait);
}

DemoTask<> DemoEngine::sleep(double seconds)
{
    // Adding 0.5 rounds to the nearest millisecond: 0.0018 seconds gives 2 ms, where plain
    // truncation would give 1.
    co_await SleepAwaiter(*this, qint64(seconds * 1000.0 + 0.5));
}

void DemoEngine::trackDemoDiff(qint64 id, const QString &pillId) { m_demoDiffIds[pillId].append(id); }

void DemoEngine::playSound(const QString &name)
{
    if (m_deps.state->soundEnabled() && m_deps.state->mode() != IslandMode::hidden)
        m_deps.sound->play(name);
}

DemoTask<QString> DemoEngine::waitForApprovalOrTimeout(double seconds)
{
    const int g = m_generation;
    std::weak_ptr<bool> alive = m_alive;
    // A timer left over from a stopped run finds the demo inactive or another generation and does
    // nothing.
    m_deps.scheduler->after(qint64(seconds * 1000.0 + 0.5), [this, alive, g] {
        if (!alive.lock() || m_generation != g || !m_isActive || !m_approvalWait)
            return;
        // Taken out before resuming, so the script is free to park its next wait in the same
        // field.
        Wait *wait = std::exchange(m_approvalWait, nullptr);
        AppState &s = *m_deps.state;
        const bool real = realApprovalHeld();
        // When a real approval is held, the card, pin and view belong to it and stay, while the
        // script still goes on.
        if (s.pendingApproval() && s.pendingApproval()->sessionId == kDemoSession && !real) {
            s.setPendingApproval(std::nullopt);
            s.setIsPinned(false);
            s.setView(s.tasks().isEmpty() ? IslandView::empty : IslandView::overview);
        }
        wait->result = QStringLiteral("allow");
        // The wait must not be touched after this, as the resumed script may already have
        // destroyed it.
        wait->handle.resume();
    });
    co_return co_await WaitAwaiter(m_approvalWait);
}

void DemoEngine::handleApprovalDecision(const QString &decision)
{
    // Recorded even when no wait is open; finish() then has nothing to resume.
    m_lastApprovalDecision = decision;
    finish(m_approvalWait, decision);
}

DemoTask<> DemoEngine::waitForQuestionOrTimeout(double seconds)
{
    const int g = m_generation;
    std::weak_ptr<bool> alive = m_alive;
    m_deps.scheduler->after(qint64(seconds * 1000.0 + 0.5), [this, alive, g] {
        if (!alive.lock() || m_generation != g || !m_isActive || !m_questionWait)
            return;
        Wait *wait = std::exchange(m_questionWait, nullptr);
        AppState &s = *m_deps.state;
        if (!realQuestionHeld()) {
            s.setPendingQuestion(std::nullopt);
            // A real approval may be on show although no real question is held, and its pin and
            // view have to stay.
            if (!realRequestView()) {
                s.setIsPinned(false);
                s.setView(s.tasks().isEmpty() ? IslandView::empty : IslandView::overview);
            }
        }
        // A timeout leaves m_lastQuestionAnswer as it was, since this wait carries no result.
        wait->handle.resume();
    });
    co_await WaitAwaiter(m_questionWait);
}

void DemoEngine::handleQuestionAnswered(const QJsonObject &answers)
{
    // The demo asks one question, so its answer is the first value.
    if (!answers.isEmpty() && answers.begin().value().isString())
        m_lastQuestionAnswer = answers.begin().value().toString();
    else
        m_lastQuestionAnswer.reset();
    // The answer is stored before the wake-up, so the script finds it when it resumes.
    finish(m_questionWait);
}

DemoTask<> DemoEngine::streamChatResponse(const QString &prompt, int gen)
{
    Q_UNUSED(prompt);
    AppState &s = *m_deps.state;
    ChatMessage reply(ChatRole::assistant, QString());
    const QUuid id = reply.id;
    s.setChatHistory(s.chatHistory() + ChatMessageList{reply});
    QString text;
    for (const QString &word : chatReply().split(QLatin1Char(' '))) {
        // Checked before each word, because the demo may have stopped during the sleep. Without
        // it, words would go on being written into the restored chat history.
        if (!m_isActive || cancelled(gen) || m_generation != gen)
            co_return;
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += word;
        ChatMessageList history = s.chatHistory();
        // The history may change while the script sleeps, so the message is looked up by id each
        // time instead of by a kept position. If it is gone, the streaming ends.
        auto it = std::find_if(history.begin(), history.end(), [&id](const ChatMessage &m) { return m.id == id; });
        if (it == history.end())
            co_return;
        it->content = text;
        s.setChatHistory(history);
        co_await sleep(0.06);
    }
}
