/*
 * Carries out shortcuts and keys typed in the panel by changing the shared AppState, driving the
 * window controller and posting notifications. handleHotKey is given an action already chosen,
 * while handleIslandKey first has IslandKeys::decide turn a raw key into a command. Both step the
 * pills through cyclePill, so a shortcut and a typed key behave alike. The object holds nothing
 * but borrowed pointers, so what they point to must outlive it.
 */
#include "app/island_hot_keys.h"

#include "workspace/pebblo_workspace.h"

#include "app/desktop_nubbo_controller.h"
#include "app/island_keys.h"
#include "state/island_notifications.h"
#include "app/island_window_controller.h"
#include "app/window_context_capture.h"

#include <QCoreApplication>
#include "hooks/claude_host.h"
#include "platform/app_registry.h"
#include "platform/desktop_session.h"
#include "platform/window_system.h"
#include "state/app_state.h"
#include "state/shortcut_logic.h"
#include "state/sound_engine.h"

IslandHotKeys::IslandHotKeys(Dependencies deps)
    : m_deps(deps)
{
}

void IslandHotKeys::bringForward()
{
    // Without a panel there is nothing to raise, and the callers still go on to expand the island.
    if (IslandPanel *panel = m_deps.controller->islandPanel())
        panel->makeKeyAndActivate();
}

// The answer to a press that has nothing to act on: no task to jump from, or no alert to go to. A
// failed attach plays the sound alone.
void IslandHotKeys::complain()
{
    m_deps.center->post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::annoyed));
    m_deps.sound->play(QStringLiteral("error"));
}

void IslandHotKeys::cyclePill(int step)
{
    AppState &state = m_deps.controller->state();
    // None comes back only for an empty task list; focus, selection and view then stay as they
    // are.
    const auto next = IslandKeys::cycledFocus(state.tasks(), state.focusId(), step);
    if (!next)
        return;
    state.setFocus(*next);
    // The selection belongs to the card of the pill being left, so it must not carry over to the
    // new one. With a single task the step lands on the same pill, yet the selection is still
    // cleared and the overview shown.
    state.setCardSelection(std::nullopt);
    m_deps.controller->expand(IslandView::overview);
}

void IslandHotKeys::performJumpToTerminal()
{
    AppState &state = m_deps.controller->state();
    const auto task = state.focusTask();
    if (!task) {
        complain();
        return;
    }
    // Without a terminal of the session's own, any terminal the desktop has.
    if (!TerminalTarget::activate(task->sessionBundleId, *m_deps.registry))
        m_deps.registry->launch(QStringLiteral("x-terminal-emulator"));
    // Reached whether a terminal was activated or one had to be launched; only the case without a
    // task leaves the island as it is.
    m_deps.controller->collapse(true);
}

void IslandHotKeys::performAttachFrontWindow()
{
    AppState &state = m_deps.controller->state();
    // The island never takes the focus, so the active window at the press is
    // the one the user works in; the remembered one stands in when none is.
    std::optional<RunningApp> app = WindowContextCapture::frontmostApp(*m_deps.windows);
    // The panel can hold the keyboard while one of its pages is typed in. The process id check
    // then keeps the island from attaching itself and falls back to the last other program.
    if (!app || app->pid == QCoreApplication::applicationPid())
        app = state.lastExternalApp();
    if (!app) {
        m_deps.sound->play(QStringLiteral("error"));
        return;
    }
    const auto context = WindowContextCapture::captureActive(app, *m_deps.windows);
    // Nothing has been changed up to here, so a failed capture leaves the earlier prompt context
    // and the current view in place.
    if (!context) {
        m_deps.sound->play(QStringLiteral("error"));
        return;
    }
    state.setPromptContext(*context);
    m_deps.sound->play(QStringLiteral("approve"));
    m_deps.center->post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::happy));
    // The panel takes the keyboard only after the capture: done earlier, the active window could
    // be the island itself.
    bringForward();
    m_deps.controller->expand(IslandView::prompt);
}

