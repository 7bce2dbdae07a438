/*
 * Sends permission and question requests to the hook server over real sockets and checks both the
 * line the client gets back and what the application state shows. A held request goes through
 * holdApproval or holdQuestion, which pump the event loop until its card is up; the test then
 * answers through the server, feeds it another event, hangs up or advances the virtual time.
 * Socket traffic needs real time and a running event loop, while the waits of 110 to 120 seconds
 * run on virtual time, so the tests alternate between pumping and advancing. An empty byte array
 * from readUntilClosed means that the connection ended without a reply.
 */
#include "hook_server_fixture.h"
#include "hook_test_support.h"

#include "support/proc_state.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Replies are compared byte for byte with this line, newline included, so extra output before or
// after it fails a test too. Approvals and questions share it.
const QByteArray kAsk = "{\"permissionDecision\":\"ask\"}\n";

// A file that cannot be opened fails the test but does not stop it: the caller goes on with an
// empty object.
QJsonObject fixture(const char *name)
{
    QFile file(QStringLiteral(PEBBLO_FIXTURES "/hooks/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Compact JSON holds no raw line break, since one inside a string is written as an escape. The
// added newline is therefore the only one, even for a command such as " \n\t ".
QByteArray line(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QJsonObject bashRequest(const QString &session, const QString &command, QJsonObject extra = {})
{
    QJsonObject o{{"hook_event_name", "PermissionRequest"},
                  {"session_id", session},
                  {"cwd", "/home/u/proj"},
                  {"term_program", "vscode"},
                  {"tool_name", "Bash"},
                  {"tool_input", QJsonObject{{"command", command}, {"description", "d"}}}};
    // Insert replaces a value that is already there, so extra wins over the defaults:
    // {"term_program", ""} blanks "vscode". A key can be blanked or changed this way but not
    // removed.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// The question text and its options come from the fixture file, so tests that answer it must use
// that exact text as the key. As in bashRequest, extra is applied last and can override the
// session and terminal set here.
QJsonObject questionRequest(const QString &session, QJsonObject extra = {})
{
    QJsonObject o = fixture("claude_pretool_askuserquestion.json");
    o.insert("pebblo_kind", "ask_user_question");
    o.insert("session_id", session);
    o.insert("term_program", "vscode");
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

class HeldRequests : public HookServerTest
{
protected:
    void SetUp() override
    {
        HookServerTest::SetUp();
        startServer();
    }

    // Sends a request that should be held; returns the client once the card is up.
    std::unique_ptr<HookClient> holdApproval(const QJsonObject &request)
    {
        auto client = std::make_unique<HookClient>(server->socketPath());
        client->write(line(request));
        // The session is compared because an older card may still be up when this request is sent.
        // Without that check the wait would end at once on the old card, and the test would go on
        // before its own request had arrived.
        EXPECT_TRUE(pumpUntil([&] { return server->hasRealPendingApproval() && state->pendingApproval()
                                        && state->pendingApproval()->sessionId == request.value("session_id").toString(); }));
        return client;
    }

    std::unique_ptr<HookClient> holdQuestion(const QJsonObject &request)
    {
        auto client = std::make_unique<HookClient>(server->socketPath());
        client->write(line(request));
        // Unlike holdApproval this accepts any held question. With an older one still up it can
        // return before the new request has replaced it, so such a caller has to wait once more.
        EXPECT_TRUE(pumpUntil([&] { return server->hasRealPendingQuestion(); }));
        return client;
    }

    // A request answered at once with the ask line.
    QByteArray immediate(const QJsonObject &request)
    {
        HookClient client(server->socketPath());
        client.write(line(request));
        // A result without a value becomes "(open)", which differs from the ask line and also from
        // the empty array of a connection closed without a reply, so a failure shows which of the
        // two happened.
        return client.readUntilClosed().value_or("(open)");
    }
};

TEST_F(HeldRequests, ApprovalRoundTripFromVSCode)
{
    // The state starts with the focus on another pill and the island hidden, so that the checks
    // below can only pass if the card itself moved the focus and the decision moved it back.
    state->setFocusId(QStringLiteral("integration_n8n"));
    state->setTasks({AgentTask("integration_n8n", "n8n", "#222222", BotState::idle, {}, AgentSource::n8n)});
    state->setMode(IslandMode::hidden);
    QJsonObject request = fixture("claude_permission_bash.json");
    request.insert("term_program", "vscode");
    auto client = holdApproval(request);
    EXPECT_TRUE(client->quietFor(100)); // no reply yet
    EXPECT_EQ(server->connectionCount(), 0); // held connections do not count

    const auto approval = state->pendingApproval();
    EXPECT_EQ(approval->sessionId, QStringLiteral("9bc89d5e-9dc3-4892-9f4d-6a937c73a6aa"));
    EXPECT_EQ(approval->tool, QStringLiteral("Bash"));
    EXPECT_EQ(approval->command, QStringLiteral("echo pebble-test > out.txt"));
    // The key is the tool input as compact JSON with its names in sorted order. Two inputs with
    // the same content give the same text whatever order their sender used, which suits the
    // comparison with later PostToolUse events.
    EXPECT_EQ(approval->inputKey, QStringLiteral(R"({"command":"echo pebble-test > out.txt","description":"write a file"})"));
    EXPECT_EQ(approval->pillId, QStringLiteral("integration_claude"));
    EXPECT_EQ(task("integration_claude")->state, BotState::approval);
    EXPECT_TRUE(state->isPinned());
    EXPECT_EQ(state->focusId(), QStringLiteral("integration_claude"));
    EXPECT_EQ(sound.played.last(), QStringLiteral("approval"));
    EXPECT_TRUE(posted.contains(expandOf(IslandView::approval)));
    EXPECT_TRUE(appLogText().contains("PermissionRequest Bash [integration_claude]"));

    server->sendApprovalDecision("allow");
    EXPECT_EQ(client->readUntilClosed(), QByteArray("{\"permissionDecision\":\"allow\"}\n"));
    EXPECT_FALSE(state->pendingApproval());
    EXPECT_FALSE(state->isPinned());
    EXPECT_EQ(task("integration_claude")->state, BotState::working);
    EXPECT_EQ(state->focusId(), QStringLiteral("integration_n8n"));
    EXPECT_EQ(state->view(), IslandView::overview);
    EXPECT_TRUE(collab.calls.contains("decision integration_claude allow"));
    EXPECT_FALSE(server->hasRealPendingApproval());
}

TEST_F(HeldRequests, DecisionTextsAndTheirLines)
{
    // Only the exact text "allow" allows. "always" and "ask" hand the choice back with the ask
    // line, and the other texts tried here, the empty one and the upper-case "ALLOW", come out as
    // deny.
    const std::vector<std::pair<QString, QByteArray>> cases = {
        {"allow", "{\"permissionDecision\":\"allow\"}\n"}, {"deny", "{\"permissionDecision\":\"deny\"}\n"},
        {"always", kAsk}, {"ask", kAsk}, {"", "{\"permissionDecision\":\"deny\"}\n"},
        {"ALLOW", "{\"permissionDecision\":\"deny\"}\n"}};
    int n = 0;
    for (const auto &[decision, reply] : cases) {
        // The sessions run from s0 to s5; a new id for each case lets holdApproval tell the new
        // card from the one before.
        auto client = holdApproval(bashRequest(QStringLiteral("s%1").arg(n++), "ls"));
        server->sendApprovalDecision(decision);
        EXPECT_EQ(client->readUntilClosed(), reply) << decision.toStdString();
    }
}

TEST_F(HeldRequests, RequestsOffTheCardRouteGetTheAskLineAtOnce)
{
    // The log is cut at this length, so the check for no "PermissionRequest" covers just the three
    // requests that follow and not what was logged earlier.
    const qsizetype logStart = appLogText().size();
    // Three ways off the route: an agent that gets no cards, Hermes while its setting is off, and
    // a terminal name that is not known. None of them may leave a card or a log line.
    EXPECT_EQ(immediate(bashRequest("g", "ls", {{"pebblo_agent", "gemini"}})), kAsk);
    EXPECT_EQ(immediate(bashRequest("h", "ls", {{"pebblo_agent", "hermes"}, {"term_program", ""}})), kAsk);
    EXPECT_EQ(immediate(bashRequest("t", "ls", {{"term_program", "no-such-terminal"}})), kAsk);
    // The reply may reach the client before the state has handled everything queued for it.
    // Pumping a little longer gives a wrong card the time to appear before its absence is checked.
    pumpFor(30);
    EXPECT_FALSE(state->pendingApproval());
    EXPECT_FALSE(appLogText().mid(logStart).contains("PermissionRequest"));

    // On the route, tools other than a shell command are logged and asked.
    EXPECT_EQ(immediate(bashRequest("e", "x", {{"tool_name", "Edit"}})), kAsk);
    // A command of nothing but white space counts as no command, so there is nothing to show on a
    // card.
    EXPECT_EQ(immediate(bashRequest("b", " \n\t ")), kAsk);
    EXPECT_EQ(immediate(bashRequest("q", "x", {{"tool_name", "AskUserQuestion"}})), kAsk);
    EXPECT_EQ(immediate(bashRequest("n", "x", {{"tool_input", "not an object"}})), kAsk);
    pumpFor(30);
    EXPECT_FALSE(state->pendingApproval());
    EXPECT_TRUE(appLogText().contains("PermissionRequest Edit [integration_claude]"));
    EXPECT_TRUE(appLogText().contains("PermissionRequest AskUserQuestion [integration_claude]"));

    // Hermes gets a card only with its setting on and its transport active.
    settings.setBool("hermesApprovalsEnabled", true);
    // The setting alone is not enough: this request lacks pebblo_has_transport and still gets the
    // ask line. The next one carries it and is held.
    EXPECT_EQ(immediate(bashRequest("h", "ls", {{"pebblo_agent", "hermes"}, {"term_program", ""}})), kAsk);
    auto hermes = holdApproval(bashRequest("h2", "ls", {{"pebblo_agent", "hermes"}, {"term_program", ""}, {"pebblo_has_transport", true}}));
    EXPECT_EQ(state->pendingApproval()->pillId, QStringLiteral("agent_hermes"));
}

TEST_F(HeldRequests, TerminalSessionsGetCardsOnlyWithTheSetting)
{
    const QJsonObject terminal{{"term_program", "gnome-terminal"}};
    EXPECT_EQ(immediate(bashRequest("t1", "ls", terminal)), kAsk);
    EXPECT_EQ(immediate(questionRequest("t2", terminal)), kAsk);
    pumpFor(30);
    EXPECT_FALSE(state->pendingApproval());
    EXPECT_FALSE(state->pendingQuestion());

    settings.setBool("terminalCardsEnabled", true);
    auto approval = holdApproval(bashRequest("t3", "ls", terminal));
    EXPECT_EQ(state->pendingApproval()->pillId, QStringLiteral("integration_claude"));
    EXPECT_EQ(task("integration_claude")->hostApp, QStringLiteral("org.gnome.Terminal"));
    // The full wait of a Claude approval. When it runs out the card turns into a note and the
    // connection closes without a line, whereas a question that times out gets the ask line.
    time.advance(115000);
    EXPECT_EQ(state->noteMessage(), QStringLiteral("Still waiting in GNOME Terminal."));
    EXPECT_EQ(approval->readUntilClosed(), QByteArray());

    auto question = holdQuestion(questionRequest("t4", terminal));
    EXPECT_EQ(task("integration_claude")->state, BotState::question);
    server->sendQuestionAsk();
    EXPECT_EQ(question->readUntilClosed(), kAsk);
}

TEST_F(HeldRequests, CodexFixtureGetsACardOnItsPill)
{
    QJsonObject request = fixture("codex_permission_bash.json");
    request.insert("pebblo_agent", "codex");
    auto client = holdApproval(request);
    EXPECT_EQ(state->pendingApproval()->pillId, QStringLiteral("agent_codex"));
    EXPECT_EQ(task("agent_codex")->state, BotState::approval);
    // The relay hangs up: the card ends with the handled note.
    client->closeNow();
    ASSERT_TRUE(pumpUntil([&] { return !state->pendingApproval(); }));
    EXPECT_EQ(state->noteMessage(), QStringLiteral("Handled in Codex."));
    EXPECT_EQ(state->view(), IslandView::note);
    EXPECT_EQ(task("agent_codex")->state, BotState::working);
    // Clearing the list makes the two checks below count only what is posted from here on. The
    // note stays for 3000 ms: no collapse at 2999, one at 3000.
    posted.clear();
    time.advance(2999);
    EXPECT_FALSE(posted.contains(IslandNotification::islandCollapse));
    time.advance(1);
    EXPECT_TRUE(posted.contains(IslandNotification::islandCollapse));
}

TEST_F(HeldRequests, WaitsRunOutAt110And115Seconds)
{
    // Copilot's wait is 110 seconds and Claude's 115. Each is checked one millisecond before its
    // end and again exactly at it, so a limit that is off by one in either direction shows up.
    auto copilot = holdApproval(bashRequest("cp", "make", {{"pebblo_agent", "copilot"}, {"term_program", ""}}));
    time.advance(109999);
    EXPECT_TRUE(server->hasRealPendingApproval());
    time.advance(1);
    EXPECT_FALSE(server->hasRealPendingApproval());
    EXPECT_EQ(state->noteMessage(), QStringLiteral("Still waiting in Copilot CLI."));
    EXPECT_EQ(copilot->readUntilClosed(), QByteArray()); // closed without a reply

    // This wait counts from its own start, not from that of the test: it begins at 110000 ms of
    // virtual time and ends at 225000.
    auto claude = holdApproval(bashRequest("cl", "make"));
    time.advance(114999);
    EXPECT_TRUE(server->hasRealPendingApproval());
    time.advance(1);
    EXPECT_FALSE(server->hasRealPendingApproval());
    EXPECT_EQ(state->noteMessage(), QStringLiteral("Still waiting in %1.").arg(server->claudeHostName()));
    EXPECT_EQ(claude->readUntilClosed(), QByteArray());
}

TEST_F(HeldRequests, NewerRequestReplacesTheOlderAndFocusReturnsToTheFirst)
{
    state->setTasks({AgentTask("integration_n8n", "n8n", "#222222", BotState::idle, {}, AgentSource::n8n)});
    state->setFocusId(QStringLiteral("integration_n8n"));
    auto first = holdApproval(bashRequest("one", "ls"));
    // By now the first card has moved the focus to integration_claude. The second must not
    // remember that as the place to return to; the focus from before the first card,
    // integration_n8n, has to survive the replacement.
    auto second = holdApproval(bashRequest("two", "pwd", {{"pebblo_agent", "codex"}}));
    EXPECT_EQ(first->readUntilClosed(), kAsk);
    EXPECT_TRUE(second->quietFor(50));
    // The focus goes back only if it still rests on the pill of the card that ends, so it is put
    // on the second card's pill before the decision.
    state->setFocusId(QStringLiteral("agent_codex"));
    server->sendApprovalDecision("deny");
    EXPECT_EQ(second->readUntilClosed(), QByteArray("{\"permissionDecision\":\"deny\"}\n"));
    EXPECT_EQ(state->focusId(), QStringLiteral("integration_n8n"));
}

TEST_F(HeldRequests, FocusIsNotRestoredWhenTheUserMovedItOrThePillWentAway)
{
    state->setTasks({AgentTask("integration_n8n", "n8n", "#222222", BotState::idle, {}, AgentSource::n8n),
                     AgentTask("agent_zed", "zed", "#333333", BotState::idle, {}, AgentSource::agent)});
    state->setFocusId(QStringLiteral("integration_n8n"));
    auto a = holdApproval(bashRequest("a", "ls"));
    // Moving the focus away from the card's pill while the card is up counts as the user's choice,
    // and the decision leaves it there.
    state->setFocusId(QStringLiteral("agent_zed"));
    server->sendApprovalDecision("allow");
    a->readUntilClosed();
    EXPECT_EQ(state->focusId(), QStringLiteral("agent_zed"));

    auto b = holdApproval(bashRequest("b", "ls"));
    // Card b took the focus from agent_zed, which is now removed. With no pill to go back to, the
    // focus stays on the card's own pill.
    TaskList tasks = state->tasks();
    tasks.removeIf([](const AgentTask &t) { return t.id == QLatin1String("agent_zed"); });
    state->setTasks(tasks);
    server->sendApprovalDecision("allow");
    b->readUntilClosed();
    EXPECT_EQ(state->focusId(), QStringLiteral("integration_claude"));
}

// Takes every free descriptor number below `fd` until destroyed, so that
// once `fd` is closed it is the lowest free number in the process.
class NumbersBelow
{
public:
    // The descriptor fd must still be open here, or its own number would be taken as well.
    explicit NumbersBelow(int fd)
    {
        // The kernel hands out the lowest free number, so repeated opens fill the gaps from below.
        // With fd 12 and only 7 and 9 free below it, the loop keeps 7 and 9; the next open gives
        // 13 or more, which is closed again and sets m_ok. If an open fails first, for example at
        // the descriptor limit, m_ok stays false.
        for (;;) {
            const int taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (taken < 0 || taken > fd) {
                m_ok = taken > fd;
                if (taken >= 0)
                    ::close(taken);
                return;
            }
            m_taken.push_back(taken);
        }
    }
    ~NumbersBelow()
    {
        for (int fd : m_taken)
            ::close(fd);
    }
    // A copy would close the same numbers a second time, by then perhaps in use by someone else.
    NumbersBelow(const NumbersBelow &) = delete;
    NumbersBelow &operator=(const NumbersBelow &) = delete;
    bool ok() const { return m_ok; }

private:
    std::vector<int> m_taken;
    bool m_ok = false;
};

// True once a thread of this process sleeps in accept4; the number that
// accept will return is set aside before it sleeps.
bool aThreadWaitsInAccept()
{
    const QString tasks = QStringLiteral("/proc/self/task/");
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile call(tasks + tid + QStringLiteral("/syscall"));
        // A thread can end between the listing and this open; it is then passed over.
        if (!call.open(QIODevice::ReadOnly))
            continue;
        // The file starts with the number of the system call the thread is blocked in. The added
        // space makes the match exact: without it, a call number 28 would also match 288.
        if (!call.readAll().startsWith(QByteArray::number(SYS_accept4) + ' '))
            continue;
        // Sleeping, not stopped by a tracer on the way in.
        if (procState(tasks + tid + QStringLiteral("/stat")) == 'S')
            return true;
    }
    return false;
}

// The old request's timer and watcher must not touch a newer request that
// the kernel gave the same descriptor number.
TEST_F(HeldRequests, OldTimerDoesNotEndANewerRequestOnAReusedDescriptor)
{
    // Descriptors of held requests in order of arrival: a, b, q1 and q2 end up at 0 to 3. The
    // spacers are not held and add nothing, which the size checks below rely on.
    std::vector<int> heldFds;
    // The spacer below writes its line only once the newer request is in:
    // its receive time-out must not run out first.
    HookServer::Config c = config(60000);
    c.onRequest = [&](const HookRequest &, int fd) {
        if (fd >= 0)
            heldFds.push_back(fd);
    };
    server.reset();
    server = std::make_unique<HookServer>(c);
    server->start();
    ASSERT_TRUE(server->waitUntilReady());

    // A blocked accept holds the number it will return from the moment it
    // starts waiting, so the ended request's number can only come back on
    // the accept after that one. So: the server is first seen waiting in
    // accept, every lower number is taken, the spacer uses up that accept
    // and stays open (its number, even if lower, is not freed), and from
    // the ended request's close until the newer one is accepted this thread
    // takes no descriptor at all (sockets and request lines are made first).
    auto reuseForNewer = [&](const std::function<void()> &endOld, HookClient &newer, const QByteArray &request) {
        HookClient spacer;
        spacer.prepare();
        ASSERT_TRUE(newer.connected());
        ASSERT_TRUE(pumpUntil(aThreadWaitsInAccept));
        NumbersBelow lower(heldFds.back());
        ASSERT_TRUE(lower.ok());
        const std::size_t held = heldFds.size();
        endOld();
        ASSERT_TRUE(spacer.connectTo(server->socketPath()));
        // A connection that is not held counts, so a count of 1 shows that the spacer has used up
        // the waiting accept. Connecting the newer client earlier could give it the number that
        // accept had already set aside.
        ASSERT_TRUE(pumpUntil([&] { return server->connectionCount() == 1; }));
        ASSERT_TRUE(newer.connectTo(server->socketPath()));
        newer.write(request);
        ASSERT_TRUE(pumpUntil([&] { return heldFds.size() == held + 1; }));
        spacer.write("{}\n");
        EXPECT_EQ(spacer.readUntilClosed(), QByteArray("{\"ok\":true}\n"));
        EXPECT_EQ(heldFds[held], heldFds[held - 1]); // the kernel handed out the same number
    };

    auto a = holdApproval(bashRequest("a", "ls"));
    HookClient b;
    b.prepare();
    // Request a is 5 s into its wait when b arrives. After 110000 ms more, a's 115 s are over but
    // b has waited only 110; the last 5000 ms complete b's own 115.
    time.advance(5000);
    // A failed ASSERT inside the lambda returns from the lambda only; this wrapper is what makes
    // the whole test stop.
    ASSERT_NO_FATAL_FAILURE(reuseForNewer([&] {
        server->sendApprovalDecision("allow");
        EXPECT_EQ(a->readUntilClosed(), QByteArray("{\"permissionDecision\":\"allow\"}\n"));
    }, b, line(bashRequest("b", "ls"))));
    ASSERT_EQ(heldFds.size(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return state->pendingApproval() && state->pendingApproval()->sessionId == "b"; }));
    time.advance(110000); // a's 115 s are up
    EXPECT_TRUE(server->hasRealPendingApproval());
    EXPECT_EQ(state->pendingApproval()->sessionId, QStringLiteral("b"));
    EXPECT_TRUE(b.quietFor(50));
    time.advance(5000); // b's own wait
    EXPECT_FALSE(server->hasRealPendingApproval());
    EXPECT_EQ(b.readUntilClosed(), QByteArray());

    // Questions: the old time-out must not write the ask line to the newer one.
    auto q1 = holdQuestion(questionRequest("q1"));
    HookClient q2;
    q2.prepare();
    // Question q2 arrives 1 s after q1. Advancing by 119500 ms puts q1 at 120.5 s, past its limit,
    // and q2 at 119.5 s, still inside it.
    time.advance(1000);
    ASSERT_NO_FATAL_FAILURE(reuseForNewer([&] {
        server->sendQuestionAsk();
        EXPECT_EQ(q1->readUntilClosed(), kAsk);
    }, q2, line(questionRequest("q2"))));
    ASSERT_EQ(heldFds.size(), 4u);
    ASSERT_TRUE(pumpUntil([&] { return server->hasRealPendingQuestion(); }));
    time.advance(119500); // q1's 120 s are up
    EXPECT_TRUE(server->hasRealPendingQuestion());
    EXPECT_TRUE(q2.quietFor(50));
    server->sendQuestionAnswers(QJsonObject{{"Which color should the pebble be?", "Red"}});
    EXPECT_EQ(q2.readUntilClosed(),
              QByteArray(R"({"answers":{"Which color should the pebble be?":"Red"},"permissionDecision":"answer"})" "\n"));
}

TEST_F(HeldRequests, EventsOfTheSameSessionEndTheCard)
{
    QJsonObject request = bashRequest("s1", "ls -la");
    auto client = holdApproval(request);
    // Other events of the pill are dropped while the card is up.
    QJsonObject pre = request;
    pre["hook_event_name"] = "PreToolUse";
    server->processEvent("PreToolUse", pre);
    EXPECT_EQ(task("integration_claude")->state, BotState::approval);
    // A PostToolUse with another input does not dismiss it.
    QJsonObject post = request;
    post["hook_event_name"] = "PostToolUse";
    post["tool_input"] = QJsonObject{{"command", "ls"}};
    server->processEvent("PostToolUse", post);
    EXPECT_TRUE(state->pendingApproval());
    // Same session, tool and input (keys in another order): answered in the agent.
    post["tool_input"] = QJsonObject{{"description", "d"}, {"command", "ls -la"}};
    server->processEvent("PostToolUse", post);
    EXPECT_FALSE(state->pendingApproval());
    EXPECT_EQ(state->noteMessage(), QStringLiteral("Handled in %1.").arg(server->claudeHostName()));
    EXPECT_EQ(client->readUntilClosed(), QByteArray());

    auto again = holdApproval(bashRequest("s2", "ls"));
    // A Stop event of the same session is not dropped like the PreToolUse above: it ends the card
    // and leaves the task finished instead of working.
    QJsonObject stop{{"hook_event_name", "Stop"}, {"session_id", "s2"}, {"term_program", "vscode"}};
    server->processEvent("Stop", stop);
    EXPECT_FALSE(state->pendingApproval());
    EXPECT_EQ(task("integration_claude")->state, BotState::finished);
    EXPECT_EQ(again->readUntilClosed(), QByteArray());
}

TEST_F(HeldRequests, DemoDecisionWritesNothing)
{
    collab.demo = true;
    // This card is put straight into the state with no client behind it, so the decision has no
    // connection to answer. It clears the card and goes to the collaborator as a demo decision.
    state->setPendingApproval(ApprovalInfo("demo_session", "Bash", "ls", "", "integration_claude"));
    server->sendApprovalDecision("allow");
    EXPECT_FALSE(state->pendingApproval());
    EXPECT_TRUE(collab.calls.contains("demo decision allow"));
    // A real request is still answered while the demo runs.
    auto client = holdApproval(bashRequest("real", "ls"));
    server->sendApprovalDecision("allow");
    EXPECT_EQ(client->readUntilClosed(), QByteArray("{\"permissionDecision\":\"allow\"}\n"));
}

TEST_F(HeldRequests, QuestionRoundTripWithSingleAndMultipleChoices)
{
    QJsonObject request = questionRequest("unknown", {{"cwd", "/w/proj"}});
    QJsonObject input{{"questions", QJsonArray{
        QJsonObject{{"question", "Pick one"}, {"options", QJsonArray{QJsonObject{{"label", "a/b"}}, QJsonObject{{"label", "c"}}}}},
        QJsonObject{{"question", "Pick many"}, {"multiSelect", true},
                    {"options", QJsonArray{QJsonObject{{"label", "x"}}, QJsonObject{{"label", "y"}}}}},
        QJsonObject{{"question", "Skip me"}, {"options", QJsonArray{QJsonObject{{"label", "p"}}, QJsonObject{{"label", "q"}}}}}}}};
    request["tool_input"] = input;
    auto client = holdQuestion(request);
    EXPECT_EQ(state->pendingQuestion()->questions.size(), 3);
    EXPECT_EQ(task("integration_claude")->state, BotState::question);
    EXPECT_TRUE(state->isPinned());
    EXPECT_EQ(server->connectionCount(), 0);

    // One list of choices for each question, in order. A single choice becomes a string, a
    // multiSelect question gives an array even in the reply's JSON, and an empty list leaves its
    // question out of the answers altogether.
    const QJsonObject answers = AskQuestion::buildAnswers(state->pendingQuestion()->questions,
                                                          {{"a/b"}, {"x", "y"}, {}});
    server->sendQuestionAnswers(answers);
    const auto reply = client->readUntilClosed();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->endsWith('\n'));
    EXPECT_TRUE(reply->contains("\"a/b\"")); // slash not escaped
    const QJsonObject parsed = QJsonDocument::fromJson(*reply).object();
    EXPECT_EQ(parsed.value("permissionDecision").toString(), QStringLiteral("answer"));
    const QJsonObject got = parsed.value("answers").toObject();
    EXPECT_EQ(got.value("Pick one").toString(), QStringLiteral("a/b"));
    EXPECT_EQ(got.value("Pick many").toArray(), (QJsonArray{"x", "y"}));
    EXPECT_FALSE(got.contains("Skip me"));
    EXPECT_TRUE(collab.calls.contains("answered integration_claude+/w/proj"));
    EXPECT_FALSE(state->pendingQuestion());
    EXPECT_EQ(task("integration_claude")->state, BotState::working);
    EXPECT_EQ(state->view(), IslandView::overview);
}

TEST_F(HeldRequests, QuestionAskReleaseTimeoutAndReplacement)
{
    auto a = holdQuestion(questionRequest("a"));
    server->sendQuestionAsk();
    EXPECT_EQ(a->readUntilClosed(), kAsk);
    server->releaseQuestionFD(); // nothing held: nothing more
    EXPECT_EQ(state->view(), IslandView::overview);

    auto b = holdQuestion(questionRequest("b"));
    // Releasing sends the same ask line as sendQuestionAsk and removes the question, but does not
    // touch the state of the task.
    server->releaseQuestionFD();
    EXPECT_EQ(b->readUntilClosed(), kAsk);
    EXPECT_FALSE(state->pendingQuestion());
    EXPECT_EQ(task("integration_claude")->state, BotState::question); // left to the next event

    auto c = holdQuestion(questionRequest("c"));
    // Questions wait 120 seconds: nothing is sent at 119999 ms, and the ask line comes one
    // millisecond later.
    time.advance(119999);
    EXPECT_TRUE(c->quietFor(30));
    time.advance(1);
    EXPECT_EQ(c->readUntilClosed(), kAsk);
    EXPECT_FALSE(server->hasRealPendingQuestion());

    auto d = holdQuestion(questionRequest("d"));
    auto e = holdQuestion(questionRequest("e", {{"pebblo_agent", "codex"}}));
    EXPECT_EQ(d->readUntilClosed(), kAsk);
    // The call for e may have returned while d was still the held question. After d's ask line
    // this waits until e itself is held; hanging up earlier would test something else.
    ASSERT_TRUE(pumpUntil([&] { return server->hasRealPendingQuestion(); }));
    e->closeNow(); // the relay hangs up
    ASSERT_TRUE(pumpUntil([&] { return !server->hasRealPendingQuestion(); }));
    EXPECT_FALSE(state->pendingQuestion());
    EXPECT_EQ(task("agent_codex")->state, BotState::working);
}

// Reads until the server closes, on any thread (no event loop involved).
std::optional<QByteArray> readRaw(int fd, int ms)
{
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        // Polling in slices of 10 ms keeps the time limit in force when nothing arrives. The end
        // of the connection, or a receive error other than EINTR, returns what was read so far;
        // running out of time returns no value and drops those bytes.
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 10) <= 0)
            continue;
        char buf[256];
        const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return got;
        got.append(buf, n);
    }
    return std::nullopt;
}

