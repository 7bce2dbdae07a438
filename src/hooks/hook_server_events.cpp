// Ordinary hook events and the session pills they drive.

#include "hooks/hook_server.h"
#include "hooks/hook_payload.h"
#include "model/text_rules.h"

#include "state/island_notifications.h"
#include "hooks/claude_host.h"
#include "model/island_geometry.h"
#include "model/pill_catalog.h"
#include "state/app_state.h"

#include <QJsonValue>

namespace {

// Turns hook events into changes on the session pills: state, steps, badge, final line, sounds and
// recap counts. processEvent picks a pill from the agent tag or host, lets a pending approval card
// on that pill swallow or be dismissed by the event, puts the event's session on the pill and then
// acts on the event's name. A pill shows one session at a time; the lines of the others wait in
// m_sessionLines and are swapped in by showSession. The helpers work on a copy of the task list
// and store it back with setTasks.
const QString kClaudePill = QStringLiteral("integration_claude");
const QString kCursorBundle = QStringLiteral("com.todesktop.230313mzl4w4u92");

} // namespace

// ---- Session tasks -----------------------------------------------------------

std::optional<QString> HookServer::validateAgent(const QString &tag)
{
    // "my-agent2" passes, while "My_agent" fails at its first letter. The tag "claude" is refused
    // so that Claude's events are routed by their host instead.
    if (tag.isEmpty() || tag.size() > 24 || tag == QLatin1String("claude"))
        return std::nullopt;
    for (QChar c : tag) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-'))
            return std::nullopt;
    }
    return tag;
}

// Only a whole name matches, in any case: "Brim_Let" becomes "Brim Let", but "brimlet-docs" stays
// as it is.
QString HookServer::aliasProjectName(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("brim-let") || lower == QLatin1String("brimlet")
        || lower == QLatin1String("brim_let"))
        return QStringLiteral("Brim Let");
    return name;
}

std::optional<HookServer::PillRoute> HookServer::pillRoute(const QJsonObject &payload)
{
    const QString agent = HookPayload::text(payload, QLatin1String("pebblo_agent"));
    const QString termProgram = HookPayload::text(payload, QLatin1String("term_program"));
    // The relay sends Linux desktop ids ("cursor", "code"); compare in one form.
    const QString bundleId = ClaudeHost::canonicalBundleId(HookPayload::text(payload, QLatin1String("bundle_id")));
    // Must come before validateAgent, which accepts "codex" too and would make it an external
    // pill.
    if (agent == QLatin1String("codex"))
        return PillRoute{QStringLiteral("agent_codex"), false, std::nullopt};
    // Any other valid tag gets a pill of its own, whatever host it runs in: "hermes" gives
    // "agent_hermes".
    if (auto tag = validateAgent(agent))
        return PillRoute{QStringLiteral("agent_") + *tag, true, std::nullopt};
    const QString bundleLower = bundleId.toLower();
    // Tested before VS Code, so that a Cursor session whose term_program says "vscode" still lands
    // on the Cursor pill.
    if (bundleLower == kCursorBundle)
        return PillRoute{QStringLiteral("agent_cursor"), false, std::nullopt};
    if (termProgram.toLower().contains(QLatin1String("vscode")) || bundleLower.contains(QLatin1String("vscode")))
        return PillRoute{kClaudePill, false, std::nullopt};
    // Only terminal sessions carry a host app; it ends up on the Claude pill, where claudeHostName
    // reads it.
    if (auto host = ClaudeHost::terminal(termProgram, bundleId))
        return PillRoute{kClaudePill, false, host->bundleId};
    // No known source: processEvent logs the event and drops it.
    return std::nullopt;
}

// The index holds only until the list changes, so look it up again after an insert or removal.
// Returns -1 for an unknown pill.
int HookServer::taskIndex(const QString &id) const
{
    const TaskList &tasks = state().tasks();
    for (int i = 0; i < tasks.size(); ++i)
        if (tasks[i].id == id)
            return i;
    return -1;
}

QString HookServer::claudeHostName() const
{
    // Without a Claude pill the name is asked for with no host app.
    const int i = taskIndex(kClaudePill);
    return ClaudeHost::name(i >= 0 ? state().tasks()[i].hostApp : std::nullopt);
}

