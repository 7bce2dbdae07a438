/*
 * Checks which agent pills the island shows, how they look and how the row reacts to taps and task
 * changes. The first tests call the stateless rules directly with hand-made tasks. The others put
 * tasks into an IslandTestState, build an AgentPillsModel on it and then change the state or tap,
 * reading the result back through the model's pills, rows and signals. Time passes by explicit
 * advances of the virtual clock that the model shares with the state.
 */
#include "island_test_support.h"

#include "island/agent_pills_model.h"

#include <gtest/gtest.h>

namespace {

// The name is the id in upper case, so a test can tell a name taken from the task from one chosen
// by a rule.
AgentTask pillTask(const QString &id, const QString &color = QStringLiteral("#22C55E"))
{
    AgentTask t;
    t.id = id;
    t.name = id.toUpper();
    t.color = color;
    return t;
}

QStringList ids(const QList<AgentTask> &tasks)
{
    QStringList out;
    for (const AgentTask &t : tasks)
        out.append(t.id);
    return out;
}

// Handed to the model in place of the state's own silent engine, so `played` holds what the model
// plays and nothing that the state plays.
class RecordingSound : public SilentSound
{
public:
    QStringList played;
    void play(const QString &name) override { played.append(name); }
};

} // namespace

TEST(AgentPills, RowShowsEveryTaskButTheFocusedOneAtMostSeven)
{
    QList<AgentTask> tasks;
    for (const char *id : {"a", "b", "c", "d", "e", "f", "g", "h", "i"})
        tasks.append(pillTask(QString::fromLatin1(id)));
    struct Case
    {
        std::optional<QString> focus;
        QStringList shown;
    };
    // The focused task is taken out before the limit of seven applies: with "c" in focus, "h"
    // moves up into the row. Focus on "i", which lies beyond the limit, or on an unknown id leaves
    // the first seven as they are.
    const Case cases[] = {
        {std::nullopt, {"a", "b", "c", "d", "e", "f", "g"}},
        {QStringLiteral("c"), {"a", "b", "d", "e", "f", "g", "h"}},
        {QStringLiteral("i"), {"a", "b", "c", "d", "e", "f", "g"}},
        {QStringLiteral("nobody"), {"a", "b", "c", "d", "e", "f", "g"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(AgentPillRules::displayTasks(tasks, c.focus)), c.shown) << c.focus.value_or("none").toStdString();
    // A single task that has the focus leaves an empty row.
    EXPECT_TRUE(AgentPillRules::displayTasks({pillTask("a")}, QStringLiteral("a")).isEmpty());
}

TEST(AgentPills, NamesColoursAndBadges)
{
    // For this id the name depends on the host application and the task's own name is ignored:
    // without a host it is VS Code, with the kitty terminal it is Claude Code.
    AgentTask claude = pillTask(QStringLiteral("integration_claude"));
    EXPECT_EQ(AgentPillRules::displayName(claude), QStringLiteral("VS Code"));
    claude.hostApp = QStringLiteral("net.kovidgoyal.kitty");
    EXPECT_EQ(AgentPillRules::displayName(claude), QStringLiteral("Claude Code"));
    EXPECT_EQ(AgentPillRules::displayName(pillTask(QStringLiteral("agent_codex"))), QStringLiteral("AGENT_CODEX"));

    // The amount is added to each channel as a share of 255: 0.3 * 255 = 76.5, which rounds to 77,
    // or 4D. Text that is no colour counts as black and gives the same result.
    EXPECT_EQ(AgentPillRules::lighter(QStringLiteral("#000000"), 0.3), QStringLiteral("#4D4D4D"));
    EXPECT_EQ(AgentPillRules::lighter(QStringLiteral("not a colour"), 0.3), QStringLiteral("#4D4D4D"));
    // Red caps at 1; 165/255 + 0.3 and 36/255 + 0.3.
    EXPECT_EQ(AgentPillRules::lighter(QStringLiteral("#F5A524"), 0.3), QStringLiteral("#FFF271"));

    EXPECT_EQ(AgentPillRules::badgeColor(PillBadge::approval), QStringLiteral("#F5A524"));
    EXPECT_EQ(AgentPillRules::badgeSymbol(PillBadge::finished), QStringLiteral("checkmark"));
    EXPECT_EQ(AgentPillRules::badgeColor(PillBadge::error), QStringLiteral("#F4505E"));
    EXPECT_EQ(AgentPillRules::badgeSymbol(PillBadge::error), QStringLiteral("xmark"));
}

TEST(AgentPills, ATapSwapsThePillIntoFocusAndHoldsHoverLooksForHalfASecond)
{
    IslandTestState s;
    RecordingSound sound;
    AgentTask b = pillTask(QStringLiteral("b"));
    b.pillBadge = PillBadge::finished;
    s.state->setTasks({pillTask(QStringLiteral("a")), b, pillTask(QStringLiteral("c"))});
    s.state->setFocus(QStringLiteral("a"));
    // With "a" in focus the row starts as "b", "c".
    AgentPillsModel model({s.state.get(), &sound, &s.time});

    QVariantList pills = model.pills();
    ASSERT_EQ(pills.size(), 2);
    EXPECT_EQ(pills[0].toMap().value("id").toString(), QStringLiteral("b"));
    EXPECT_EQ(pills[0].toMap().value("badgeColor").toString(), QStringLiteral("#22C55E"));
    // A pill without a badge has an empty colour string.
    EXPECT_EQ(pills[1].toMap().value("badgeColor").toString(), QString());

    model.tap(QStringLiteral("b"));
    EXPECT_TRUE(model.swapping());
    EXPECT_EQ(s.state->focusId(), QStringLiteral("b"));
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("blip")});
    pills = model.pills();
    // The row keeps the order of the task list, so "a" returns to the front, ahead of "c", and not
    // to the slot that "b" left by chance.
    EXPECT_EQ(pills[0].toMap().value("id").toString(), QStringLiteral("a")); // the old focus comes back
    EXPECT_EQ(pills[0].toMap().value("badgeColor").toString(), QString());

    // The first tap is at 0 ms and the second at 300 ms. The swap still ends at 500 ms, so a
    // second tap does not prolong it.
    s.time.advance(300);
    model.tap(QStringLiteral("c"));
    s.time.advance(200); // the first tap's reset ends the swap
    EXPECT_FALSE(model.swapping());
    // Runs past 800 ms, where half a second after the second tap ends, to show that a late reset
    // does not turn the swap back on.
    s.time.advance(1000);
    EXPECT_FALSE(model.swapping());
}

