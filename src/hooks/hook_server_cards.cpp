// Permission requests and agent questions: connections held open until the
// user answers on the island's card, the relay hangs up or the wait ends.

#include "hooks/hook_server.h"
#include "hooks/hook_payload.h"
#include "model/text_rules.h"

#include "state/island_notifications.h"
#include "hooks/claude_host.h"
#include "hooks/fd_watcher.h"
#include "hooks/hook_socket.h"
#include "model/approval_policy.h"
#include "state/app_state.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <unistd.h>

namespace {

// Puts permission requests and agent questions on the island's cards while their connections wait
// for an answer. A request is first routed by agent tag and host; without a card route it is
// handed back at once with the ask reply. Otherwise its descriptor goes to a watcher under a fresh
// token, the session is put on its pill, and the card takes pin and focus. The card ends by the
// user's answer, the relay hanging up, a time-out or a newer request. Each of these changes the
// token, so callbacks still waiting for the old request find a mismatch and do nothing.
const QString kClaudePill = QStringLiteral("integration_claude");
// Kept in lower case because hostContext compares it with a lower-cased bundle id.
const QString kCursorBundle = QStringLiteral("com.todesktop.230313mzl4w4u92");

// Where a request came from, for the card route.
struct HostContext
{
    // At most one of the three is set: cursor wins over vscode, and host is looked up only when
    // neither applies.
    bool cursor = false;
    bool vscode = false;
    std::optional<ClaudeHost> host;
};

// Example: term_program "vscode" together with the Cursor bundle id gives cursor alone, because
// the bundle id is tested first.
HostContext hostContext(const QJsonObject &payload)
{
    HostContext context;
    const QString termProgram = HookPayload::text(payload, QLatin1String("term_program"));
    // The relay sends Linux desktop ids ("cursor", "code"); compare in one form.
    const QString bundleId = ClaudeHost::canonicalBundleId(HookPayload::text(payload, QLatin1String("bundle_id")));
    context.cursor = bundleId.toLower() == kCursorBundle;
    context.vscode = !context.cursor
        && (termProgram.toLower().contains(QLatin1String("vscode"))
            || bundleId.toLower().contains(QLatin1String("vscode")));
    if (!context.cursor && !context.vscode)
        context.host = ClaudeHost::terminal(termProgram, bundleId);
    return context;
}

} // namespace

// Turns a tool input into text that can be compared later: {"b":1,"a":2} and {"a":2,"b":1} both
// give {"a":2,"b":1}. processEvent uses it to tell whether a finished tool call is the one on the
// card.
QString HookServer::approvalInputKey(const QJsonObject &input)
{
    // A missing input and an empty one share the empty key, since the caller passes an empty
    // object for both.
    if (input.isEmpty())
        return QString();
    // QJsonDocument writes object members in sorted key order.
    return QString::fromUtf8(QJsonDocument(input).toJson(QJsonDocument::Compact));
}

// ---- Replies ---------------------------------------------------------------------

void HookServer::cancelApprovalFDSource()
{
    approvalFDSource.reset(); // closes the descriptor
}

void HookServer::cancelQuestionFDSource()
{
    // Closes the descriptor as well, so pendingQuestionFD must be set to -1 along with it.
    questionFDSource.reset();
}

void HookServer::setFocusAnimated(const QString &id)
{
    // The views animate focus changes themselves.
    state().setFocusId(id);
}

// Gives the focus back after a card, but only if it is still on the card's pill and the remembered
// pill still exists. If the user has moved to another pill meanwhile, that choice stands.
void HookServer::restoreFocus(std::optional<QString> &remembered, const QString &cardPillId)
{
    if (!remembered)
        return;
    const QString target = *remembered;
    // Cleared before the checks, so a target that cannot be restored now is not carried over to
    // the next card. The copy above is needed because this empties the caller's member.
    remembered.reset();
    const auto focus = state().focusId();
    if (focus && *focus == cardPillId && taskIndex(target) >= 0)
        setFocusAnimated(target);
}