// The last argument marks the three workspace pills as integration pills. Without a catalogue
// entry these get a fixed grey, while other agents get a colour worked out from their name.
AgentTask HookServer::newSessionTask(const QString &pillId, const QString &name)
{
    const auto definition = PillCatalog::definition(pillId);
    const bool workspace = pillId == kClaudePill || pillId == QLatin1String("agent_cursor")
        || pillId == QLatin1String("agent_codex");
    if (workspace)
        return AgentTask(pillId, name, definition ? definition->color() : QStringLiteral("#C0C4CC"), BotState::idle,
                         0, {}, definition ? definition->source : AgentSource::agent, true);
    return AgentTask(pillId, name, definition ? definition->color() : IslandConst::colorForProject(name),
                     BotState::idle, 0, {}, AgentSource::agent, false);
}

void HookServer::upsertExternalAgent(const QString &id, const QString &name)
{
    // An existing pill keeps its name and place, so repeated events from the agent are harmless
    // here.
    if (taskIndex(id) >= 0)
        return;
    const AgentTask task = newSessionTask(id, name);
    TaskList tasks = state().tasks();
    // New agents go directly behind the Claude pill: with Claude at 0 the newcomer takes 1 and
    // pushes earlier ones to the right. Without Claude it goes to the end.
    const int claude = taskIndex(kClaudePill);
    if (claude >= 0)
        tasks.insert(claude + 1, task);
    else
        tasks.append(task);
    state().setTasks(tasks);
    // A new pill takes the focus only when no pill has it; it never pulls the user away from
    // another.
    if (!state().focusId())
        state().setFocusId(id);
    state().syncMode();
}

void HookServer::upsertWorkspaceTask(const QString &id, const QString &projectName, const QString &cwd,
                                     const std::optional<QString> &hostApp, const QString &bundleId)
{
    const int existing = taskIndex(id);
    if (existing < 0) {
        AgentTask task = newSessionTask(id, projectName);
        if (!cwd.isEmpty())
            task.sessionCwd = cwd;
        if (!bundleId.isEmpty())
            task.sessionBundleId = bundleId;
        if (id == kClaudePill)
            task.hostApp = hostApp;
        TaskList tasks = state().tasks();
        // A new workspace pill goes right behind the main pill, or to the front when the main pill
        // is not in the list.
        const int main = taskIndex(state().mainPillId());
        tasks.insert(main >= 0 ? main + 1 : 0, task);
        state().setTasks(tasks);
        if (!state().focusId())
            state().setFocusId(id);
        state().syncMode();
        return;
    }
    TaskList tasks = state().tasks();
    AgentTask &task = tasks[existing];
    // On an existing pill the name is replaced each time, while an empty folder or bundle id
    // leaves the earlier value in place.
    task.name = projectName;
    if (!cwd.isEmpty())
        task.sessionCwd = cwd;
    // Replaced even by none, so a Claude session that moves from a terminal to VS Code does not
    // keep the terminal's name.
    if (id == kClaudePill)
        task.hostApp = hostApp;
    if (!bundleId.isEmpty())
        task.sessionBundleId = bundleId;
    state().setTasks(tasks);
}

QString HookServer::sessionKeyOf(const QString &session, const QString &pillId, const QString &cwd)
{
    // Sessions without an id are told apart by pill and folder: in /home/a on the Claude pill the
    // key is "integration_claude+/home/a". Two such sessions in the same folder share one key.
    return (session.isEmpty() || session == QLatin1String("unknown")) ? pillId + QLatin1Char('+') + cwd : session;
}