int openDescriptors()
{
    // Directories are not listed, so the result serves for comparing with an earlier count rather
    // than as a total.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}

TEST_F(HeldRequests, ThousandRequestsInARowKeepDescriptorsBounded)
{
    // Each request replaces the card of the one before, whose relay gets the
    // ask line; only the newest stays held.
    const int total = 1000;
    const int before = openDescriptors();
    std::atomic<int> asked{0};
    std::atomic<bool> done{false};
    std::unique_ptr<HookClient> last;
    // The sender needs its own thread because this one has to keep the event loop running for the
    // cards to be replaced. For the same reason it reads with readRaw, which needs no event loop.
    std::thread sender([&] {
        // Readers run side by side, so two requests sent close together may
        // reach the card in either order; after each, one stays held.
        std::vector<std::unique_ptr<HookClient>> open;
        for (int i = 0; i < total; ++i) {
            open.push_back(std::make_unique<HookClient>(server->socketPath()));
            open.back()->write(line(bashRequest(QStringLiteral("s%1").arg(i), "ls")));
            QElapsedTimer timer;
            timer.start();
            // A replaced client becomes readable, is read and leaves the list. The loop ends when
            // a single client is left, so normally no more than two are open at a time. After 5 s
            // it gives up waiting and sends the next request.
            while (open.size() > 1 && timer.elapsed() < 5000) {
                for (auto it = open.begin(); it != open.end();) {
                    pollfd pfd{(*it)->fd(), POLLIN, 0};
                    if (::poll(&pfd, 1, 0) > 0) {
                        const auto reply = readRaw((*it)->fd(), 1000);
                        // A client that timed out or got another line is dropped from the list too
                        // but not counted, which makes the total below fall short.
                        if (reply == kAsk)
                            ++asked;
                        it = open.erase(it);
                    } else {
                        ++it;
                    }
                }
                ::usleep(100);
            }
        }
        // The survivor is whichever request was held last, not necessarily s999. It is handed over
        // before done is set, and the test reads it only after the join.
        if (open.size() == 1)
            last = std::move(open.front());
        done.store(true);
    });
    int most = before;
    ASSERT_TRUE(pumpUntil([&] {
        most = std::max(most, openDescriptors());
        return done.load();
    }, 60000));
    sender.join();
    // Of 1000 requests, 999 are replaced and get the ask line; the last one is still held and is
    // answered with allow below.
    EXPECT_EQ(asked.load(), total - 1);
    EXPECT_LT(most - before, 100); // the sender's two sockets, the server's few
    ASSERT_TRUE(last);
    ASSERT_TRUE(state->pendingApproval());
    server->sendApprovalDecision("allow");
    EXPECT_EQ(readRaw(last->fd(), 3000), QByteArray("{\"permissionDecision\":\"allow\"}\n"));
}

TEST_F(HeldRequests, ReplyToARelayThatStopsReadingDoesNotBlockTheStop)
{
    startServer(300); // the connection time-out, also the reply writer's limit
    auto client = holdQuestion(questionRequest("big"));
    // An answer far larger than the socket buffer; the relay never reads.
    server->sendQuestionAnswers(QJsonObject{{"Which color should the pebble be?", QString(4 * 1024 * 1024, 'r')}});
    std::atomic<bool> done{false};
    // If the stop blocked, this test's own thread would be stuck in it and could report nothing.
    // The second thread waits up to 1000 times 10 ms, about 10 s, and then ends the process with a
    // message.
    std::thread watchdog([&] {
        for (int i = 0; i < 1000 && !done.load(); ++i)
            ::usleep(10000);
        if (!done.load()) {
            std::fprintf(stderr, "stop() waited for the reply writer\n");
            std::abort();
        }
    });
    QElapsedTimer timer;
    timer.start();
    server.reset();
    done.store(true);
    watchdog.join();
    EXPECT_LT(timer.elapsed(), 3000);
    // The relay gets the start of the line, then the end of the connection.
    const auto got = client->readUntilClosed(5000);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->startsWith("{\"answers\""));
    // The answer text alone is 4 MiB, so receiving less than that proves the line was cut off and
    // not delivered in full.
    EXPECT_LT(got->size(), 4 * 1024 * 1024);
}

TEST_F(HeldRequests, QuestionsThatCannotBeShownAreAskedAtOnce)
{
    QJsonObject bad = questionRequest("x");
    // First a list with no questions in it, then, after the removal below, no tool input at all:
    // neither gives a card anything to show.
    bad["tool_input"] = QJsonObject{{"questions", QJsonArray{}}};
    EXPECT_EQ(immediate(bad), kAsk);
    bad.remove("tool_input");
    EXPECT_EQ(immediate(bad), kAsk);
    EXPECT_EQ(immediate(questionRequest("y", {{"term_program", "no-such-terminal"}})), kAsk);
    EXPECT_EQ(immediate(questionRequest("z", {{"term_program", ""}, {"pebblo_agent", "gemini"}})), kAsk);
    pumpFor(30);
    EXPECT_FALSE(state->pendingQuestion());

    collab.demo = true;
    // No request is held here, so while the demo runs the answers go to the collaborator as
    // compact JSON instead of to a socket.
    server->sendQuestionAnswers(QJsonObject{{"q", "a"}});
    EXPECT_TRUE(collab.calls.contains(R"(demo answers {"q":"a"})"));
}

} // namespace
