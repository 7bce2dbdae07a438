/*
 * Puts approval requests into the bench's state and checks what the view model shows and which
 * answers it lets through. Each request gets a number, and an answer counts only when it names the
 * current number after markShown has reported that same number as drawn. An accepted answer uses
 * the request up, while a replaced or cleared request takes the drawn mark with it. The shown
 * command and agent name are checked as well: characters that could hide or reorder text come out
 * as visible marks, while the raw command stays unchanged.
 */
#include "island/approval_view_model.h"

#include "session_views_support.h"

namespace {

// Two calls with the same arguments give requests that count as the same one, which the
// renumbering checks rely on; a different command or session makes a different request.
ApprovalInfo request(const QString &command, const QString &session = QStringLiteral("s1"))
{
    return ApprovalInfo(session, QStringLiteral("Bash"), command, QStringLiteral("{}"), QStringLiteral("integration_claude"));
}

TEST(ApprovalViewModel, ShowsEveryCharacterOfTheCommand)
{
    struct Case
    {
        QString in;
        QString out;
    };
    // A newline gets a visible mark and still breaks the line. A carriage return has its own
    // symbol only in front of a newline: "a\r\nb" shows two marks and a break, while "a\rb" shows
    // the code U+000D. Escape, direction and zero-width characters become their code in brackets,
    // so the text after them is still readable. Accented letters and an emoji, which takes two
    // QChars, pass unchanged.
    const QList<Case> cases = {
        {QStringLiteral("ls -la"), QStringLiteral("ls -la")},
        {QStringLiteral("echo a\nrm -rf ~"), QStringLiteral("echo a\u23CE\nrm -rf ~")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\u240D\u23CE\nb")},
        {QStringLiteral("a\rb"), QStringLiteral("a\u27E8U+000D\u27E9b")},
        {QStringLiteral("x\ty"), QStringLiteral("x\u21E5y")},
        {QStringLiteral("\x1b[8mhidden"), QStringLiteral("\u27E8U+001B\u27E9[8mhidden")},
        {QStringLiteral("echo \u202Egnp.exe"), QStringLiteral("echo \u27E8U+202E\u27E9gnp.exe")},
        {QStringLiteral("rm\u200B -rf"), QStringLiteral("rm\u27E8U+200B\u27E9 -rf")},
        {QStringLiteral("\u2066x\u2069"), QStringLiteral("\u27E8U+2066\u27E9x\u27E8U+2069\u27E9")},
        {QStringLiteral("\u0085"), QStringLiteral("\u27E8U+0085\u27E9")},
        {QStringLiteral("caf\u00E9 \U0001F600"), QStringLiteral("caf\u00E9 \U0001F600")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ApprovalViewModel::visibleCommand(c.in), c.out) << c.in.toStdString();
}

TEST(ApprovalViewModel, WholeLongCommandIsKept)
{
    SessionBench bench;
    QString command;
    for (int i = 0; i < 200; ++i)
        command += QStringLiteral("echo line %1\n").arg(i);
    bench.state->setPendingApproval(request(command));
    ApprovalViewModel vm(bench.state.get(), &bench.actions);
    EXPECT_EQ(vm.command(), command);
    EXPECT_EQ(vm.displayCommand().count(QChar(0x23CE)), 200);
    EXPECT_TRUE(vm.displayCommand().contains(QStringLiteral("echo line 199")));
}

TEST(ApprovalViewModel, NoRequestShowsEllipsisAndSendsNothing)
{
    SessionBench bench;
    ApprovalViewModel vm(bench.state.get(), &bench.actions);
    EXPECT_EQ(vm.command(), QStringLiteral("\u2026"));
    EXPECT_FALSE(vm.hasAgent());
    // Reporting the number held while nothing is pending must not arm the buttons.
    vm.markShown(vm.requestId());
    EXPECT_FALSE(vm.canDecide());
    EXPECT_FALSE(vm.decide(QStringLiteral("allow"), vm.requestId()));
    EXPECT_TRUE(bench.actions.calls.isEmpty());
}

TEST(ApprovalViewModel, DecisionOnlyForTheDrawnPendingRequestAndOnce)
{
    SessionBench bench;
    ApprovalViewModel vm(bench.state.get(), &bench.actions);
    bench.state->setPendingApproval(request(QStringLiteral("ls")));
    const int first = vm.requestId();
    // Not drawn yet: the buttons wait.
    EXPECT_FALSE(vm.canDecide());
    EXPECT_FALSE(vm.decide(QStringLiteral("allow"), first));
    vm.markShown(first);
    EXPECT_TRUE(vm.canDecide());
    // Words other than the two decisions are refused.
    EXPECT_FALSE(vm.decide(QStringLiteral("always"), first));
    // The accepted answer uses the number up. The repeated allow and the later deny both return
    // false, so the recorder ends with a single decision.
    EXPECT_TRUE(vm.decide(QStringLiteral("allow"), first));
    EXPECT_FALSE(vm.decide(QStringLiteral("allow"), first));
    EXPECT_FALSE(vm.decide(QStringLiteral("deny"), first));
    EXPECT_EQ(bench.actions.calls, QStringList{"decision allow"});
}

TEST(ApprovalViewModel, ReplacedRequestWaitsUntilTheNewOneIsDrawn)
{
    SessionBench bench;
    ApprovalViewModel vm(bench.state.get(), &bench.actions);
    bench.state->setPendingApproval(request(QStringLiteral("ls")));
    const int a = vm.requestId();
    vm.markShown(a);
    bench.state->setPendingApproval(request(QStringLiteral("rm -rf /"), QStringLiteral("s2")));
    // The number is what ties a click to the card it was aimed at, so it has to change with the
    // request.
    const int b = vm.requestId();
    EXPECT_NE(a, b);
    // A click aimed at the old card does not answer the new request.
    EXPECT_FALSE(vm.decide(QStringLiteral("allow"), a));
    EXPECT_FALSE(vm.canDecide());
    // A stale draw report of the old request arms nothing.
    vm.markShown(a);
    EXPECT_FALSE(vm.decide(QStringLiteral("allow"), b));
    // Only a draw report carrying the new number opens the way for an answer to the second
    // request.
    vm.markShown(b);
    EXPECT_TRUE(vm.decide(QStringLiteral("deny"), b));
    EXPECT_EQ(bench.actions.calls, QStringList{"decision deny"});
}

TEST(ApprovalViewModel, SameRequestAssignedAgainKeepsItsNumber)
{
    SessionBench bench;
    ApprovalViewModel vm(bench.state.get(), &bench.actions);
    bench.state->setPendingApproval(request(QStringLiteral("ls")));
    const int a = vm.requestId();
    vm.markShown(a);
    // An equal request set again is no new question: the number and the drawn mark both survive,
    // so a card already on screen stays clickable.
    bench.state->setPendingApproval(request(QStringLiteral("ls")));
    EXPECT_EQ(vm.requestId(), a);
    EXPECT_TRUE(vm.canDecide());
    // Cleared and asked again: a new request.
    bench.state->setPendingApproval(std::nullopt);
    EXPECT_FALSE(vm.canDecide());
    // The content equals the earlier request, but the empty state in between ended that one, so
    // the number must differ.
    bench.state->setPendingApproval(request(QStringLiteral("ls")));
    EXPECT_NE(vm.requestId(), a);
}

TEST(ApprovalViewModel, NamesTheFocusedAgent)
{
    SessionBench bench;
    bench.state->setTasks({SessionBench::task("agent_gemini"), SessionBench::task("integration_claude")});
    bench.state->setFocusId(QStringLiteral("integration_claude"));
    ApprovalViewModel vm(bench.state.get(), &bench.actions);
    EXPECT_TRUE(vm.hasAgent());
    EXPECT_EQ(vm.agentName(), QStringLiteral("integration_claude name"));
    // The name follows the focus while the view model lives on; it is not fixed at construction.
    bench.state->setFocusId(QStringLiteral("agent_gemini"));
    EXPECT_EQ(vm.agentName(), QStringLiteral("agent_gemini name"));
}

// A working folder named to pass for another project ("\u202eproj\x1b[2J"
// draws as "J2]←jorp") shows what its name holds.
TEST(ApprovalViewModel, TheAgentsFolderNameCannotDisguiseItself)
{
    SessionBench bench;
    AgentTask task = SessionBench::task("agent_gemini");
    // A name has to stay on one line, so its newline is shown as the code U+000A with no break,
    // unlike the newline in a command.
    task.name = QStringLiteral("\u202Eproj\x1B[2J\n\u2066x");
    bench.state->setTasks({task});
    bench.state->setFocusId(QStringLiteral("agent_gemini"));
    ApprovalViewModel vm(bench.state.get(), &bench.actions);
    EXPECT_EQ(vm.agentName(), QStringLiteral("\u27E8U+202E\u27E9proj\u27E8U+001B\u27E9[2J\u27E8U+000A\u27E9\u27E8U+2066\u27E9x"));
}

} // namespace