void HookServer::showOverviewOrEmpty()
{
    state().setView(state().tasks().isEmpty() ? IslandView::empty : IslandView::overview);
}

// ---- Permission requests ------------------------------------------------------------

void HookServer::processPermissionRequest(int fd, const QJsonObject &payload)
{
    // The descriptor is owned from here on: each path either answers and closes it or hands it to
    // the watcher.
    const QString session = HookPayload::session(payload);
    const QString cwd = HookPayload::text(payload, QLatin1String("cwd"));
    const QString projectName = HookPayload::projectName(cwd);
    const QString agent = HookPayload::text(payload, QLatin1String("pebblo_agent"));
    // The relay sends Linux desktop ids ("cursor", "code"); compare in one form.
    const QString bundleId = ClaudeHost::canonicalBundleId(HookPayload::text(payload, QLatin1String("bundle_id")));
    const bool codex = agent == QLatin1String("codex");
    const bool copilot = agent == QLatin1String("copilot");
    const bool muse = agent == QLatin1String("muse");
    const bool hermes = agent == QLatin1String("hermes");
    const QJsonValue transport = payload.value(QLatin1String("pebblo_has_transport"));
    // Hermes needs both the user's setting and a JSON true from the relay; the text "true" does
    // not count. Failing that, its tag still passes validateAgent, so it becomes otherAgent below
    // and gets the ask reply.
    const bool hermesActive = hermes
        && state().settings().boolValue(QStringLiteral("hermesApprovalsEnabled")).value_or(false)
        && transport.isBool() && transport.toBool();
    const HostContext where = hostContext(payload);
    const bool terminalCards = where.host && ClaudeHost::terminalCardsEnabled(state().settings());
    // A valid tag without a card of its own. It is refused even when it runs inside Cursor or VS
    // Code, so that its request never shows up on another agent's pill.
    const bool otherAgent = !codex && !copilot && !muse && !hermesActive && validateAgent(agent).has_value();

    // VS Code and terminal requests keep this default.
    QString pillId = kClaudePill;
    if (codex)
        pillId = QStringLiteral("agent_codex");
    else if (copilot)
        pillId = QStringLiteral("agent_copilot");
    else if (muse)
        pillId = QStringLiteral("agent_muse");
    else if (hermesActive)
        pillId = QStringLiteral("agent_hermes");
    else if (where.cursor)
        pillId = QStringLiteral("agent_cursor");

    const bool cardRoute = codex || copilot || muse || hermesActive || where.cursor || where.vscode || terminalCards;
    if (otherAgent || !cardRoute) {
        answerAndClose(fd, kHookAskReply);
        return;
    }

    const QJsonValue toolValue = payload.value(QLatin1String("tool_name"));
    // A request without a usable tool name is still shown, under the name "Tool".
    const QString tool = toolValue.isString() ? toolValue.toString() : QStringLiteral("Tool");
    const QJsonValue inputValue = payload.value(QLatin1String("tool_input"));
    const QJsonObject input = inputValue.isObject() ? inputValue.toObject() : QJsonObject();
    const QString inputKey = approvalInputKey(input);
    blLog(QStringLiteral("PermissionRequest %1 [%2]").arg(graphemePrefix(tool, 64), pillId));

    // Questions are not approvals; their card comes from processQuestionRequest.
    if (tool == QLatin1String("AskUserQuestion")) {
        answerAndClose(fd, kHookAskReply);
        return;
    }
    // An input that is not an object is passed as a null value. The refusals up to here come
    // before any held state is touched, so a refused request leaves an earlier card as it was.
    const auto command = ApprovalPolicy::commandToPresent(tool, inputValue.isObject() ? inputValue : QJsonValue());
    if (!command) {
        answerAndClose(fd, kHookAskReply);
        return;
    }

    if (pendingApprovalFD >= 0) {
        // A newer request replaces the card; the older relay asks in its agent.
        std::unique_ptr<FdWatcher> old = std::move(approvalFDSource);
        // The old watcher is moved out first, which leaves approvalFDSource free for the new
        // request while the old reply is being sent.
        answerAndRelease(std::move(old), kHookAskReply);
    }
    // Tokens start at 1, so 0 can mean that nothing is held. If request 1 is replaced by request
    // 2, the timer of request 1 compares 1 with 2 and returns.
    const std::uint64_t token = ++m_nextToken;
    m_approvalToken = token;
    pendingApprovalFD = fd;
    m_activeSessionId = session;

    // Must run before the upsert, which overwrites the pill's name and folder: the session shown
    // so far is put aside with its own values first.
    showSession(pillId, sessionKeyOf(session, pillId, cwd));
    upsertWorkspaceTask(pillId, projectName, cwd, where.host ? std::optional<QString>(where.host->bundleId) : std::nullopt,
                        bundleId);
    // Needed when the upsert has just created the pill, because the first call does nothing
    // without one. Otherwise the session is already shown and this returns at once.
    showSession(pillId, sessionKeyOf(session, pillId, cwd));
    state().updateTask(pillId, BotState::approval);
    // The input key travels with the card so that processEvent can match a later PostToolUse
    // against it.
    state().setPendingApproval(ApprovalInfo(session, tool, *command, inputKey, pillId));
    state().setIsPinned(true);
    playSound(QStringLiteral("approval"));
    // Set only when nothing is remembered yet. With focus on A, a card on B and then a replacement
    // on C, the value stays A, and the focus returns there rather than to B.
    if (!focusBeforeApproval)
        focusBeforeApproval = state().focusId() ? state().focusId() : std::optional<QString>();
    // A focus of none is remembered as none: nothing to restore.
    setFocusAnimated(pillId);
    expandIfNeeded(IslandView::approval);

    std::weak_ptr<int> alive = m_lifetime;
    // Runs when the relay's end of the connection goes away, taken as a sign that the agent dealt
    // with the request itself. The lifetime is tested first, so that no member is read once the
    // server is gone.
    approvalFDSource = std::make_unique<FdWatcher>(fd, [this, alive, token, pillId] {
        if (alive.expired() || token != m_approvalToken || pendingApprovalFD < 0)
            return;
        dismissApprovalCard(QStringLiteral("Handled in %1.").arg(HookPayload::agentName(pillId, claudeHostName())));
    });
    // 110 seconds for Copilot and Muse, 115 for the others. The later() wrapper covers the
    // server's lifetime, so only the token and descriptor need checking here.
    later(copilot || muse ? shortApprovalWaitMs : approvalWaitMs, [this, token, pillId] {
        if (token != m_approvalToken || pendingApprovalFD < 0)
            return;
        dismissApprovalCard(QStringLiteral("Still waiting in %1.").arg(HookPayload::agentName(pillId, claudeHostName())));
    });
}

