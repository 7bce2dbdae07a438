/*
 * Sends hook payloads as JSON through event() and checks what the server makes of them in the task
 * list, the posted notifications, the played sounds, the collab calls and the log. The helpers
 * build payloads with a known host or agent tag, and the fixture class empties the pill list
 * before each test so that created pills stand out. Tests run in event order, because later events
 * act on the pill, session and steps left by earlier ones. Timed behaviour is driven by
 * time.advance(), so no test waits for real.
 */
#include "hook_server_fixture.h"
#include "hook_test_support.h"

#include "model/file_diff.h"

#include <QFile>

namespace {

// Reads a recorded payload by its file name. The check on open() is an EXPECT because an ASSERT
// cannot return from a function with a result; a missing file is therefore reported by name and
// the test goes on with an empty object.
QJsonObject fixture(const char *name)
{
    QFile file(QStringLiteral(PEBBLO_FIXTURES "/hooks/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Claude Code in VS Code: always placed on the Claude pill.
QJsonObject vscode(QJsonObject payload = {})
{
    // The host is always overwritten, while session and folder are filled in only when the key is
    // absent. A test can thus pass an empty cwd on purpose and it reaches the server as empty.
    payload.insert("term_program", "vscode");
    if (!payload.contains("session_id"))
        payload.insert("session_id", "sess-1234567890");
    if (!payload.contains("cwd"))
        payload.insert("cwd", "/home/u/work/myproj");
    return payload;
}

// Payload of an agent that names itself by tag. Unlike vscode() it sets neither a host nor a
// folder, so the tag alone has to place the pill.
QJsonObject agent(const QString &tag, QJsonObject payload = {})
{
    payload.insert("pebblo_agent", tag);
    if (!payload.contains("session_id"))
        payload.insert("session_id", "ext-1");
    return payload;
}

class SessionEvents : public HookServerTest
{
protected:
    // The base class and make() have to run first, since the state emptied below must already
    // exist. Focus is cleared too, so a focus seen later in a test was set by that test or its
    // events.
    void SetUp() override
    {
        HookServerTest::SetUp();
        make();
        // Start from a list without the Claude pill, so creation is visible.
        state->setTasks({});
        state->setFocusId(std::nullopt);
    }
};

TEST_F(SessionEvents, AgentTagsAndHostsPickThePill)
{
    struct Case
    {
        QJsonObject payload;
        QString pill; // empty: ignored
    };
    // The rows fix the rules of placement. The tag is matched as written, so "Gemini" is ignored
    // where "gemini" is taken; it may hold no space, and 24 characters pass while 25 do not. A
    // Cursor bundle id wins over a term_program of "vscode", in both the macOS and the Linux form.
    const std::vector<Case> cases = {
        {agent("codex"), "agent_codex"},
        {agent("gemini"), "agent_gemini"},
        {agent("claude-desktop"), "agent_claude-desktop"},
        {agent("claude", {{"term_program", "vscode"}}), "integration_claude"},
        {agent("Gemini"), ""},
        {agent("has space"), ""},
        {agent(QString(25, 'a')), ""},
        {agent(QString(24, 'a')), "agent_" + QString(24, 'a')},
        {QJsonObject{{"bundle_id", "com.todesktop.230313MZL4W4U92"}, {"term_program", "vscode"}}, "agent_cursor"},
        {QJsonObject{{"bundle_id", "com.microsoft.VSCode"}}, "integration_claude"},
        // what the relay sends on Linux: the desktop id
        {QJsonObject{{"bundle_id", "cursor"}, {"term_program", "vscode"}}, "agent_cursor"},
        {QJsonObject{{"bundle_id", "code"}}, "integration_claude"},
        {QJsonObject{{"term_program", "no-such-terminal"}}, ""},
    };
    for (const Case &c : cases) {
        // Without emptying the list for each row, a pill from the row before would hide an ignored
        // event or add a second id.
        state->setTasks({});
        event("SessionStart", c.payload);
        if (c.pill.isEmpty())
            EXPECT_TRUE(state->tasks().isEmpty()) << QJsonDocument(c.payload).toJson().toStdString();
        else
            EXPECT_EQ(taskIds(), QStringList{c.pill}) << QJsonDocument(c.payload).toJson().toStdString();
    }
}

TEST_F(SessionEvents, TerminalHostIsKeptOnTheClaudePill)
{
    event("SessionStart", QJsonObject{{"term_program", "gnome-terminal"}, {"session_id", "t"}, {"cwd", "/w/p"}});
    ASSERT_NE(task("integration_claude"), nullptr);
    EXPECT_EQ(task("integration_claude")->hostApp, QStringLiteral("org.gnome.Terminal"));
    EXPECT_EQ(server->claudeHostName(), QStringLiteral("GNOME Terminal"));
    // The same pill from VS Code clears the host again.
    event("SessionStart", vscode());
    EXPECT_FALSE(task("integration_claude")->hostApp);
    EXPECT_EQ(server->claudeHostName(), QStringLiteral("VS Code"));
}

TEST_F(SessionEvents, UnplacedEventIsLoggedAndChangesNothing)
{
    event("Stop", QJsonObject{{"term_program", "mystery\nterm"}, {"cwd", "/x/proj"}});
    EXPECT_TRUE(state->tasks().isEmpty());
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_TRUE(appLogText().contains("Ignored Stop from mystery\\u000Aterm (proj)"));
}

TEST_F(SessionEvents, SessionPillCreationPlacementAndRefresh)
{
    // The main pill is deliberately second in the list. The new pill must land directly behind it,
    // at index 2, which tells this placement apart from insertion behind the first pill.
    state->setMainPillId("integration_n8n");
    state->setTasks({AgentTask("other", "Other", "#111111", BotState::idle, {}, AgentSource::agent),
                     AgentTask("integration_n8n", "n8n", "#222222", BotState::idle, {}, AgentSource::n8n)});
    event("SessionStart", vscode({{"cwd", "/w/first"}, {"bundle_id", "com.microsoft.VSCode"}}));
    ASSERT_EQ(taskIds(), (QStringList{"other", "integration_n8n", "integration_claude"}));
    const AgentTask *claude = task("integration_claude");
    EXPECT_EQ(claude->name, QStringLiteral("first"));
    EXPECT_TRUE(claude->isIntegration);
    EXPECT_EQ(claude->sessionCwd, QStringLiteral("/w/first"));
    EXPECT_EQ(claude->sessionBundleId, QStringLiteral("com.microsoft.VSCode"));
    EXPECT_EQ(claude->state, BotState::idle);
    EXPECT_EQ(state->focusId(), QStringLiteral("integration_claude"));
    EXPECT_EQ(server->activeSessionId(), QStringLiteral("sess-1234567890"));
    EXPECT_EQ(sound.played, QStringList{"work"});
    EXPECT_TRUE(posted.contains(IslandNotification::checkMondayRecap));

    // A later session renames the shared pill; an empty cwd keeps the folder.
    event("UserPromptSubmit", vscode({{"cwd", ""}, {"session_id", "s2"}, {"prompt", "hi"}}));
    // The task is looked up again after the event instead of reusing the earlier pointer, because
    // handling an event can change the list it points into.
    claude = task("integration_claude");
    // An empty cwd affects the two fields differently: the name falls back to "Session", while the
    // stored folder keeps its last known value.
    EXPECT_EQ(claude->name, QStringLiteral("Session"));
    EXPECT_EQ(claude->sessionCwd, QStringLiteral("/w/first"));
    EXPECT_EQ(claude->state, BotState::thinking);

    // Alias names are matched lower-cased; the first pill went first when no main pill.
    state->setTasks({});
    state->setMainPillId("missing");
    event("SessionStart", vscode({{"cwd", "/w/BrimLet"}}));
    event("SessionStart", agent("zed"));
    ASSERT_EQ(taskIds(), (QStringList{"integration_claude", "agent_zed"}));
    EXPECT_EQ(task("integration_claude")->name, QStringLiteral("Brim Let"));
    EXPECT_FALSE(task("agent_zed")->isIntegration);
    EXPECT_EQ(task("agent_zed")->name, QStringLiteral("zed"));
    // With a main pill id that matches no task, new pills go in behind the first one. "amp"
    // therefore takes index 1 and pushes the older "zed" to index 2.
    event("SessionStart", agent("amp"));
    EXPECT_EQ(taskIds(), (QStringList{"integration_claude", "agent_amp", "agent_zed"}));
}

TEST_F(SessionEvents, StepsKeepTheNewestTwenty)
{
    event("SessionStart", vscode());
    // One event more than the limit: step f1 drops out, f2 to f21 remain, and the step index
    // points at the last of the 20, which is 19.
    for (int i = 1; i <= 21; ++i)
        event("PreToolUse", vscode({{"tool_name", "Read"}, {"tool_input", QJsonObject{{"file_path", QStringLiteral("/f%1").arg(i)}}}}));
    const AgentTask *claude = task("integration_claude");
    ASSERT_EQ(claude->steps.size(), 20);
    EXPECT_EQ(claude->steps.first(), QStringLiteral("Reads · f2"));
    EXPECT_EQ(claude->steps.last(), QStringLiteral("Reads · f21"));
    EXPECT_EQ(claude->stepIndex, 19);
    EXPECT_EQ(claude->state, BotState::working);
    EXPECT_TRUE(appLogText().contains("PreToolUse Read"));
}

TEST_F(SessionEvents, PromptAndQuestionToolEvents)
{
    // A prompt of 70 characters is cut to its first 60 when it becomes a step.
    event("UserPromptSubmit", vscode({{"prompt", QString(70, 'p')}}));
    EXPECT_EQ(task("integration_claude")->steps, QStringList{QString(60, 'p')});
    EXPECT_TRUE(collab.calls.contains("prompt sess-1234567890 integration_claude myproj"));

    state->setTasks({});
    // The recorded payload is first sent without a host, so it creates no pill. The same payload
    // gets a host below and then takes effect.
    event("PreToolUse", fixture("claude_pretool_askuserquestion.json") /* no host */);
    EXPECT_TRUE(state->tasks().isEmpty());
    QJsonObject ask = fixture("claude_pretool_askuserquestion.json");
    ask.insert("term_program", "vscode");
    event("SessionStart", vscode());
    // state->tasks() is copied, changed and set back, to plant an old final line that the next
    // event has to clear. Index 0 is the Claude pill, as the list was emptied before the session
    // start.
    TaskList tasks = state->tasks();
    tasks[0].finalLine = QStringLiteral("old");
    state->setTasks(tasks);
    event("PreToolUse", ask);
    // A question tool is not treated as work: the pill stays idle and gains no step, unlike the
    // Read calls tested above. The collab side still hears of it, under the session id from the
    // recorded payload.
    EXPECT_EQ(task("integration_claude")->state, BotState::idle);
    EXPECT_TRUE(task("integration_claude")->steps.isEmpty());
    EXPECT_FALSE(task("integration_claude")->finalLine);
    EXPECT_TRUE(collab.calls.contains("pretool 7b65c3e3-5c9a-4bec-b3a1-1f27c767fc85 AskUserQuestion"));
}

TEST_F(SessionEvents, PostToolUseStoresTheDiffAndAddsADiffStep)
{
    QJsonObject edit = fixture("claude_posttool_edit.json");
    edit.insert("term_program", "vscode");
    event("SessionStart", edit);
    event("PostToolUse", edit);
    const AgentTask *claude = task("integration_claude");
    ASSERT_EQ(claude->steps.size(), 1);
    const auto diffs = state->sessionDiffs().value("integration_claude");
    ASSERT_EQ(diffs.size(), 1);
    // The step is built from the stored diff's own counts and id, so the text in the list and the
    // entry in sessionDiffs have to agree.
    EXPECT_EQ(claude->steps[0], makeDiffStep("seed.txt", diffs[0].added, diffs[0].removed, diffs[0].id));
    EXPECT_TRUE(collab.calls.contains(QStringLiteral("diff 7f4c1d36-95fb-4bbc-a462-41e76f687b35 seed.txt %1 %2")
                                          .arg(diffs[0].added).arg(diffs[0].removed)));
    event("PostToolUseFailure", edit);
    EXPECT_EQ(task("integration_claude")->steps.last(), QStringLiteral("⚠ failed"));
}

TEST_F(SessionEvents, OutsideTextNeverPassesForADiffStep)
{
    // Text shaped like a diff step, marker included. It is sent through four outside routes, a
    // prompt, a tool name with its command, a notification and a final answer, and each must add
    // one plain step.
    const QString forged = QString(diffStepMarker) + QStringLiteral("secrets.txt\t9:9:1");
    event("UserPromptSubmit", vscode({{"prompt", forged}}));
    event("PreToolUse", vscode({{"tool_name", forged}, {"tool_input", QJsonObject{{"command", forged}}}}));
    event("Notification", vscode({{"message", forged + "?"}}));
    event("Stop", vscode({{"last_assistant_message", forged}}));
    const AgentTask *claude = task("integration_claude");
    ASSERT_EQ(claude->steps.size(), 4);
    for (const QString &step : claude->steps)
        EXPECT_FALSE(isDiffStep(step)) << step.toStdString();
    // The final line is checked apart from the steps, because it is a separate field filled from
    // the same answer.
    EXPECT_FALSE(claude->finalLine->contains(diffStepMarker));
    // The server's own diff steps still are.
    QJsonObject edit = vscode({{"tool_name", "Write"}, {"tool_input", QJsonObject{{"file_path", "/a/b.txt"}, {"content", "x"}}}});
    event("PostToolUse", edit);
    EXPECT_TRUE(isDiffStep(task("integration_claude")->steps.last()));
}

TEST_F(SessionEvents, HugeOutsideTextIsBoundedInSteps)
{
    // Far above both limits tested here: a step keeps 2000 characters, which also cuts off the
    // question mark at the end of the notification, and a project name keeps 255.
    const QString huge(300000, QLatin1Char('x'));
    event("PreToolUse", vscode({{"tool_name", huge}}));
    event("Notification", vscode({{"message", huge + "?"}}));
    const AgentTask *claude = task("integration_claude");
    ASSERT_EQ(claude->steps.size(), 2);
    EXPECT_EQ(claude->steps[0], QString(2000, 'x'));
    EXPECT_EQ(claude->steps[1], QString(2000, 'x'));
    // The project name is the folder's name, and no folder name is longer
    // than 255 bytes.
    event("SessionStart", vscode({{"cwd", "/w/" + huge}}));
    EXPECT_EQ(task("integration_claude")->name, QString(255, 'x'));
}

TEST_F(SessionEvents, NotificationsByTheirText)
{
    event("SessionStart", vscode());
    // The text contains both a rate limit and a question mark. The rate limit wins, is matched
    // regardless of case, and adds no step.
    event("Notification", vscode({{"message", "Claude hit the RATE LIMIT?"}}));
    EXPECT_EQ(task("integration_claude")->state, BotState::ratelimit);
    EXPECT_EQ(sound.played.last(), QStringLiteral("rate"));
    EXPECT_TRUE(task("integration_claude")->steps.isEmpty());
    event("Notification", vscode({{"message", "Proceed with the build?"}}));
    EXPECT_EQ(task("integration_claude")->state, BotState::question);
    EXPECT_EQ(task("integration_claude")->steps, QStringList{"Proceed with the build?"});
    event("Notification", vscode({{"message", "Waiting for input"}}));
    EXPECT_EQ(task("integration_claude")->state, BotState::question);
    // The test clock is never advanced here, so all the notifications fall into the same two
    // seconds and the count stays at 1.
    EXPECT_EQ(state->incomingNotice(), 1); // at most one notice per 2 s per pill
}

TEST_F(SessionEvents, StopWhileFocusedExpandsThenIdlesAfterTheFollowUp)
{
    event("SessionStart", vscode());
    state->setMode(IslandMode::compact);
    // Drops what the session start posted, so the exact comparison below sees only what Stop
    // causes.
    posted.clear();
    // Both texts are given to show the order of choice: last_assistant_message is used and message
    // is only the fallback. The answer is also flattened to one line before it is stored.
    event("Stop", vscode({{"message", "fallback"}, {"last_assistant_message", "All **done** here"}}));
    const AgentTask *claude = task("integration_claude");
    EXPECT_EQ(claude->state, BotState::finished);
    EXPECT_EQ(claude->finalLine, DiffEngine::toOneLine("All **done** here"));
    EXPECT_EQ(claude->steps.last(), *claude->finalLine);
    EXPECT_EQ(sound.played.last(), QStringLiteral("finish"));
    EXPECT_EQ(posted, QStringList{expandOf(IslandView::finished)});
    EXPECT_TRUE(collab.calls.contains("stop sess-1234567890"));
    // Pins the follow-up delay to the millisecond: at 5199 the pill is still finished, and one
    // more makes 5200 and turns it idle.
    time.advance(5199);
    EXPECT_EQ(task("integration_claude")->state, BotState::finished);
    time.advance(1);
    EXPECT_EQ(task("integration_claude")->state, BotState::idle);
    // Without the last answer the message is the final line.
    event("Stop", vscode({{"message", "fallback text"}}));
    EXPECT_EQ(task("integration_claude")->finalLine, QStringLiteral("fallback text"));
}

TEST_F(SessionEvents, StopOfAnUnfocusedPillBadgesItAndWithoutTextAddsNoStep)
{
    event("SessionStart", vscode());
    event("SessionStart", agent("gemini"));
    state->setFocusId(QStringLiteral("agent_gemini"));
    // The message is a number, not a string, so it counts as no text: no step and no final line,
    // though the badge still appears.
    event("Stop", vscode({{"message", 3}}));
    const AgentTask *claude = task("integration_claude");
    EXPECT_EQ(claude->pillBadge, PillBadge::finished);
    EXPECT_TRUE(claude->steps.isEmpty());
    EXPECT_FALSE(claude->finalLine);
    time.advance(5200);
    EXPECT_FALSE(task("integration_claude")->pillBadge);

    // An external agent's pill goes away after the follow-up, even when a new
    // prompt came in between.
    event("Stop", agent("gemini"));
    time.advance(3000);
    event("UserPromptSubmit", agent("gemini", {{"prompt", "again"}}));
    // 3000 + 2200 makes 5200, counted from the Stop. The prompt in between neither cancels nor
    // restarts the follow-up.
    time.advance(2200);
    EXPECT_EQ(task("agent_gemini"), nullptr);
}

TEST_F(SessionEvents, AFailureKeepsItsMessage)
{
    QFile file(QStringLiteral(PEBBLO_FIXTURES "/agents/claude.StopFailure.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject failure = QJsonDocument::fromJson(file.readAll()).object();
    event("SessionStart", vscode());
    event("PreToolUse", vscode({{"tool_name", "Edit"}, {"tool_input", QJsonObject{{"file_path", "/w/seed.txt"}}}}));
    event("StopFailure", vscode(failure));
    const AgentTask *claude = task("integration_claude");
    const QString message = QStringLiteral("API Error: 400 pebble fake server refuses this request");
    EXPECT_EQ(claude->finalLine, message);
    EXPECT_EQ(claude->steps.last(), message);

    // A failure that says nothing of itself ("unknown") adds nothing.
    event("UserPromptSubmit", vscode({{"prompt", "again"}}));
    // The earlier failure's message must be gone as well, and the last step is still the prompt
    // "again". Any other error code, such as "rate_limit" below, is shown as it stands when there
    // is no better text.
    event("StopFailure", vscode({{"error", "unknown"}}));
    EXPECT_FALSE(task("integration_claude")->finalLine);
    EXPECT_EQ(task("integration_claude")->steps.last(), QStringLiteral("again"));
    event("StopFailure", vscode({{"error", "rate_limit"}}));
    EXPECT_EQ(task("integration_claude")->finalLine, QStringLiteral("rate_limit"));
}

TEST_F(SessionEvents, FailureInterruptEndAndSubagents)
{
    event("SessionStart", vscode());
    state->setMode(IslandMode::expanded);
    // The island is already expanded, so the failure switches the view to the error at once. It
    // carries no text, which is why the step list further down holds only the two subagent lines.
    event("StopFailure", vscode());
    EXPECT_EQ(task("integration_claude")->state, BotState::error);
    EXPECT_EQ(state->view(), IslandView::error);
    EXPECT_EQ(sound.played.last(), QStringLiteral("error"));
    event("SubagentStart", vscode());
    event("SubagentStop", vscode());
    EXPECT_EQ(task("integration_claude")->steps, (QStringList{"+ subagent", "• subagent done"}));
    event("Interrupt", vscode());
    EXPECT_EQ(task("integration_claude")->state, BotState::idle);
    EXPECT_FALSE(server->activeSessionId());
    // Interrupt has cleared the active session, so a new start is needed before SessionEnd can be
    // seen to clear it.
    event("SessionStart", vscode());
    event("PostToolUse", vscode({{"tool_name", "Write"}, {"tool_input", QJsonObject{{"file_path", "/a"}, {"content", "x"}}}}));
    // Makes sure a diff exists first; otherwise the empty check after SessionEnd would pass
    // without proving anything.
    ASSERT_FALSE(state->sessionDiffs().value("integration_claude").isEmpty());
    event("SessionEnd", vscode());
    // The main pill stays, reset; its diffs are gone.
    ASSERT_NE(task("integration_claude"), nullptr);
    EXPECT_TRUE(task("integration_claude")->steps.isEmpty());
    EXPECT_EQ(task("integration_claude")->state, BotState::idle);
    EXPECT_TRUE(state->sessionDiffs().value("integration_claude").isEmpty());
    EXPECT_FALSE(server->activeSessionId());
    EXPECT_TRUE(collab.calls.contains("end sess-1234567890"));
    // Unknown names change nothing.
    const TaskList before = state->tasks();
    event("PreCompact", vscode());
    event("", vscode());
    EXPECT_EQ(state->tasks(), before);
}

TEST_F(SessionEvents, SessionKeyFallsBackToPillAndFolder)
{
    // Built by hand because vscode() would add a session id. Without one the key is the pill id, a
    // plus sign and the folder, so two folders count as two sessions although they share one pill.
    event("UserPromptSubmit", QJsonObject{{"term_program", "vscode"}, {"cwd", "/a/one"}});
    event("UserPromptSubmit", QJsonObject{{"term_program", "vscode"}, {"cwd", "/b/two"}});
    EXPECT_TRUE(collab.calls.contains("prompt integration_claude+/a/one integration_claude one"));
    EXPECT_TRUE(collab.calls.contains("prompt integration_claude+/b/two integration_claude two"));
    EXPECT_EQ(taskIds(), QStringList{"integration_claude"});
    // A conversation_id stands in for a missing session id and is taken before the fallback to
    // pill and folder.
    event("UserPromptSubmit", QJsonObject{{"term_program", "vscode"}, {"conversation_id", "conv-9"}});
    EXPECT_TRUE(collab.calls.last().startsWith("prompt conv-9 "));
}

TEST_F(SessionEvents, HermesPlatformStep)
{
    event("SessionStart", agent("hermes", {{"platform", "telegram"}}));
    EXPECT_EQ(task("agent_hermes")->steps, QStringList{"Telegram"});
    // The "cli" platform adds no step, and a second session start leaves the earlier "Telegram"
    // step in place.
    event("SessionStart", agent("hermes", {{"platform", "cli"}}));
    EXPECT_EQ(task("agent_hermes")->steps, QStringList{"Telegram"});
    EXPECT_TRUE(appLogText().contains("SessionStart agent_hermes (ext-1)"));
}

TEST_F(SessionEvents, ExpandIfNeededByModeAndView)
{
    event("SessionStart", vscode());
    state->setIsPresent(true);
    // Hidden island: a session start reveals it; compact: nothing.
    state->setMode(IslandMode::hidden);
    posted.clear();
    event("SessionStart", vscode());
    EXPECT_EQ(posted.count(IslandNotification::hookReveal), 1);
    state->setMode(IslandMode::compact);
    posted.clear();
    event("SessionStart", vscode());
    EXPECT_EQ(posted.count(IslandNotification::hookReveal), 0);
    // Expanded with an approval card: a finished view does not replace it.
    state->setMode(IslandMode::expanded);
    state->setView(IslandView::approval);
    // The approval belongs to the pill under test but carries "demo_session", not the session that
    // Stop is sent for. Stop must still finish the pill, while the approval and its card stay as
    // they are.
    state->setPendingApproval(ApprovalInfo("demo_session", "Bash", "ls", "", "integration_claude"));
    state->setFocusId(QStringLiteral("integration_claude"));
    event("Stop", vscode());
    EXPECT_EQ(state->view(), IslandView::approval);
    // The demo's sample approval neither holds back nor is ended by real events.
    EXPECT_EQ(task("integration_claude")->state, BotState::finished);
    EXPECT_TRUE(state->pendingApproval());
}

} // namespace
