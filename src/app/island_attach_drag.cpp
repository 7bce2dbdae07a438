// The island's mouse and its outside commands: clicks, the mascot drag out
// of the island onto other windows or the desktop, the wardrobe on a right
// click, the dizzy mascot, Escape typed in other programs and the last
// other program the user worked in.

#include "app/island_window_controller.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include "app/desktop_nubbo_controller.h"
#include "island/island_size.h"
#include "workspace/pebblo_workspace.h"
#include "app/window_context_capture.h"
#include "app/window_targeting.h"

#include "platform/global_input_monitor.h"
#include "platform/window_system.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QLineF>

namespace {

// Distance the pointer must exceed before a press on the mascot becomes a drag; up to it the press
// is still a click.
constexpr double dragThreshold = 3;
constexpr double ghostSide = 200.0 / 3;
constexpr double confusedSeconds = 3.3;
constexpr quint16 escapeKey = 53;

} // namespace

// Connects the island to its notifications, the global input and its own panel. Input and panel
// are both optional, and whatever is missing is skipped. The handlers capture this, so they must
// not be called once the controller is gone.
void IslandWindowController::startKeyMonitor()
{
    auto add = [this](const QString &name, NotificationCenter::Handler h) {
        m_observers.push_back(m_deps.center->addObserver(name, std::move(h)));
    };
    if (m_deps.input) {
        m_deps.input->watchedKeys = {escapeKey};
        m_deps.input->onKeyDown = [this](quint16 code) { globalKeyDown(code); };
    }

    // What the hook server, the cards, the players and the mascot ask of the island.
    add(IslandNotification::hookExpand, [this](const QVariant &object) {
        // A payload that is not an IslandView gives null, and the request is ignored.
        const IslandView *view = NotificationCenter::objectAs<IslandView>(object);
        if (!view)
            return;
        fsm.openedExternally();
        expand(*view);
    });
    add(IslandNotification::hookReveal, [this](const QVariant &) { fsm.reveal(); });
    add(IslandNotification::musicReveal, [this](const QVariant &) { openForPlayback(); });
    add(IslandNotification::islandHideCompletely, [this](const QVariant &) { hideCompletely(); });
    add(IslandNotification::islandCollapse, [this](const QVariant &) { collapse(false); });
    // Works as a toggle: asking for the wardrobe while it is showing goes back to the overview.
    add(IslandNotification::openWardrobeFromDesktop, [this](const QVariant &) {
        if (state().mode() == IslandMode::expanded && state().view() == IslandView::wardrobe)
            state().setView(IslandView::overview);
        else
            expand(IslandView::wardrobe);
    });
    add(IslandNotification::botDizzy, [this](const QVariant &) { handleDizzy(); });

    // The mouse monitors, in order: press, drag, release, release elsewhere, right press.
    if (m_panel) {
        m_panel->onMouseDown = [this](QPointF p) { islandMouseDown(p); };
        m_panel->onMouseDragged = [this](QPointF p) { islandMouseDragged(p); };
        m_panel->onMouseUp = [this](QPointF p) { islandMouseUp(p); };
    }
    if (m_deps.input) {
        m_deps.input->onLeftButtonUp = [this] { globalMouseUp(); };
        m_deps.input->onActiveWindowChanged = [this] { activeWindowChanged(); };
    }
    if (m_panel)
        m_panel->onRightMouseDown = [this](QPointF p) { islandRightMouseDown(p); };
}

void IslandWindowController::globalKeyDown(quint16 macKeyCode)
{
    // Keys typed into the panel are its own (the island's Escape rules); in
    // any other window, the settings window too, Escape closes the island.
    if (m_deps.hasKeyboard())
        return;
    // A pop-up of ours (the recorder's options, a menu) takes its own Escape.
    if (const QWindow *focus = QGuiApplication::focusWindow(); focus && (focus->flags() & Qt::Popup) == Qt::Popup)
        return;
    // Focus is judged when the key arrives, but mode and pin are read inside the deferred work, so
    // an island collapsed or pinned in between is left as it is.
    defer([this, macKeyCode] {
        if (macKeyCode == escapeKey && state().mode() == IslandMode::expanded && !state().isPinned())
            collapse(false);
    });
}