void HookServer::sendApprovalDecision(const QString &decision)
{
    // A copy, because the pending approval is cleared below while its pill id is still needed.
    const auto pending = state().pendingApproval();
    // The demo's card has no connection behind it. If a real request is held, this branch is
    // skipped and the decision goes to the relay.
    if (collaborators().demoIsActive() && pending && pending->sessionId == QLatin1String("demo_session")
        && pendingApprovalFD < 0) {
        state().setPendingApproval(std::nullopt);
        state().setIsPinned(false);
        showOverviewOrEmpty();
        collaborators().demoHandleApprovalDecision(decision);
        return;
    }
    // The held state is emptied before the reply goes out, so neither the time-out nor the watcher
    // can act on this request again.
    const int fd = pendingApprovalFD;
    pendingApprovalFD = -1;
    m_approvalToken = 0;
    std::unique_ptr<FdWatcher> watcher = std::move(approvalFDSource);
    const QByteArray line = ApprovalPolicy::response(decision).toUtf8();
    // With no connection to answer, the card is still taken down and the pill put back to work.
    if (fd < 0 || !watcher)
        watcher.reset();
    else
        answerAndRelease(std::move(watcher), line);

    const QString pillId = pending ? pending->pillId : kClaudePill;
    state().setPendingApproval(std::nullopt);
    state().setIsPinned(false);
    collaborators().recapRecordDecision(pillId, decision);
    state().updateTask(pillId, BotState::working);
    clearPillBadge(pillId);
    restoreFocus(focusBeforeApproval, pillId);
    showOverviewOrEmpty();
}

