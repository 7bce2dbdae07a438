/*
 * Checks the key decisions as plain functions, with values in and values out and no window or
 * controller. decide turns a key code, modifier flags and the current view into a command, while
 * the other helpers supply the digit, pill and Escape rules behind such commands.
 */
#include "app/island_keys.h"
#include "state/shortcut_logic.h"

#include <gtest/gtest.h>

using C = IslandKeyCommand;
using namespace IslandKeys;

namespace {
constexpr quint64 cmd = ShortcutLogic::nsCommand;
constexpr quint64 shift = ShortcutLogic::nsShift;
// Rows with this bit must decide as if it were absent: Command-Left still steps back and Escape
// still escapes.
constexpr quint64 capsLock = 1u << 16; // not one of the modifiers that count

// Only the id is filled in, since cycling and lookup return ids.
AgentTask task(const char *id)
{
    AgentTask t;
    t.id = QString::fromLatin1(id);
    return t;
}
} // namespace

TEST(IslandKeys, Decisions)
{
    struct Case
    {
        IslandView view;
        quint16 key;
        quint64 flags;
        C command;
        // Stays 0 for rows that switch to no pill, which also checks that pillNumber is 0 for
        // other commands.
        int number = 0;
    };
    // Unqualified names such as right, k and escape are key codes from IslandKeys; those after C::
    // are the expected commands. Bare numbers are key codes too: 23 is the 5 key, hence pill 5.
    const Case cases[] = {
        {IslandView::overview, right, cmd, C::nextPill},
        {IslandView::overview, left, cmd | capsLock, C::previousPill},
        {IslandView::overview, right, cmd | shift, C::passThrough}, // not command only
        {IslandView::overview, down, cmd, C::nextCardItem},
        {IslandView::overview, up, cmd, C::previousCardItem},
        {IslandView::overview, o, cmd, C::openCardSelection},
        {IslandView::overview, e, cmd, C::toggleDiff},
        {IslandView::approval, e, cmd, C::passThrough}, // E only in the overview
        {IslandView::overview, comma, cmd, C::openSettings},
        {IslandView::overview, p, cmd, C::togglePin},
        {IslandView::overview, 23, cmd, C::switchToPill, 5},
        {IslandView::overview, 25, cmd, C::switchToPill, 9},
        {IslandView::overview, 29, cmd, C::passThrough}, // the 0 key
        {IslandView::overview, escape, 0, C::escape},
        {IslandView::overview, escape, capsLock, C::escape},
        {IslandView::overview, escape, shift, C::passThrough},
        {IslandView::overview, 0, 0, C::passThrough},
        // text-entry pages keep typing, except comma, Escape and the prompt's commands
        {IslandView::prompt, 0, 0, C::passThrough},
        {IslandView::prompt, right, cmd, C::passThrough},
        {IslandView::prompt, returnKey, 0, C::passThrough},
        {IslandView::prompt, comma, 0, C::passThrough},
        {IslandView::prompt, returnKey, cmd, C::sendMessage},
        {IslandView::prompt, k, cmd, C::newConversation},
        {IslandView::prompt, comma, cmd, C::openSettings},
        {IslandView::prompt, escape, 0, C::escape},
        {IslandView::tasks, right, cmd, C::passThrough},
        {IslandView::sessions, 18, cmd, C::passThrough},
        {IslandView::tasks, returnKey, cmd, C::passThrough},
        {IslandView::sessions, comma, cmd, C::openSettings},
        {IslandView::overview, returnKey, cmd, C::passThrough},
        {IslandView::overview, k, cmd, C::passThrough},
    };
    for (const Case &c : cases) {
        const IslandKeyDecision d = decide(c.key, c.flags, c.view);
        EXPECT_EQ(d.command, c.command) << "key " << c.key << " view " << int(c.view);
        EXPECT_EQ(d.pillNumber, c.number) << "key " << c.key;
        // Everything except passThrough counts as swallowed, so a new command is kept from the
        // page by default.
        EXPECT_EQ(d.swallowed(), c.command != C::passThrough);
    }
}

TEST(IslandKeys, DigitTableFollowsThePhysicalKeys)
{
    // Listed in the order of digits 1 to 9, and the codes are not consecutive: 18 to 21 are 1 to
    // 4, but 23 is 5 and 22 is 6. Subtracting 17 would turn 23 into 6, so a table is needed.
    const quint16 codes[] = {18, 19, 20, 21, 23, 22, 26, 28, 25};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(digitNumber(codes[i]), i + 1);
    EXPECT_FALSE(digitNumber(29).has_value());
}

TEST(IslandKeys, PillCyclingWrapsAndUnknownFocusCountsAsFirst)
{
    const QList<AgentTask> abc{task("A"), task("B"), task("C")};
    // An unknown id is treated as index 0: one step forward gives B, one step back wraps to C. A
    // missing focus behaves the same way.
    EXPECT_EQ(cycledFocus(abc, QStringLiteral("zzz"), 1), QStringLiteral("B"));
    EXPECT_EQ(cycledFocus(abc, QStringLiteral("zzz"), -1), QStringLiteral("C"));
    EXPECT_EQ(cycledFocus(abc, std::nullopt, 1), QStringLiteral("B"));
    EXPECT_EQ(cycledFocus(abc, QStringLiteral("C"), 1), QStringLiteral("A"));
    EXPECT_EQ(cycledFocus({task("A")}, QStringLiteral("A"), 1), QStringLiteral("A"));
    EXPECT_EQ(cycledFocus({task("A")}, QStringLiteral("A"), -1), QStringLiteral("A"));
    // With no pills there is nothing to focus, so the result is empty and the wrap must not divide
    // by a zero count.
    EXPECT_FALSE(cycledFocus({}, std::nullopt, 1).has_value());

    // Pill numbers start at 1, like the digit keys: 1 is A and 3 is C, while 0 and 4 fall outside
    // the three pills and give nothing.
    EXPECT_EQ(pillAt(abc, 1), QStringLiteral("A"));
    EXPECT_EQ(pillAt(abc, 3), QStringLiteral("C"));
    EXPECT_FALSE(pillAt(abc, 4).has_value());
    EXPECT_FALSE(pillAt(abc, 0).has_value());
}

TEST(IslandKeys, EscapeClosesAPinnedIslandOnlyForAnApproval)
{
    // The arguments are pinned, then approval pending.
    EXPECT_TRUE(escapeMayCollapse(false, false));
    EXPECT_FALSE(escapeMayCollapse(true, false));
    EXPECT_TRUE(escapeMayCollapse(true, true));
}