void IslandWindowController::activeWindowChanged()
{
    // When there is no front program, or it is this one, the last external app keeps its earlier
    // value.
    if (!m_deps.windows)
        return;
    const std::optional<RunningApp> app = WindowContextCapture::frontmostApp(*m_deps.windows);
    // Never this program itself, so attaching the front window still means
    // the user's own window while the island has the keyboard.
    if (app && app->pid != m_deps.ownPid)
        state().setLastExternalApp(*app);
}

// ---- Mouse --------------------------------------------------------------------------------

void IslandWindowController::islandMouseDown(QPointF windowPoint)
{
    // A press that begins outside the island sets neither the click nor the drag start, so the
    // drag and release handlers find nothing to act on.
    if (!wasInIsland)
        return;
    fsm.userInteracted();
    pendingIslandClick = true;
    // Left over from a drag, this flag would make the next release look like the end of that drag
    // and swallow the click.
    m_draggedSincePress = false;
    cancel(m_botHoverTimer);
    botHovering = false;
    if (isBotHit(windowPoint) && !state().nubboOnDesktop()) {
        // With no start point islandMouseDragged returns at once, so the mascot can't be dragged
        // out while pinned to an edge. The slap below still happens.
        if (PebbloWorkspace::pinnedToEdge)
            attachDragStart.reset();
        else
            attachDragStart = m_deps.screens->pointer();
        if (state().mode() == IslandMode::expanded)
            post(IslandNotification::triggerSlap);
    }
    // Only the pages with text input take the keyboard on a click.
    const IslandView v = state().view();
    if (m_panel && state().mode() == IslandMode::expanded &&
        (v == IslandView::prompt || v == IslandView::sessions || v == IslandView::tasks))
        m_panel->makeKeyAndActivate();
}

void IslandWindowController::islandMouseDragged(QPointF windowPoint)
{
    // Once the drag has begun this handler has no more to do; moving the ghost is the work of
    // updateDragGhost.
    if (!attachDragStart || inAttachDrag || !m_panel || !m_deps.makeOverlay)
        return;
    // The start was taken in desktop coordinates, so the window point is shifted by the panel's
    // corner: with the panel at (600, 0), window point (100, 20) becomes (700, 20).
    const QPointF mouse = windowPoint + m_panel->frame().topLeft();
    // From (100, 100), a move to (103, 100) is exactly 3 long and still a click; (103, 101) is
    // about 3.16 and starts the drag.
    if (QLineF(*attachDragStart, mouse).length() <= dragThreshold)
        return;
    // Set even if no ghost can be made: the drag then goes on unseen, and finishDrag copes with a
    // missing ghost.
    inAttachDrag = true;
    m_draggedSincePress = true;
    post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::love));
    showDragGhost();
}

// One release can arrive both here and through globalMouseUp, in either order. If this comes
// first, finishDrag is queued and its recheck of inAttachDrag makes a second one do nothing. If
// the global one has already finished the drag, m_draggedSincePress stops this release from
// opening the island as a click.
void IslandWindowController::islandMouseUp(QPointF)
{
    const bool wasClick = pendingIslandClick;
    const bool dragging = inAttachDrag;
    pendingIslandClick = false;
    if (dragging) {
        finishDrag();
        return;
    }
    attachDragStart.reset();
    // The desktop-wide release already dropped the mascot.
    if (std::exchange(m_draggedSincePress, false))
        return;
    // An expanded island ignores the click here, leaving it to the page. Otherwise the home state
    // opens the default view directly, and other states let the state machine decide.
    if (wasClick && state().mode() != IslandMode::expanded) {
        if (fsm.state == IslandStateMachine::State::home)
            expand(defaultView());
        else
            fsm.click();
    }
}

void IslandWindowController::globalMouseUp()
{
    // Every click on the desktop comes here; only a drag under way has a drop.
    if (inAttachDrag)
        finishDrag();
}