void IslandHotKeys::handleHotKey(ShortcutAction action)
{
    IslandWindowController &c = *m_deps.controller;
    AppState &state = c.state();
    const bool expanded = state.mode() == IslandMode::expanded;
    switch (action) {
    case ShortcutAction::toggleIsland:
        if (expanded) {
            c.collapse(true);
        } else {
            // A native Wayland window with the keys is none that X knows (no
            // window is active): taken from it, they could not be handed back
            // when the island closes, so it keeps them while the island only
            // shows. The pages one types in still take them.
            if (!(DesktopSession::isWayland() && !m_deps.windows->activeWindow()))
                bringForward();
            c.fsm.openedExternally();
            c.expand(c.defaultView());
        }
        break;
    case ShortcutAction::openChat:
        bringForward();
        c.expand(IslandView::prompt);
        break;
    case ShortcutAction::goToAlert:
        // An approval goes before a question when both are pending; the question is reached by a
        // later press, once no approval is left.
        if (state.pendingApproval()) {
            bringForward();
            c.fsm.openedExternally();
            c.expand(IslandView::approval);
        } else if (state.pendingQuestion()) {
            bringForward();
            c.expand(IslandView::question);
        } else {
            complain();
        }
        break;
    case ShortcutAction::jumpToTerminal:
        performJumpToTerminal();
        break;
    case ShortcutAction::attachFrontWindow:
        performAttachFrontWindow();
        break;
    case ShortcutAction::nextPill:
        cyclePill(1);
        break;
    case ShortcutAction::prevPill:
        cyclePill(-1);
        break;
    case ShortcutAction::muteToggle: {
        state.setSoundEnabled(!state.soundEnabled());
        // Read back after the change, so the sound and the emote follow the new setting. Switching
        // on is confirmed with a tick, switching off by the emote alone.
        const bool on = state.soundEnabled();
        if (on)
            m_deps.sound->play(QStringLiteral("tick"));
        m_deps.center->post(IslandNotification::triggerEmote,
                            QVariant::fromValue(on ? BotEmote::happy : BotEmote::annoyed));
        break;
    }
    case ShortcutAction::wardrobeToggle:
        // Only a press while the wardrobe is showing closes the island; from any other page, or
        // from a closed island, it opens the wardrobe.
        if (expanded && state.view() == IslandView::wardrobe) {
            c.collapse(false);
        } else {
            bringForward();
            c.expand(IslandView::wardrobe);
        }
        break;
    case ShortcutAction::desktopToggle:
        // Without a shared controller the press does nothing, and no complaint is made.
        if (DesktopNubboController *desktop = DesktopNubboController::shared())
            desktop->flyOutOrHome();
        break;
    case ShortcutAction::openPanorama:
        c.workspace().togglePanorama();
        break;
    case ShortcutAction::openCentro:
        c.workspace().toggleCentro();
        break;
    }
}

void IslandHotKeys::navigateCard(int step)
{
    AppState &state = m_deps.controller->state();
    // With no items the selection is left untouched, and navigate is not called with a count of
    // zero.
    if (state.cardItemCount() < 1)
        return;
    state.setCardSelection(ShortcutLogic::navigate(state.cardSelection(), step, state.cardItemCount()));
}

bool IslandHotKeys::handleIslandKey(quint16 keyCode, quint64 nsFlags)
{
    IslandWindowController &c = *m_deps.controller;
    AppState &state = c.state();
    // The page showing at the press decides what the key means, so this comes before any command
    // can change the view.
    const IslandKeyDecision d = IslandKeys::decide(keyCode, nsFlags, state.view());
    switch (d.command) {
    case IslandKeyCommand::passThrough:
        break;
    case IslandKeyCommand::nextPill:
        cyclePill(1);
        break;
    case IslandKeyCommand::previousPill:
        cyclePill(-1);
        break;
    case IslandKeyCommand::nextCardItem:
        navigateCard(1);
        break;
    case IslandKeyCommand::previousCardItem:
        navigateCard(-1);
        break;
    case IslandKeyCommand::openCardSelection:
        // With no item selected nothing is posted, though the key still counts as used.
        if (state.cardSelection())
            m_deps.center->post(IslandNotification::islandActivateCardSelection);
        break;
    case IslandKeyCommand::toggleDiff:
        m_deps.center->post(IslandNotification::islandToggleDiff);
        break;
    case IslandKeyCommand::sendMessage:
        m_deps.center->post(IslandNotification::islandSendMessage);
        break;
    case IslandKeyCommand::newConversation:
        m_deps.center->post(IslandNotification::islandNewConversation);
        break;
    case IslandKeyCommand::openSettings:
        m_deps.center->post(IslandNotification::openFullSettings);
        break;
    case IslandKeyCommand::togglePin:
        state.setIsPinned(!state.isPinned());
        break;
    case IslandKeyCommand::switchToPill:
        // A number beyond the last pill gives none: with three tasks, Command and 5 changes
        // neither focus nor view.
        if (const auto id = IslandKeys::pillAt(state.tasks(), d.pillNumber)) {
            state.setFocus(*id);
            state.setCardSelection(std::nullopt);
            c.expand(IslandView::overview);
        }
        break;
    case IslandKeyCommand::escape:
        // Escape leaves the wardrobe for the overview rather than closing.
        if (state.mode() == IslandMode::expanded && state.view() == IslandView::wardrobe) {
            // The pin is not consulted here, so a pinned island leaves the wardrobe too. The break
            // keeps the same press from also closing it; that takes a second Escape.
            state.setView(IslandView::overview);
            break;
        }
        // A pinned island stays open on Escape unless an approval is pending; an unpinned one
        // closes either way.
        if (state.mode() == IslandMode::expanded
            && IslandKeys::escapeMayCollapse(state.isPinned(), state.pendingApproval().has_value()))
            c.collapse(true);
        break;
    }
    // Follows from the command, not from its effect: an Escape that a pinned island ignores is
    // still kept from the page.
    return d.swallowed();
}
