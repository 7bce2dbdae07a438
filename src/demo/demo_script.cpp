/*
 * Plays one pass of the demo as a coroutine that edits the application state step by step, with
 * waits in between. The pass works on the main task and one integration pill, adds a second agent,
 * asks for an approval and an answer, and lets both shape the closing line before the chat and the
 * recap. What it adds is recorded in members of the engine or carries a fixed id, and the clean-up
 * at the end uses these to take it out again. Requests from real agents take precedence: while one
 * is showing, the demo skips its own.
 */
#include "demo/demo_engine.h"

#include "model/file_diff.h"
#include "model/pill_catalog.h"

namespace {

// Marks the demo's own approval request, so that the clean-up can tell it from a real agent's.
const QString kDemoSession = QStringLiteral("demo_session");
// The fixed id of the second agent's task: looked up before adding it and used again to remove it.
const QString kDemoCodex = QStringLiteral("demo_codex");
const QString kN8n = QStringLiteral("integration_n8n");
const QString kUserPrompt = QStringLiteral("What did you change in LoginForm?");

// Built on the first call and kept, so the reference stays valid for later passes. Only the
// preventDefault and setLoading(true) lines are identical in both versions; the others differ at
// least in indentation and so count as changed in a line-by-line comparison.
const QString &oldLoginForm()
{
    static const QString text = QStringList{
        QStringLiteral("const handleSubmit = async (e) => {"),
        QStringLiteral("  e.preventDefault()"),
        QStringLiteral("  setLoading(true)"),
        QStringLiteral("  const result = await signIn(email, password)"),
        QStringLiteral("  router.push('/dashboard')"),
        QStringLiteral("  setLoading(false)"),
        QStringLiteral("}"),
    }.join(QLatin1Char('\n'));
    return text;
}

const QString &newLoginForm()
{
    static const QString text = QStringList{
        QStringLiteral("const handleSubmit = useCallback(async (e: FormEvent) => {"),
        QStringLiteral("  e.preventDefault()"),
        QStringLiteral("  setLoading(true)"),
        QStringLiteral("  try {"),
        QStringLiteral("    const result = await signIn(email, password)"),
        QStringLiteral("    if (result.error) throw new Error(result.error)"),
        QStringLiteral("    router.push('/dashboard')"),
        QStringLiteral("  } catch (err) {"),
        QStringLiteral("    setError((err as Error).message)"),
        QStringLiteral("  } finally {"),
        QStringLiteral("    setLoading(false)"),
        QStringLiteral("  }"),
        QStringLiteral("}, [email, password, router])"),
    }.join(QLatin1Char('\n'));
    return text;
}

// The label of the first option is also the answer the script assumes when none was given, so
// rename both together.
AskQuestion demoQuestion()
{
    return AskQuestion({AskQuestionItem(
        QStringLiteral("Which test reporter format?"), QStringLiteral("Reporter"),
        {AskQuestionOption(QStringLiteral("Verbose"), QStringLiteral("Full output for each test")),
         AskQuestionOption(QStringLiteral("Dot"), QStringLiteral("Minimal one-dot-per-test")),
         AskQuestionOption(QStringLiteral("JSON"), QStringLiteral("Machine-readable JSON report"))},
        false)});
}

} // namespace