void HookServer::showSession(const QString &pillId, const QString &sessionKey)
{
    // Does nothing without a pill or when the session is already shown. Callers that may create
    // the pill therefore call this again after creating it.
    const int i = taskIndex(pillId);
    if (i < 0 || state().tasks()[i].sessionKey == sessionKey)
        return;
    TaskList tasks = state().tasks();
    AgentTask &task = tasks[i];
    QHash<QString, SessionLines> &kept = m_sessionLines[pillId];
    // The session leaving the pill is put aside first. The growing use counter records the order
    // in which sessions were put aside.
    if (task.sessionKey) {
        kept.insert(*task.sessionKey, SessionLines{task.name, task.sessionCwd, task.sessionBundleId, task.hostApp,
                                                   task.steps, task.stepIndex, task.finalLine, ++m_sessionUse});
        // Sessions that ended without a SessionEnd must not pile up.
        while (kept.size() > maxKeptSessions) {
            // With 32 sessions kept, a 33rd pushes out the one with the lowest counter. The
            // session just put aside has the highest, so it is not the one dropped.
            auto oldest = kept.begin();
            for (auto it = kept.begin(); it != kept.end(); ++it)
                if (it->lastUse < oldest->lastUse)
                    oldest = it;
            kept.erase(oldest);
        }
        // Looked up only now, because the insert and erase above can invalidate iterators into the
        // hash.
        const auto back = kept.constFind(sessionKey);
        if (back != kept.constEnd()) {
            task.name = back->name;
            task.sessionCwd = back->sessionCwd;
            task.sessionBundleId = back->sessionBundleId;
            task.hostApp = back->hostApp;
            task.steps = back->steps;
            task.stepIndex = back->stepIndex;
            task.finalLine = back->finalLine;
            // The session on the pill is not kept here as well; its lines would be out of date
            // after the next step. The iterator must not be used after this.
            kept.remove(sessionKey);
        } else {
            // A session not seen before starts with no lines of its own.
            task.steps.clear();
            task.stepIndex = 0;
            task.finalLine.reset();
        }
    } else if (const auto back = kept.constFind(sessionKey); back != kept.constEnd()) {
        // The pill came back after another session ended on it.
        task.steps = back->steps;
        // Only the lines come back in this case; name, folder and host stay as the pill already
        // has them.
        task.stepIndex = back->stepIndex;
        task.finalLine = back->finalLine;
        kept.remove(sessionKey);
    }
    // Set last, since the old key was needed above to file the old session's lines.
    task.sessionKey = sessionKey;
    state().setTasks(tasks);
}

void HookServer::forgetSession(const QString &pillId, const QString &sessionKey)
{
    // Touches only the lines put aside, not what the pill shows. A pill with nothing kept any more
    // loses its entry too.
    const auto pill = m_sessionLines.find(pillId);
    if (pill == m_sessionLines.end())
        return;
    pill->remove(sessionKey);
    if (pill->isEmpty())
        m_sessionLines.erase(pill);
}

void HookServer::appendStep(const QString &id, const QString &step, bool diffStep)
{
    // A step for a pill that is gone is dropped.
    const int i = taskIndex(id);
    if (i < 0)
        return;
    TaskList tasks = state().tasks();
    AgentTask &task = tasks[i];
    // A step is one line of the pill; outside text (a tool name, a message)
    // is bounded so that twenty of them stay small.
    constexpr qsizetype maxStep = 2000;
    // Cut through graphemePrefix, so that a character made of several code units is not split.
    const QString bounded = step.size() > maxStep ? graphemePrefix(step, maxStep) : step;
    // A diff step goes in untouched, since its marker is what sets it apart; all other text is
    // made plain so that it cannot pass for one.
    task.steps.append(diffStep ? step : plainStepText(bounded));
    // The 21st step pushes out the first, and stepIndex then points at 19, the newest.
    while (task.steps.size() > 20)
        task.steps.removeFirst();
    task.stepIndex = task.steps.size() - 1;
    state().setTasks(tasks);
}

void HookServer::setPillBadge(const QString &id, PillBadge badge)
{
    const int i = taskIndex(id);
    if (i < 0)
        return;
    TaskList tasks = state().tasks();
    tasks[i].pillBadge = badge;
    state().setTasks(tasks);
}

void HookServer::clearPillBadge(const QString &id)
{
    const int i = taskIndex(id);
    // Returns early when there is no badge, so the task list is not stored again without a change.
    if (i < 0 || !state().tasks()[i].pillBadge)
        return;
    TaskList tasks = state().tasks();
    tasks[i].pillBadge.reset();
    state().setTasks(tasks);
}

void HookServer::clearFinalLine(const QString &id)
{
    const int i = taskIndex(id);
    // Same early return as for the badge; this runs at the start of every prompt and tool call.
    if (i < 0 || !state().tasks()[i].finalLine)
        return;
    TaskList tasks = state().tasks();
    tasks[i].finalLine.reset();
    state().setTasks(tasks);
}

void HookServer::setFinalLine(const QString &id, const QString &line)
{
    const int i = taskIndex(id);
    if (i < 0)
        return;
    TaskList tasks = state().tasks();
    tasks[i].finalLine = line;
    state().setTasks(tasks);
}

