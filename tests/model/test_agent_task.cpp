/*
 * Pins down AgentTask and ApprovalInfo as plain value records: what the short constructor leaves
 * unset, what equality notices, and what the Qt meta-object reports. Most AgentTask tests start
 * from sample(), a record with all its optionals filled, and alter a copy, so a difference comes
 * from that one change. Absent optionals and empty strings are kept apart throughout.
 */
#include "model/agent_task.h"
#include "qt_print.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

namespace {

// Neighbouring tests rely on these values: there are two different steps so that swapping them
// shows, stepIndex is 1 so that 0 is a change, and isIntegration is false so that true is one.
AgentTask sample()
{
    return AgentTask(QStringLiteral("agent_codex"), QStringLiteral("pebblo"),
                     QStringLiteral("#2DD4BF"), BotState::working, 1,
                     {QStringLiteral("Read main.cpp"), QStringLiteral("Edit main.cpp")},
                     AgentSource::agent, false, BotEmote::happy, EyeShape::star,
                     PillBadge::approval, QStringLiteral("/home/u/pebblo"),
                     QStringLiteral("org.gnome.Terminal"), QStringLiteral("Done."),
                     QStringLiteral("Terminal"));
}

} // namespace

TEST(AgentTask, RequiredFieldsOnlyTakeDefaults)
{
    // This constructor has no stepIndex between state and steps, so the fifth argument is the step
    // list here, whereas in the full constructor it is the index.
    const AgentTask task(QStringLiteral("t1"), QStringLiteral("Task"), QStringLiteral("#FFFFFF"),
                         BotState::idle, {QStringLiteral("step")}, AgentSource::claudeCode);
    EXPECT_EQ(task.stepIndex, 0);
    EXPECT_FALSE(task.isIntegration);
    EXPECT_FALSE(task.emote);
    EXPECT_FALSE(task.miniEye);
    EXPECT_FALSE(task.pillBadge);
    EXPECT_FALSE(task.sessionCwd);
    EXPECT_FALSE(task.sessionBundleId);
    EXPECT_FALSE(task.finalLine);
    EXPECT_FALSE(task.hostApp);
    EXPECT_EQ(task.steps, QStringList{QStringLiteral("step")});
    EXPECT_EQ(task.source, AgentSource::claudeCode);
}

TEST(AgentTask, EqualityComparesEveryField)
{
    const AgentTask base = sample();
    EXPECT_EQ(base, sample());

    struct Case
    {
        const char *what;
        void (*change)(AgentTask &);
    };
    // A row must really alter the value that sample() sets, or it fails although equality is
    // right. The color row changes letter case alone, so colors compare as exact text. Captureless
    // lambdas convert to the plain function pointer in Case; one with a capture would not compile.
    const Case cases[] = {
        {"id", [](AgentTask &t) { t.id += u'x'; }},
        {"name", [](AgentTask &t) { t.name = QStringLiteral("Pebblo"); }},
        {"color", [](AgentTask &t) { t.color = QStringLiteral("#2dd4bf"); }},
        {"state", [](AgentTask &t) { t.state = BotState::thinking; }},
        {"stepIndex", [](AgentTask &t) { t.stepIndex = 0; }},
        {"steps order", [](AgentTask &t) { t.steps.swapItemsAt(0, 1); }},
        {"steps length", [](AgentTask &t) { t.steps.append(QStringLiteral("more")); }},
        {"source", [](AgentTask &t) { t.source = AgentSource::n8n; }},
        {"isIntegration", [](AgentTask &t) { t.isIntegration = true; }},
        {"emote", [](AgentTask &t) { t.emote = BotEmote::wink; }},
        {"emote absent", [](AgentTask &t) { t.emote.reset(); }},
        {"miniEye", [](AgentTask &t) { t.miniEye = EyeShape::heart; }},
        {"pillBadge", [](AgentTask &t) { t.pillBadge = PillBadge::error; }},
        {"sessionCwd", [](AgentTask &t) { t.sessionCwd.reset(); }},
        {"sessionBundleId", [](AgentTask &t) { t.sessionBundleId = QString(); }},
        {"finalLine empty vs text", [](AgentTask &t) { t.finalLine = QString(); }},
        {"hostApp", [](AgentTask &t) { t.hostApp = QStringLiteral("Code"); }},
    };
    for (const Case &c : cases) {
        // A fresh record per row keeps one row's change from hiding a missing comparison in the
        // next.
        AgentTask changed = sample();
        c.change(changed);
        EXPECT_FALSE(changed == base) << c.what;
    }
}

TEST(AgentTask, AbsentFinalLineIsNotEmptyFinalLine)
{
    AgentTask a = sample();
    AgentTask b = sample();
    a.finalLine.reset();
    // Assigning QString() leaves the optional engaged with a null string, while reset() above
    // disengages it; the two compare unequal.
    b.finalLine = QString();
    EXPECT_FALSE(a == b);
}

TEST(AgentTask, StepIndexOutsideStepsIsAValidRecord)
{
    AgentTask task = sample();
    // The sample has two steps, so 99 is far out of range. The record stores it as given, which
    // means code that indexes steps has to check the bounds itself.
    task.stepIndex = 99;
    const AgentTask copy = task;
    EXPECT_EQ(copy, task);
    EXPECT_EQ(copy.stepIndex, 99);
}

TEST(AgentTask, GadgetPropertiesExposeOptionalsAsInvalidWhenAbsent)
{
    const AgentTask full = sample();
    AgentTask bare = full;
    bare.hostApp.reset();
    bare.emote.reset();
    const QMetaObject &meta = AgentTask::staticMetaObject;
    const QMetaProperty hostApp = meta.property(meta.indexOfProperty("hostApp"));
    const QMetaProperty emote = meta.property(meta.indexOfProperty("emote"));
    ASSERT_TRUE(hostApp.isValid() && emote.isValid());
    EXPECT_EQ(hostApp.readOnGadget(&full).toString(), QStringLiteral("Terminal"));
    // Reading an absent optional gives an invalid QVariant, not an empty string, so a reader can
    // still tell the two apart.
    EXPECT_FALSE(hostApp.readOnGadget(&bare).isValid());
    EXPECT_EQ(emote.readOnGadget(&full).value<BotEmote>(), BotEmote::happy);
    EXPECT_FALSE(emote.readOnGadget(&bare).isValid());
    // Adding a property breaks this count. The equality table above is written by hand and needs a
    // row for the new field as well.
    EXPECT_EQ(meta.propertyCount(), 15);
}

TEST(ApprovalInfo, HoldsFieldsInOrder)
{
    // All five arguments are strings, so swapping two would still compile; the distinct values
    // make such a swap visible.
    const ApprovalInfo info(QStringLiteral("s1"), QStringLiteral("Bash"),
                            QStringLiteral("ls -la"), QStringLiteral(R"({"command":"ls -la"})"),
                            QStringLiteral("integration_claude"));
    EXPECT_EQ(info.sessionId, QStringLiteral("s1"));
    EXPECT_EQ(info.tool, QStringLiteral("Bash"));
    EXPECT_EQ(info.command, QStringLiteral("ls -la"));
    EXPECT_EQ(info.inputKey, QStringLiteral(R"({"command":"ls -la"})"));
    EXPECT_EQ(info.pillId, QStringLiteral("integration_claude"));
}