void HookServer::dismissApprovalCard(const QString &note)
{
    // Ends a card without a decision from the user, so nothing is recorded for the recap and no
    // reply line is written here. The watcher, the time-out and processEvent all come through this
    // method.
    cancelApprovalFDSource();
    pendingApprovalFD = -1;
    m_approvalToken = 0;
    const auto pending = state().pendingApproval();
    const QString pillId = pending ? pending->pillId : kClaudePill;
    state().setPendingApproval(std::nullopt);
    state().setIsPinned(false);
    state().updateTask(pillId, BotState::working);
    clearPillBadge(pillId);
    restoreFocus(focusBeforeApproval, pillId);
    state().setNoteMessage(note);
    state().setView(IslandView::note);
    // The note stays for 3000 ms before the island is asked to collapse.
    later(noteCollapseMs, [this] { post(IslandNotification::islandCollapse); });
}

// ---- Questions ------------------------------------------------------------------------

void HookServer::processQuestionRequest(int fd, const AskQuestion &parsed, const QJsonObject &payload)
{
    // Follows the same course as processPermissionRequest, with its own descriptor, token and
    // remembered focus, so an approval and a question can be held at the same time.
    const QString session = HookPayload::session(payload);
    const QString cwd = HookPayload::text(payload, QLatin1String("cwd"));
    const QString projectName = HookPayload::projectName(cwd);
    const bool codex = HookPayload::text(payload, QLatin1String("pebblo_agent")) == QLatin1String("codex");
    const HostContext where = hostContext(payload);
    const bool terminalCards = where.host && ClaudeHost::terminalCardsEnabled(state().settings());
    const QString pillId = codex ? QStringLiteral("agent_codex")
        : where.cursor           ? QStringLiteral("agent_cursor")
                                 : kClaudePill;
    // Refused before the held question is touched, so an earlier card survives.
    if (!(codex || where.cursor || where.vscode || terminalCards)) {
        answerAndClose(fd, kHookAskReply);
        return;
    }
    const QString sessionKey = sessionKeyOf(session, pillId, cwd);

    if (pendingQuestionFD >= 0) {
        std::unique_ptr<FdWatcher> old = std::move(questionFDSource);
        answerAndRelease(std::move(old), kHookAskReply);
    }
    const std::uint64_t token = ++m_nextToken;
    m_questionToken = token;
    pendingQuestionFD = fd;
    m_activeSessionId = session;
    questionPillId = pillId;
    // Holds the session key rather than the raw id, so a session without an id can still be
    // credited in the recap: on the Claude pill in /a it is "integration_claude+/a".
    questionSessionId = sessionKey;

    // Called on both sides of the upsert for the same reason as with approvals: first to save the
    // old session's lines, then to mark a pill that is new.
    showSession(pillId, sessionKey);
    upsertWorkspaceTask(pillId, projectName, cwd, where.host ? std::optional<QString>(where.host->bundleId) : std::nullopt,
                        HookPayload::text(payload, QLatin1String("bundle_id")));
    showSession(pillId, sessionKey);
    state().updateTask(pillId, BotState::question);
    state().setPendingQuestion(parsed);
    state().setIsPinned(true);
    playSound(QStringLiteral("approval"));
    if (!focusBeforeQuestion)
        focusBeforeQuestion = state().focusId();
    setFocusAnimated(pillId);
    expandIfNeeded(IslandView::question);

    std::weak_ptr<int> alive = m_lifetime;
    questionFDSource = std::make_unique<FdWatcher>(fd, [this, alive, token] {
        if (alive.expired() || token != m_questionToken || pendingQuestionFD < 0)
            return;
        dismissQuestionCard(QString());
    });
    later(questionWaitMs, [this, token] {
        if (token != m_questionToken || pendingQuestionFD < 0)
            return;
        // Unlike an approval's time-out, this one sends the ask reply before closing. The fields
        // are emptied first and the watcher moved out, so dismissQuestionCard finds nothing left
        // to close.
        pendingQuestionFD = -1;
        m_questionToken = 0;
        answerAndRelease(std::move(questionFDSource), kHookAskReply);
        dismissQuestionCard(QString());
    });
}