void HookServer::expandIfNeeded(IslandView view)
{
    // The views that call for the user's attention. Others, such as the overview, may reveal a
    // hidden island but do not expand it.
    const bool attention = view == IslandView::approval || view == IslandView::question
        || view == IslandView::error || view == IslandView::finished || view == IslandView::confused;
    // In an expanded island an approval or question always takes over. Error, finished and
    // confused views wait while an approval is pending, so that they do not cover a card someone
    // has to answer.
    if (state().mode() == IslandMode::expanded) {
        if (view == IslandView::approval || view == IslandView::question)
            state().setView(view);
        else if (attention && !state().pendingApproval())
            state().setView(view);
        return;
    }
    // The view travels with the notification, so the receiver knows which page to open.
    if (attention)
        post(IslandNotification::hookExpand, QVariant::fromValue(view));
    else if (state().mode() == IslandMode::hidden)
        post(IslandNotification::hookReveal);
}

// ---- Events --------------------------------------------------------------------

void HookServer::processEvent(const QString &name, const QJsonObject &payload)
{
    const QString session = HookPayload::session(payload);
    const QString cwd = HookPayload::text(payload, QLatin1String("cwd"));
    const QString projectName = HookPayload::projectName(cwd);
    const auto route = pillRoute(payload);
    if (!route) {
        const QString termProgram = HookPayload::text(payload, QLatin1String("term_program"));
        const QString source = termProgram.isEmpty() ? HookPayload::text(payload, QLatin1String("bundle_id")) : termProgram;
        // Outside text: escaped by the log, and bounded here.
        blLog(QStringLiteral("Ignored %1 from %2 (%3)")
                  .arg(graphemePrefix(name, 64), graphemePrefix(source, 64),
                       graphemePrefix(projectName, 64)));
        return;
    }
    const QString pillId = route->pillId;
    const bool external = route->external;
    // Read before the event changes anything: dismissing a card below can move the focus back to
    // another pill, yet Stop and StopFailure should judge by where the user was looking.
    const bool focused = state().focusId() && *state().focusId() == pillId;
    const QString sessionKey = sessionKeyOf(session, pillId, cwd);
    // The relay sends Linux desktop ids ("cursor", "code"); compare in one form.
    const QString bundleId = ClaudeHost::canonicalBundleId(HookPayload::text(payload, QLatin1String("bundle_id")));
    const QJsonObject toolInput = HookPayload::object(payload, QLatin1String("tool_input"));

    // A card of this pill swallows its events, unless they show that the
    // request was answered in the agent.
    if (const auto &approval = state().pendingApproval();
        approval && approval->pillId == pillId && approval->sessionId != QLatin1String("demo_session")) {
        // Built before dismissApprovalCard clears the approval that the pill id comes from.
        const QString note =
            QStringLiteral("Handled in ") + HookPayload::agentName(approval->pillId, claudeHostName()) + QLatin1Char('.');
        bool dismissed = false;
        if (name == QLatin1String("PostToolUse") || name == QLatin1String("PostToolUseFailure")) {
            // Session, tool and input must all match. With a card for Bash {"command":"ls"}, the
            // result of a parallel Bash {"command":"pwd"} in the same session does not take the
            // card down.
            if (session == approval->sessionId && HookPayload::text(payload, QLatin1String("tool_name")) == approval->tool
                && approvalInputKey(toolInput) == approval->inputKey) {
                dismissApprovalCard(note);
                dismissed = true;
            }
        } else if ((name == QLatin1String("Stop") || name == QLatin1String("StopFailure")
                    || name == QLatin1String("UserPromptSubmit") || name == QLatin1String("SessionEnd")
                    || name == QLatin1String("Interrupt"))
                   && session == approval->sessionId) {
            // These events show that the session has moved on, so the session id alone is enough.
            dismissApprovalCard(note);
            dismissed = true;
        }
        // A swallowed event changes no state and reaches no recap. One that dismissed the card
        // goes on and is handled as usual.
        if (!dismissed)
            return;
    }

    // Cuts off the six letters of "agent_", so "agent_hermes" gives the name "hermes".
    const QString agentName = external ? pillId.mid(6) : QString();
    // Creates or refreshes the pill and then puts the session on it; in the other order a new pill
    // would have no session. The start, prompt and tool-use events use it, so a session first seen
    // midway still gets a pill.
    auto upsert = [&] {
        if (external)
            upsertExternalAgent(pillId, agentName);
        else
            upsertWorkspaceTask(pillId, projectName, cwd, route->hostApp, bundleId);
        showSession(pillId, sessionKey);
    };
    auto revealIfPresent = [&] {
        if (state().isPresent())
            expandIfNeeded(IslandView::overview);
    };

    static const QStringList known = {"SessionStart", "UserPromptSubmit", "PreToolUse", "PostToolUse",
                                      "PostToolUseFailure", "Notification", "Stop", "StopFailure",
                                      "Interrupt", "SessionEnd", "SubagentStart", "SubagentStop"};
    if (!known.contains(name))
        return; // unknown names change nothing
    // The end of a session that is not on its pill leaves the pill to the
    // session shown there.
    if (name == QLatin1String("SessionEnd")) {
        const int i = taskIndex(pillId);
        // A pill that has no session yet does not count as showing another one.
        if (i >= 0 && state().tasks()[i].sessionKey && *state().tasks()[i].sessionKey != sessionKey) {
            forgetSession(pillId, sessionKey);
            // The recap still hears of the end, although nothing on the pill changes.
            collaborators().recapSessionEnd(sessionKey);
            return;
        }
    }
    // Comes before the refresh below, so the previous session is put aside under its own name and
    // folder.
    showSession(pillId, sessionKey);
    // Refreshes only a pill that already exists: a late PostToolUse or Stop must not bring back a
    // removed pill. Without a folder there is no project name worth setting.
    if (!external && taskIndex(pillId) >= 0 && state().tasks()[taskIndex(pillId)].sessionKey == sessionKey
        && !cwd.isEmpty())
        upsertWorkspaceTask(pillId, projectName, cwd, route->hostApp, bundleId);

    if (name == QLatin1String("SessionStart")) {
        m_activeSessionId = session;
        upsert();
        clearFinalLine(pillId);
        blLog(QStringLiteral("SessionStart %1 (%2)")
                  .arg(external ? pillId : graphemePrefix(projectName, 64), session.left(8)));
        post(IslandNotification::checkMondayRecap);
        revealIfPresent();
        playSound(QStringLiteral("work"));
        const QJsonValue platform = payload.value(QLatin1String("platform"));
        // A platform other than "cli" becomes the first step with a capital letter: "web" is shown
        // as "Web".
        if (pillId == QLatin1String("agent_hermes") && platform.isString()) {
            const QString p = platform.toString();
            if (!p.isEmpty() && p != QLatin1String("cli"))
                appendStep(pillId, graphemePrefix(p.left(1).toUpper() + p.mid(1), 60));
        }
    } else if (name == QLatin1String("UserPromptSubmit")) {
        m_activeSessionId = session;
        upsert();
        clearFinalLine(pillId);
        state().updateTask(pillId, BotState::thinking);
        const QString prompt = HookPayload::text(payload, QLatin1String("prompt"));
        // The step shows at most the first 60 characters of the prompt; an empty prompt adds none.
        if (!prompt.isEmpty())
            appendStep(pillId, graphemePrefix(prompt, 60));
        // The recap is given the session key, so sessions without an id are still counted apart by
        // folder.
        collaborators().recapUserPromptSubmit(sessionKey, pillId, projectName);
        post(IslandNotification::checkMondayRecap);
        revealIfPresent();
    } else if (name == QLatin1String("PreToolUse")) {
        m_activeSessionId = session;
        const auto toolName = HookPayload::optionalText(payload, QLatin1String("tool_name"));
        const QString tool = toolName ? *toolName : QStringLiteral("Tool");
        clearFinalLine(pillId);
        collaborators().recapPreToolUse(sessionKey, tool);
        // The recap has counted the call by now, but the pill gets no step and no working state,
        // since the question card drives the pill for this tool.
        if (tool == QLatin1String("AskUserQuestion"))
            return;
        upsert();
        state().updateTask(pillId, BotState::working);
        appendStep(pillId, localizedStep(tool, toolInput));
        blLog(QStringLiteral("PreToolUse %1").arg(graphemePrefix(tool, 64)));
    } else if (name == QLatin1String("PostToolUse")) {
        state().updateTask(pillId, BotState::working);
        if (const auto diff = buildFileDiff(HookPayload::text(payload, QLatin1String("tool_name")), toolInput)) {
            // Stored first, because the step carries the id under which the diff can be found
            // again.
            const qint64 id = state().appendSessionDiff(*diff, pillId);
            appendStep(pillId, makeDiffStep(diff->name(), diff->added, diff->removed, id), true);
            collaborators().recapRecordFileDiff(sessionKey, diff->name(), diff->added, diff->removed);
        }
    } else if (name == QLatin1String("PostToolUseFailure")) {
        // The pill goes back to working rather than to error: one failed tool does not end the
        // turn.
        state().updateTask(pillId, BotState::working);
        appendStep(pillId, QStringLiteral("\u26A0 failed"));
    } else if (name == QLatin1String("Notification")) {
        state().receiveNotice(pillId);
        const QString message = HookPayload::text(payload, QLatin1String("message"));
        const QString lower = message.toLower();
        // Tested before the question mark, so "Rate limit reached, retry?" counts as a rate limit
        // and not as a question.
        if (lower.contains(QLatin1String("rate limit")) || lower.contains(QLatin1String("limite d"))) {
            state().updateTask(pillId, BotState::ratelimit);
            playSound(QStringLiteral("rate"));
        } else if (message.endsWith(QLatin1Char('?'))) {
            // Only the state and a step change here; no card opens, because a notification has no
            // connection waiting for an answer.
            state().updateTask(pillId, BotState::question);
            appendStep(pillId, message);
        }
    } else if (name == QLatin1String("Stop")) {
        state().updateTask(pillId, BotState::finished);
        QString message = HookPayload::text(payload, QLatin1String("message"));
        // The agent's last message, when present, takes the place of the general one.
        if (auto last = HookPayload::optionalText(payload, QLatin1String("last_assistant_message")))
            message = *last;
        const QString line = plainStepText(DiffEngine::toOneLine(message));
        if (!line.isEmpty()) {
            appendStep(pillId, line);
            setFinalLine(pillId, line);
        }
        collaborators().recapStop(sessionKey);
        playSound(QStringLiteral("finish"));
        // A user already on this pill gets the finished page; otherwise a badge marks the pill
        // without taking the focus.
        if (focused)
            expandIfNeeded(IslandView::finished);
        else
            setPillBadge(pillId, PillBadge::finished);
        // Captured by value, since the locals are gone when this runs 5200 ms later. An external
        // pill then leaves the island, while an integration pill stays and turns idle.
        later(stopFollowUpMs, [this, pillId, external] {
            if (external) {
                state().removeTask(pillId);
            } else {
                state().updateTask(pillId, BotState::idle);
                clearPillBadge(pillId);
            }
        });
    } else if (name == QLatin1String("StopFailure")) {
        collaborators().recapStop(sessionKey);
        state().updateTask(pillId, BotState::error);
        // The failure's own words ("API Error: 400 …") are what the error
        // page shows, not the last step before it.
        QString failure = HookPayload::text(payload, QLatin1String("last_assistant_message"));
        // Falls back from the last message to the general one and then to the error code. With
        // both texts empty and the code "unknown" no line is added, but the pill still shows the
        // error state.
        if (failure.isEmpty())
            failure = HookPayload::text(payload, QLatin1String("message"));
        if (failure.isEmpty() && HookPayload::text(payload, QLatin1String("error")) != QLatin1String("unknown"))
            failure = HookPayload::text(payload, QLatin1String("error"));
        const QString line = plainStepText(DiffEngine::toOneLine(failure));
        if (!line.isEmpty()) {
            appendStep(pillId, line);
            setFinalLine(pillId, line);
        }
        playSound(QStringLiteral("error"));
        // As with Stop, but with no follow-up timer: the error stays until a later event changes
        // it.
        if (focused)
            expandIfNeeded(IslandView::error);
        else
            setPillBadge(pillId, PillBadge::error);
    } else if (name == QLatin1String("Interrupt")) {
        // Counts as a stop in the recap, but plays no sound and goes idle at once, since the user
        // caused it.
        collaborators().recapStop(sessionKey);
        m_activeSessionId.reset();
        state().updateTask(pillId, BotState::idle);
        clearPillBadge(pillId);
    } else if (name == QLatin1String("SessionEnd")) {
        m_activeSessionId.reset();
        // Removes this session's lines only. Others kept for the pill remain and come back when
        // their next event recreates it.
        forgetSession(pillId, sessionKey);
        clearFinalLine(pillId);
        // Diffs are stored by pill, so they are dropped together with it.
        state().clearSessionDiffs(pillId);
        state().removeTask(pillId);
        collaborators().recapSessionEnd(sessionKey);
    } else if (name == QLatin1String("SubagentStart")) {
        // Subagent events leave a step only; the pill's state still follows the main agent.
        appendStep(pillId, QStringLiteral("+ subagent"));
    } else if (name == QLatin1String("SubagentStop")) {
        appendStep(pillId, QStringLiteral("\u2022 subagent done"));
    }
}
