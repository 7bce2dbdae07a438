/*
 * Sends global shortcuts through handleHotKey and in-island key presses through handleIslandKey,
 * both on an IslandHotKeys wired to a started island rig and to fake window and application
 * services. Results are read back from what the keys touch: the rig's state for mode, view, focus
 * and selection, the list of played sounds, the emotes posted to the notification center, and the
 * fakes' records. Each test builds its own Keys, so no state passes between tests. Within a test
 * the steps build on one another, and settle() comes before reading a mode or view that a press
 * should change.
 */
#include "support_island_fakes.h"

#include "app/island_hot_keys.h"
#include "app/island_keys.h"
#include "state/shortcut_logic.h"
#include "platform/app_registry.h"
#include "platform/window_system.h"

#include <gtest/gtest.h>

namespace {

// The id doubles as the name, so the focus checks can compare against the same short letter.
AgentTask task(const QString &id)
{
    AgentTask t;
    t.id = id;
    t.name = id;
    return t;
}

struct Keys
{
    // Order matters from here down: members are initialized as declared, c comes from rig.start(),
    // and keys takes the addresses of the others, so keys has to stay last. It is then also
    // destroyed first, while everything it points to still exists.
    IslandRig rig;
    IslandWindowController &c = rig.start();
    FakeWindowSystem windows;
    FakeAppRegistry registry;
    QList<BotEmote> emotes;
    IslandHotKeys keys{{&c, &rig.sound, &rig.center, &windows, &registry}};

    Keys()
    {
        // The lambda captures this, so a Keys must stay where it was built; copying or moving it
        // would leave the observer filling the old object's list.
        rig.center.addObserver(IslandNotification::triggerEmote,
                               [this](const QVariant &v) { emotes.append(v.value<BotEmote>()); });
        // Drops whatever start() played, so a test can compare the whole list with just the sounds
        // its own keys caused.
        rig.sound.played.clear();
    }
    void settle() { rig.tick(50); }
};

} // namespace

TEST(IslandHotKeys, ToggleOpensOnTheDefaultPageAndClosesEvenWithAnApproval)
{
    Keys k;
    k.keys.handleHotKey(ShortcutAction::toggleIsland);
    k.settle();
    EXPECT_EQ(k.rig.state->mode(), IslandMode::expanded);
    EXPECT_EQ(k.rig.state->view(), k.c.defaultView());
    EXPECT_TRUE(k.rig.panel->key);
    // With an approval waiting, the second toggle shows that an explicit close is not held back by
    // it.
    k.rig.state->setPendingApproval(ApprovalInfo(QStringLiteral("s"), QStringLiteral("Bash"), QStringLiteral("ls"),
                                                 QStringLiteral("{}"), QStringLiteral("integration_claude")));
    k.keys.handleHotKey(ShortcutAction::toggleIsland);
    k.settle();
    EXPECT_NE(k.rig.state->mode(), IslandMode::expanded);
}

TEST(IslandHotKeys, GoToAlertPrefersTheApprovalAndComplainsWithNothingPending)
{
    Keys k;
    k.keys.handleHotKey(ShortcutAction::goToAlert);
    EXPECT_EQ(k.rig.sound.played, QStringList{QStringLiteral("error")});
    EXPECT_EQ(k.emotes, QList<BotEmote>{BotEmote::annoyed});
    EXPECT_NE(k.rig.state->mode(), IslandMode::expanded);

    AskQuestion q;
    // A default-constructed question is enough to count as pending.
    k.rig.state->setPendingQuestion(q);
    k.keys.handleHotKey(ShortcutAction::goToAlert);
    k.settle();
    EXPECT_EQ(k.rig.state->view(), IslandView::question);
    // The test does not withdraw the question first, so landing on the approval page is what shows
    // the precedence.
    k.rig.state->setPendingApproval(ApprovalInfo(QStringLiteral("s"), QStringLiteral("Bash"), QStringLiteral("ls"),
                                                 QStringLiteral("{}"), QStringLiteral("integration_claude")));
    k.keys.handleHotKey(ShortcutAction::goToAlert);
    k.settle();
    EXPECT_EQ(k.rig.state->view(), IslandView::approval);
}