// Agents streaming steps change the tasks many times a second: the row is
// announced (and so rebuilt with its mascots) only when a pill changes.
TEST(AgentPills, StepsOfAnAgentDoNotRebuildTheRowButAStateChangeDoes)
{
    IslandTestState s;
    RecordingSound sound;
    s.state->setTasks({pillTask(QStringLiteral("a")), pillTask(QStringLiteral("b"))});
    s.state->setFocus(QStringLiteral("a"));
    AgentPillsModel model({s.state.get(), &sound, &s.time});
    int announced = 0;
    // Connected after the model is built, so the count covers later changes alone.
    QObject::connect(&model, &AgentPillsModel::pillsChanged, [&] { ++announced; });

    // "b" is the visible pill, so these edits do reach a task in the row; steps, step index and
    // final line still must not count as a change of the pill.
    for (int i = 0; i < 1000; ++i) {
        TaskList tasks = s.state->tasks();
        tasks[1].steps.append(QStringLiteral("step %1").arg(i));
        tasks[1].stepIndex = tasks[1].steps.size() - 1;
        tasks[1].finalLine = QStringLiteral("line %1").arg(i);
        s.state->setTasks(tasks);
    }
    EXPECT_EQ(announced, 0);

    s.state->updateTask(QStringLiteral("b"), BotState::error);
    EXPECT_EQ(announced, 1);
    const QVariantList pills = model.pills();
    ASSERT_EQ(pills.size(), 1);
    // The pill carries a copy of the task, which must show the new state and not the one from when
    // the row was first built.
    EXPECT_EQ(pills[0].toMap().value("task").value<AgentTask>().state, BotState::error);
    // Moving the focus swaps "b" for "a" in the row, and this counts as one announcement, not one
    // for each pill.
    s.state->setFocus(QStringLiteral("b"));
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(model.pills()[0].toMap().value("id").toString(), QStringLiteral("a"));
}

// The rows a view keeps its pills by: a pill coming, going, moving or
// changing touches its own row only, never the whole row of pills.
TEST(AgentPills, RowsChangeOneByOneAndFollowThePills)
{
    IslandTestState s;
    RecordingSound sound;
    s.state->setTasks({pillTask(QStringLiteral("a")), pillTask(QStringLiteral("b")), pillTask(QStringLiteral("c"))});
    AgentPillsModel model({s.state.get(), &sound, &s.time});
    QAbstractItemModel *rows = model.rows();
    // The data is read through this role below, so a different role name or number stops the test
    // here.
    ASSERT_EQ(rows->roleNames().value(Qt::UserRole), QByteArray("modelData"));
    // These count signals, not rows, and they add up over the whole test.
    int resets = 0, inserted = 0, removed = 0, moved = 0, changed = 0;
    QObject::connect(rows, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
    QObject::connect(rows, &QAbstractItemModel::rowsMoved, [&] { ++moved; });
    QObject::connect(rows, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    auto rowIds = [&] {
        QStringList out;
        for (int i = 0; i < rows->rowCount(); ++i)
            out.append(rows->data(rows->index(i, 0), Qt::UserRole).toMap().value("id").toString());
        return out;
    };
    auto pillIds = [&] {
        QStringList out;
        for (const QVariant &p : model.pills())
            out.append(p.toMap().value("id").toString());
        return out;
    };
    EXPECT_EQ(rowIds(), pillIds());

    // "d" lands between "a" and "b", which takes one insertion and leaves the other rows alone.
    s.state->setTasks({pillTask(QStringLiteral("a")), pillTask(QStringLiteral("d")), pillTask(QStringLiteral("b")),
                       pillTask(QStringLiteral("c"))});
    EXPECT_EQ(rowIds(), pillIds());
    EXPECT_EQ(inserted, 1);
    // From a, d, b, c to c, a, d: "b" is removed and "c" goes to the front. One move is enough,
    // but the check accepts more, so the way the model reorders its rows stays free.
    s.state->setTasks({pillTask(QStringLiteral("c")), pillTask(QStringLiteral("a")), pillTask(QStringLiteral("d"))});
    EXPECT_EQ(rowIds(), pillIds());
    EXPECT_EQ(removed, 1);
    EXPECT_GE(moved, 1);
    s.state->updateTask(QStringLiteral("a"), BotState::error);
    EXPECT_EQ(rowIds(), pillIds());
    // The total is still one, so the insertion, removal and move before it reported no changed
    // data.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(rows->data(rows->index(int(pillIds().indexOf("a")), 0), Qt::UserRole).toMap().value("task")
                  .value<AgentTask>().state,
              BotState::error);
    // A reset would make a view rebuild its delegates, so none may occur in any of the steps
    // above.
    EXPECT_EQ(resets, 0);
}