// The same toggle as the desktop's wardrobe request, but only for a press on the mascot while it
// is in the island.
void IslandWindowController::islandRightMouseDown(QPointF windowPoint)
{
    if (!wasInIsland || !isBotHit(windowPoint) || state().nubboOnDesktop())
        return;
    if (state().mode() == IslandMode::expanded && state().view() == IslandView::wardrobe)
        state().setView(IslandView::overview);
    else
        expand(IslandView::wardrobe);
}

// ---- The ghost and the outline ---------------------------------------------------------

void IslandWindowController::showDragGhost()
{
    if (dragGhostPanel || !m_deps.makeOverlay)
        return;
    dragGhostSize = ghostSide;
    const QPointF mouse = m_deps.screens->pointer();
    // Half the side is taken off each way to centre the ghost on the pointer: at (500, 300) with a
    // side of about 66.7 the origin is about (466.7, 266.7).
    ghostCurrentOrigin = mouse - QPointF(dragGhostSize / 2, dragGhostSize / 2);
    dragGhostPanel = m_deps.makeOverlay(DragOverlay::Kind::ghost,
                                        QRectF(ghostCurrentOrigin, QSizeF(dragGhostSize, dragGhostSize)));
    // Returning here leaves the dragging flag off, so the state doesn't report a dragged mascot
    // when there is no ghost to show it.
    if (!dragGhostPanel)
        return;
    state().setIsDraggingBot(true);
    dragGhostPanel->fadeIn(0.18);
}

void IslandWindowController::updateDragGhost()
{
    if (!dragGhostPanel)
        return;
    // The origin is worked out afresh from the pointer rather than moved by steps, so a skipped
    // update leaves no offset behind.
    const QPointF mouse = m_deps.screens->pointer();
    ghostCurrentOrigin = mouse - QPointF(dragGhostSize / 2, dragGhostSize / 2);
    dragGhostPanel->setFrame(QRectF(ghostCurrentOrigin, QSizeF(dragGhostSize, dragGhostSize)));
}

// Keeps one outline on the window under the pointer. With no target it fades away, over the same
// program it is moved, and over another program it is replaced.
void IslandWindowController::updateWindowHighlight()
{
    std::optional<WindowTarget> target;
    if (m_deps.windows)
        target = windowTargetAt(m_deps.screens->pointer().toPoint(), *m_deps.windows, m_deps.ownPid);
    if (!target) {
        if (highlightPanel) {
            highlightWindowPid = 0;
            // Moving the panel out leaves the member null, so the next call with no target doesn't
            // start a second fade.
            DragOverlay::fadeOutAndClose(std::move(highlightPanel), 0.12);
        }
        return;
    }
    // The match is by process, so two windows of one program share the outline, which jumps from
    // one frame to the other.
    if (highlightPanel && target->pid == highlightWindowPid) {
        highlightPanel->setFrame(target->frame);
        return;
    }
    if (highlightPanel)
        highlightPanel->close();
    highlightPanel.reset();
    highlightWindowPid = target->pid;
    if (!m_deps.makeOverlay)
        return;
    // If this gives null, the next call with a target tries again, since the reuse above needs a
    // panel as well as a matching pid.
    highlightPanel = m_deps.makeOverlay(DragOverlay::Kind::outline, target->frame);
    if (highlightPanel)
        highlightPanel->fadeIn(0.14);
}

// Closes whatever remains of the drag's panels, either of which may be missing, and clears the
// dragging flag. A caller that wants to keep the ghost must move it out first, as finishDrag does.
void IslandWindowController::hideDragGhost()
{
    if (dragGhostPanel)
        dragGhostPanel->close();
    dragGhostPanel.reset();
    if (highlightPanel)
        highlightPanel->close();
    highlightPanel.reset();
    highlightWindowPid = 0;
    state().setIsDraggingBot(false);
}

std::optional<PromptContext> IslandWindowController::windowContextAtPoint(QPointF desktopPoint) const
{
    if (!m_deps.windows || m_deps.screens->screens().isEmpty())
        return std::nullopt;
    return windowContextAt(desktopPoint.toPoint(), *m_deps.windows, m_deps.ownPid);
}