void HookServer::sendQuestionAnswers(const QJsonObject &answers)
{
    // While the demo runs, a question with no held connection is taken to be the demo's own.
    if (collaborators().demoIsActive() && pendingQuestionFD < 0) {
        state().setPendingQuestion(std::nullopt);
        state().setIsPinned(false);
        showOverviewOrEmpty();
        collaborators().demoHandleQuestionAnswered(answers);
        return;
    }
    const int fd = pendingQuestionFD;
    pendingQuestionFD = -1;
    m_questionToken = 0;
    std::unique_ptr<FdWatcher> watcher = std::move(questionFDSource);
    // Taken out and cleared so that one question is credited once; a repeated call finds an empty
    // key and records nothing.
    const QString sessionKey = questionSessionId;
    questionSessionId.clear();
    if (fd < 0 || !watcher) {
        watcher.reset();
    } else {
        // Answers {"Color":"Blue"} become
        // {"answers":{"Color":"Blue"},"permissionDecision":"answer"} on the wire.
        QJsonObject reply;
        reply.insert(QStringLiteral("permissionDecision"), QStringLiteral("answer"));
        reply.insert(QStringLiteral("answers"), answers);
        // Qt writes "/" unescaped and the line stays on one line.
        answerAndRelease(std::move(watcher), QJsonDocument(reply).toJson(QJsonDocument::Compact));
    }
    if (!sessionKey.isEmpty())
        collaborators().recapRecordQuestionAnswered(sessionKey);
    dismissQuestionCard(QString());
}

void HookServer::sendQuestionAsk()
{
    // Hands the question back to the agent. The card is dismissed even when no connection is held.
    const int fd = pendingQuestionFD;
    pendingQuestionFD = -1;
    m_questionToken = 0;
    std::unique_ptr<FdWatcher> watcher = std::move(questionFDSource);
    if (fd >= 0 && watcher)
        answerAndRelease(std::move(watcher), kHookAskReply);
    dismissQuestionCard(QString());
}

void HookServer::releaseQuestionFD()
{
    // Lets go of the connection and the pending question only; view, pin, focus and the pill's
    // state are left to the caller, unlike in sendQuestionAsk.
    if (pendingQuestionFD < 0)
        return;
    pendingQuestionFD = -1;
    m_questionToken = 0;
    std::unique_ptr<FdWatcher> watcher = std::move(questionFDSource);
    state().setPendingQuestion(std::nullopt);
    answerAndRelease(std::move(watcher), kHookAskReply);
}

void HookServer::dismissQuestionCard(const QString &note)
{
    // Does nothing for callers that have already moved the watcher out to answer; when the relay
    // hung up, this is what closes the descriptor.
    cancelQuestionFDSource();
    pendingQuestionFD = -1;
    m_questionToken = 0;
    state().setPendingQuestion(std::nullopt);
    state().setIsPinned(false);
    state().updateTask(questionPillId, BotState::working);
    clearPillBadge(questionPillId);
    restoreFocus(focusBeforeQuestion, questionPillId);
    // An empty note goes straight back to the overview, or to the empty view when there are no
    // tasks.
    if (!note.isEmpty()) {
        state().setNoteMessage(note);
        state().setView(IslandView::note);
        later(noteCollapseMs, [this] { post(IslandNotification::islandCollapse); });
    } else {
        showOverviewOrEmpty();
    }
}