// One pass of the scripted session: every wait is followed by the check that
// this run is still the one playing; a stopped or restarted demo returns
// without touching the state again.
DemoTask<> DemoEngine::runOneDemoCycle(int gen)
{
    // Checked before anything is read or written, as the demo may have been stopped before this
    // coroutine got to run.
    if (!m_isActive)
        co_return;
    AppState &s = *m_deps.state;
// A macro, because a helper function could not co_return on behalf of this coroutine. It expands
// to a bare if, so it must not stand unbraced in front of an else.
#define DEMO_CHECK()                                                                                         \
    if (!running(gen))                                                                                       \
    co_return
    // A copy, held across all the waits: the whole pass stays with this task even if another
    // becomes the main one meanwhile.
    const QString mainId = s.mainPillId();
    const QStringList &rotation = rotatingIntegrationIds();
    // The index only grows and the remainder wraps it: with three ids, index 4 picks number 1. The
    // rotation must not be empty, since the remainder by zero is undefined.
    const QString integrationId = rotation.at(m_demoCycleIndex % rotation.size());

    // 1. The integration pill of this pass.
    const bool present = std::any_of(s.tasks().cbegin(), s.tasks().cend(),
                                     [&](const AgentTask &t) { return t.id == integrationId; });
    if (!present) {
        // An id that the catalog does not know adds no pill, and the pass goes on without one.
        if (const auto def = PillCatalog::definition(integrationId)) {
            // The n8n pill arrives as a finished run with its steps; the others start idle and
            // empty.
            const bool n8n = integrationId == kN8n;
            AgentTask pill(def->id, def->name, def->color(), n8n ? BotState::finished : BotState::idle,
                           n8n ? QStringList{QStringLiteral("Notify on new Stripe payment"),
                                             QStringLiteral("3 nodes executed"), QStringLiteral("Workflow success")}
                               : QStringList{},
                           def->source);
            pill.isIntegration = true;
            s.setTasks(s.tasks() + TaskList{pill});
            // Keeps the id from being listed twice, since injectIntegrationData may have recorded
            // it already.
            if (!m_demoInjectedTaskIds.contains(integrationId))
                m_demoInjectedTaskIds.append(integrationId);
        }
    }
    s.syncMode();
    co_await waitUntilVisible();
    DEMO_CHECK();

    // 2. The main task starts working.
    if (!realRequestView())
        s.setFocusId(mainId);
    // Starts from an empty step list, as the steps below set stepIndex to fixed positions. The
    // closing line of an earlier run has to go too.
    updateTask(mainId, [](AgentTask &t) {
        t.state = BotState::working;
        t.steps.clear();
        t.stepIndex = 0;
        t.finalLine.reset();
    });
    // Worked out once here and kept in the coroutine until step 4 shows it.
    const FileDiff diff =
        DiffEngine::fromEdit(oldLoginForm(), newLoginForm(), QStringLiteral("components/LoginForm.tsx"));
    co_await waitUntilVisible();
    DEMO_CHECK();

    // 3. Reading.
    updateTask(mainId, [](AgentTask &t) {
        // From here on stepIndex points at the step just appended: 0 for reading, 1 for the edit,
        // 2 for the tests.
        t.steps.append(QStringLiteral("Reading auth/middleware.ts"));
        t.stepIndex = 0;
    });
    co_await sleep(2);
    DEMO_CHECK();

    // 4. The edit, with its diff.
    co_await waitUntilVisible();
    DEMO_CHECK();
    // Storing the diff comes first because it yields the id that the step below refers to. The id
    // is tracked so that the clean-up can remove the diff.
    const qint64 diffId = s.appendSessionDiff(diff, mainId);
    trackDemoDiff(diffId, mainId);
    updateTask(mainId, [&](AgentTask &t) {
        t.steps.append(makeDiffStep(diff.name(), diff.added, diff.removed, diffId));
        t.stepIndex = 1;
    });
    co_await sleep(2);
    DEMO_CHECK();

    // 5. The tests.
    co_await waitUntilVisible();
    DEMO_CHECK();
    updateTask(mainId, [](AgentTask &t) {
        // The closing line in step 9 repeats the count of 23.
        t.steps.append(QStringLiteral("Running npm test — 23 tests"));
        t.stepIndex = 2;
    });
    co_await sleep(2);
    DEMO_CHECK();

    // 6. A second agent joins.
    co_await waitUntilVisible();
    DEMO_CHECK();
    const bool hasCodex = std::any_of(s.tasks().cbegin(), s.tasks().cend(),
                                      [](const AgentTask &t) { return t.id == kDemoCodex; });
    // With this check there is at most one such task, even if one is still in the list.
    if (!hasCodex) {
        s.setTasks(s.tasks()
                   + TaskList{AgentTask(kDemoCodex, QStringLiteral("Codex"), QStringLiteral("#E07950"),
                                        BotState::working,
                                        {QStringLiteral("Reading src/api/routes.ts"),
                                         QStringLiteral("Editing routes.ts (+15 -3)")},
                                        AgentSource::agent)});
        s.syncMode();
    }
    co_await sleep(1.5);
    DEMO_CHECK();

    // 7. The approval, unless a real agent's request is showing.
    QString decision = QStringLiteral("allow");
    // When a real request is showing, the decision stays "allow" and the script goes on as if the
    // demo's request had been granted.
    if (!realRequestView()) {
        playSound(QStringLiteral("approval"));
        // The request is stored before the view is expanded, so that the approval view has
        // something to show.
        s.setPendingApproval(ApprovalInfo(kDemoSession, QStringLiteral("Bash"), QStringLiteral("npm test"),
                                          QStringLiteral("{\"command\":\"npm test\"}"), mainId));
        s.setIsPinned(true);
        expand(IslandView::approval);
        decision = co_await waitForApprovalOrTimeout(answerTimeoutSeconds);
        DEMO_CHECK();
    }
    co_await waitUntilVisible();
    DEMO_CHECK();

    // 8. The question, unless a real one is showing.
    QString answer = QStringLiteral("Verbose");
    // Asked again, because a real request may have come in during the waits since step 7.
    if (realRequestView()) {
        co_await waitUntilVisible();
        DEMO_CHECK();
    } else {
        co_await sleep(0.5);
        DEMO_CHECK();
        playSound(QStringLiteral("question"));
        s.setPendingQuestion(demoQuestion());
        s.setIsPinned(true);
        expand(IslandView::question);
        co_await waitForQuestionOrTimeout(answerTimeoutSeconds);
        DEMO_CHECK();
        // No answer leaves the member empty, and "Verbose" stands.
        if (m_lastQuestionAnswer)
            answer = *m_lastQuestionAnswer;
        co_await waitUntilVisible();
        DEMO_CHECK();
    }

    // 9, 10. Finished, with a closing line that follows the answers.
    co_await sleep(0.5);
    DEMO_CHECK();
    playSound(QStringLiteral("finish"));
    // Only "deny" leads to the skipped text; any other decision counts as allowed. With the answer
    // "Dot" the line begins "All 23 tests pass (Dot)."
    const QString finalLine = decision == QLatin1String("deny")
        ? QStringLiteral("npm test skipped (denied). Staged — run tests before merge.")
        : QStringLiteral("All 23 tests pass (") + answer + QStringLiteral("). Auth refactor complete — 94 % coverage.");
    updateTask(mainId, [&finalLine](AgentTask &t) {
        t.state = BotState::finished;
        t.finalLine = finalLine;
    });
    expand(IslandView::finished);
    co_await sleep(2.5);
    DEMO_CHECK();

    // 11 to 14. A short chat.
    co_await waitUntilVisible();
    DEMO_CHECK();
    // The scripted chat starts from an empty history, so earlier messages do not show above it.
    s.setChatHistory({});
    setChatShowing(true);
    expand(IslandView::prompt);
    co_await sleep(1);
    DEMO_CHECK();
    s.setChatHistory(s.chatHistory() + ChatMessageList{ChatMessage(ChatRole::user, kUserPrompt)});
    co_await sleep(0.4);
    DEMO_CHECK();
    // Takes the run number as well, so that it can tell when its run is over. Its return does not
    // end this coroutine, hence the check that follows.
    co_await streamChatResponse(kUserPrompt, gen);
    DEMO_CHECK();
    co_await sleep(2);
    DEMO_CHECK();

    // 15. The weekly recap.
    co_await waitUntilVisible();
    DEMO_CHECK();
    setChatShowing(false);
    expand(IslandView::recap);
    co_await sleep(5);
    DEMO_CHECK();
#undef DEMO_CHECK

    // 16. Clean-up.
    s.setChatHistory({});
    // There are no waits from here on, so the clean-up runs in one go and needs no more checks. A
    // pass that was stopped earlier does not get here.
    s.setStateOverride(std::nullopt);
    updateTask(mainId, [](AgentTask &t) {
        t.state = BotState::idle;
        t.steps.clear();
        t.stepIndex = 0;
        t.finalLine.reset();
        t.pillBadge.reset();
    });
    // The ids are read before their entry is dropped on the next line; without an entry, value()
    // gives an empty list.
    removeDemoDiffs(mainId, m_demoDiffIds.value(mainId));
    m_demoDiffIds.remove(mainId);
    removeTasks(kDemoCodex);
    removeTasks(integrationId);
    m_demoInjectedTaskIds.removeAll(integrationId);
    // Counted only at the end of a full pass, so a pass cut short does not move the rotation on.
    ++m_demoCycleIndex;
    const bool realApproval = realApprovalHeld();
    // Clears only the demo's own request, known by its session id.
    if (s.pendingApproval() && s.pendingApproval()->sessionId == kDemoSession && !realApproval)
        s.setPendingApproval(std::nullopt);
    // The question carries no session id to compare, so it is cleared unless a real one is held.
    if (!realQuestionHeld())
        s.setPendingQuestion(std::nullopt);
    // Steps 7 and 8 pinned the island. The pin is released only when nothing is pending, so a real
    // request keeps it.
    if (!s.pendingApproval() && !s.pendingQuestion())
        s.setIsPinned(false);
    if (!realRequestView())
        s.setFocusId(mainId);
    // Back to the defaults: an answer left here would be taken at step 8 of the next pass if
    // nobody answered.
    m_lastApprovalDecision = QStringLiteral("allow");
    m_lastQuestionAnswer.reset();
    collapse();
}