void IslandWindowController::explainDropFoundNoWindow()
{
    // The note appears only when the callback exists and says windows can't be found, and not
    // again while the flag is set. A missing callback means no note.
    if (!m_deps.findsWindowsUnderDrop || m_deps.findsWindowsUnderDrop() || toldDropFindsNoWindow)
        return;
    toldDropFindsNoWindow = true;
    const QString text = QCoreApplication::translate(
        "Island", "GNOME no deja ver qué ventana hay bajo Nubbo, así que se queda en el escritorio sin adjuntar "
                  "ninguna.");
    state().setNoteMessage(text);
    // Held open for its own time, not the hover's, since the pointer is away.
    fsm.openedExternally();
    expand(IslandView::note);
    auto alive = std::weak_ptr<bool>(m_alive);
    // The timer closes only its own note: if another page or another text is showing by then, it
    // is left open. The weak pointer covers a controller destroyed during the wait.
    m_deps.scheduler->after(std::llround(dropNoteSeconds * 1000), [this, alive, text] {
        if (alive.lock() && state().view() == IslandView::note && state().noteMessage() == text)
            collapse();
    });
}

void IslandWindowController::finishDrag()
{
    // The drop runs as deferred work, so both release paths may queue it. The first to run clears
    // inAttachDrag and the other returns.
    defer([this] {
        if (!inAttachDrag)
            return;
        const QPointF drop = m_deps.screens->pointer();
        inAttachDrag = false;
        attachDragStart.reset();
        state().setStateOverride(std::nullopt);
        // A window context is tested before the island, so it wins even where the drop point also
        // lies within the panel's frame.
        const std::optional<PromptContext> context = windowContextAtPoint(drop);
        const bool onIsland = m_panel && m_panel->frame().contains(drop);
        if (context) {
            hideDragGhost();
            state().setPromptContext(*context);
            play(QStringLiteral("approve"));
            post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::happy));
            expand(IslandView::prompt);
        } else if (!onIsland) {
            // Taken out before hideDragGhost, which would otherwise close it. That call then
            // removes just the outline and the flag, and the ghost passes to the desktop
            // controller, which accepts null and opens a new window.
            std::unique_ptr<DragOverlay> ghost = std::move(dragGhostPanel);
            hideDragGhost();
            if (m_deps.desktop)
                m_deps.desktop->install(std::move(ghost), drop);
            else if (ghost)
                ghost->close();
            explainDropFoundNoWindow();
        } else {
            // Dropped back on the island with no window found: the drag simply ends and the mascot
            // stays home.
            hideDragGhost();
        }
    });
}

// ---- The dizzy mascot ----------------------------------------------------------------------

void IslandWindowController::handleDizzy()
{
    // Read before expand switches to the confused page, as this is the view to return to.
    const IslandView previous = state().view();
    state().setStateOverride(BotState::dizzy);
    expand(IslandView::confused);
    // A second dizzy spell replaces the running timer, so the page lasts a full 3300 ms from the
    // latest one.
    cancel(m_confusedRecoveryTimer);
    auto alive = std::weak_ptr<bool>(m_alive);
    m_confusedRecoveryTimer =
        m_deps.scheduler->after(std::llround(confusedSeconds * 1000), [this, alive, previous] {
            if (!alive.lock())
                return;
            m_confusedRecoveryTimer.reset();
            state().setStateOverride(std::nullopt);
            // If the user has moved to another page meanwhile, that page stays; the override is
            // still cleared and the happy emote still posted.
            if (state().view() == IslandView::confused) {
                IslandView back = previous;
                // A spell that began on the confused page recorded that page as the previous one.
                // Going back to it would leave the island stuck there, so the task list picks the
                // page instead.
                if (back == IslandView::confused)
                    back = state().tasks().isEmpty() ? IslandView::empty : IslandView::overview;
                state().setView(back);
            }
            post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::happy));
        });
}