TEST(IslandHotKeys, MuteTogglePlaysTheTickOnlyWhenSoundComesOn)
{
    Keys k;
    ASSERT_TRUE(k.rig.state->soundEnabled());
    k.keys.handleHotKey(ShortcutAction::muteToggle);
    EXPECT_FALSE(k.rig.state->soundEnabled());
    EXPECT_TRUE(k.rig.sound.played.isEmpty());
    k.keys.handleHotKey(ShortcutAction::muteToggle);
    EXPECT_TRUE(k.rig.state->soundEnabled());
    EXPECT_EQ(k.rig.sound.played, QStringList{QStringLiteral("tick")});
    // The list spans both presses: annoyed from switching off, happy from switching on.
    EXPECT_EQ(k.emotes, (QList<BotEmote>{BotEmote::annoyed, BotEmote::happy}));
}

TEST(IslandHotKeys, PillStepsWrapAndShowTheOverview)
{
    Keys k;
    k.rig.state->setTasks({task(QStringLiteral("A")), task(QStringLiteral("B")), task(QStringLiteral("C"))});
    k.rig.state->setFocus(QStringLiteral("A"));
    // Selected beforehand so that the check below can see the pill step clear it.
    k.rig.state->setCardSelection(2);
    // A is index 0 of three, so stepping back wraps to C at index 2; the next step forward wraps
    // from C to A.
    k.keys.handleHotKey(ShortcutAction::prevPill);
    k.settle();
    EXPECT_EQ(k.rig.state->focusId(), QStringLiteral("C"));
    EXPECT_FALSE(k.rig.state->cardSelection().has_value());
    EXPECT_EQ(k.rig.state->view(), IslandView::overview);
    k.keys.handleHotKey(ShortcutAction::nextPill);
    EXPECT_EQ(k.rig.state->focusId(), QStringLiteral("A"));
}

TEST(IslandHotKeys, JumpToTerminalNeedsAFocusedSession)
{
    Keys k;
    k.rig.state->setTasks({}); // no pills, so no focused session
    k.keys.handleHotKey(ShortcutAction::jumpToTerminal);
    EXPECT_EQ(k.rig.sound.played, QStringList{QStringLiteral("error")});
    EXPECT_TRUE(k.registry.activated.isEmpty());

    // A second rig, so the error sound and registry records of the failed jump cannot mix with the
    // successful one.
    Keys t;
    AgentTask s = task(QStringLiteral("integration_claude"));
    // The session carries a reverse-domain bundle id while the process only has the executable
    // name kitty; the jump has to match the two.
    s.sessionBundleId = QStringLiteral("net.kovidgoyal.kitty");
    t.rig.state->setTasks({s});
    t.rig.state->setFocus(s.id);
    AppProcess kitty;
    kitty.pid = 55;
    kitty.executable = QStringLiteral("kitty");
    t.registry.running = {kitty};
    t.keys.handleHotKey(ShortcutAction::jumpToTerminal);
    ASSERT_EQ(t.registry.activated.size(), 1);
    EXPECT_EQ(t.registry.activated.first().first.pid, 55);
    // A running terminal is brought forward, not started a second time.
    EXPECT_TRUE(t.registry.launched.isEmpty());
}

TEST(IslandHotKeys, AttachFrontWindowPutsTheActiveWindowIntoThePrompt)
{
    Keys k;
    k.keys.handleHotKey(ShortcutAction::attachFrontWindow);
    EXPECT_EQ(k.rig.sound.played, QStringList{QStringLiteral("error")}); // nothing active, nothing remembered

    k.rig.sound.played.clear();
    // The first field is the id that active refers to below, so 7 selects this entry.
    k.windows.list = {{7, 4242, QStringLiteral("main.rs - Editor"), QStringLiteral("Editor"), QRect(0, 0, 9, 9), false}};
    k.windows.active = 7;
    k.keys.handleHotKey(ShortcutAction::attachFrontWindow);
    k.settle();
    // An assertion that stops the test, because the next lines dereference the optional.
    ASSERT_TRUE(k.rig.state->promptContext().has_value());
    EXPECT_EQ(k.rig.state->promptContext()->appName, QStringLiteral("Editor"));
    EXPECT_EQ(k.rig.state->promptContext()->title, QStringLiteral("main.rs - Editor"));
    ASSERT_FALSE(k.rig.sound.played.isEmpty());
    EXPECT_EQ(k.rig.sound.played.first(), QStringLiteral("approve")); // then the island's own opening sound
    EXPECT_EQ(k.rig.state->view(), IslandView::prompt);
}

TEST(IslandHotKeys, IslandKeysActOnPillsCardsPinAndEscape)
{
    constexpr quint64 cmd = ShortcutLogic::nsCommand;
    Keys k;
    k.rig.state->setTasks({task(QStringLiteral("A")), task(QStringLiteral("B")), task(QStringLiteral("C"))});
    k.rig.state->setFocus(QStringLiteral("A"));
    k.keys.handleHotKey(ShortcutAction::toggleIsland);
    k.settle();
    // Set explicitly because the pill and card keys belong to the overview; on a text-entry page
    // Command-Right would be passed through.
    k.rig.state->setView(IslandView::overview);

    // The return value tells whether the key was swallowed; true means the page does not get it.
    EXPECT_TRUE(k.keys.handleIslandKey(IslandKeys::right, cmd));
    EXPECT_EQ(k.rig.state->focusId(), QStringLiteral("B"));
    // Command-4 with three pills is swallowed and changes nothing.
    EXPECT_TRUE(k.keys.handleIslandKey(21, cmd));
    EXPECT_EQ(k.rig.state->focusId(), QStringLiteral("B"));
    EXPECT_TRUE(k.keys.handleIslandKey(20, cmd)); // command-3
    EXPECT_EQ(k.rig.state->focusId(), QStringLiteral("C"));

    // Three items give indexes 0 to 2. With nothing selected, up starts from the end and picks 2;
    // down from 2 stays there, so cards stop at the end where pills wrap.
    k.rig.state->setCardItemCount(3);
    k.rig.state->setCardSelection(std::nullopt);
    EXPECT_TRUE(k.keys.handleIslandKey(IslandKeys::up, cmd));
    EXPECT_EQ(k.rig.state->cardSelection(), 2);
    EXPECT_TRUE(k.keys.handleIslandKey(IslandKeys::down, cmd));
    EXPECT_EQ(k.rig.state->cardSelection(), 2); // stays on the last

    // A plain letter is the page's.
    EXPECT_FALSE(k.keys.handleIslandKey(0, 0));

    // Escape on the wardrobe goes back to the overview, the island stays open.
    k.rig.state->setView(IslandView::wardrobe);
    EXPECT_TRUE(k.keys.handleIslandKey(IslandKeys::escape, 0));
    k.settle();
    EXPECT_EQ(k.rig.state->view(), IslandView::overview);
    EXPECT_EQ(k.rig.state->mode(), IslandMode::expanded);

    // Escape: a pinned island stays open without an approval.
    EXPECT_TRUE(k.keys.handleIslandKey(IslandKeys::p, cmd));
    EXPECT_TRUE(k.rig.state->isPinned());
    EXPECT_TRUE(k.keys.handleIslandKey(IslandKeys::escape, 0));
    k.settle();
    EXPECT_EQ(k.rig.state->mode(), IslandMode::expanded);
    // The island is still pinned from the step above, so the pending approval is the one thing
    // that changes Escape's result from staying open to closing.
    k.rig.state->setPendingApproval(ApprovalInfo(QStringLiteral("s"), QStringLiteral("Bash"), QStringLiteral("ls"),
                                                 QStringLiteral("{}"), QStringLiteral("integration_claude")));
    EXPECT_TRUE(k.keys.handleIslandKey(IslandKeys::escape, 0));
    k.settle();
    EXPECT_NE(k.rig.state->mode(), IslandMode::expanded);
}
