/*
 * Keeps the island's panel on the right screen and turns what happens around it into changes of
 * the shared state. A repeating poll compares the pointer with the island's frame and tells the
 * state machine when it enters or leaves; the machine's transitions come back through
 * handleTransition, which sets mode and view in the state. The state's change signals then make
 * the view model draw the new frame, so drawing follows the state and is not driven by the poll.
 * Notifications, screen changes and file drags join the same path, many through defer, which runs
 * them from the scheduler after the current call.
 */
#include "app/island_window_controller.h"

#include "island/bot_position.h"
#include "app/island_display_resolver.h"
#include "app/island_placement.h"
#include "island/island_size.h"
#include "workspace/pebblo_workspace.h"
#include "app/island_workspace_panel.h"

#include "model/raw_enum.h"
#include "platform/clock.h"
#include "platform/global_input_monitor.h"
#include "recording/recording_windows.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineF>

#include <cmath>

namespace {
// One size for every mode: the island grows and shrinks inside the panel, and updatePanelExtent
// brings the panel back to this size.
const QSizeF panelSize(IslandPanel::width, IslandPanel::height);

// Views an announcement must not replace while the island is expanded. A view not listed here, the
// overview for one, can be interrupted, so a new view that needs the user's attention has to be
// added.
bool isBusyView(IslandView v)
{
    switch (v) {
    case IslandView::approval:
    case IslandView::question:
    case IslandView::prompt:
    case IslandView::sessions:
    case IslandView::tasks:
    case IslandView::upload:
    case IslandView::uploading:
    case IslandView::choose:
    case IslandView::mail:
    case IslandView::settings:
    case IslandView::wardrobe:
        return true;
    default:
        return false;
    }
}

// The part of a screen the island rests and moves in: below what the
// desktop draws over every window.
QRectF islandArea(const IslandScreenInfo &s)
{
    // Moves only the top edge: a frame from y 0 to 1080 with an inset of 32 gives an area from 32
    // to 1080, with the sides and the bottom unchanged.
    return s.frame.adjusted(0, s.topInset, 0, 0);
}

// Gives the notch width, height and flag that the controller copies into its own fields whenever
// it takes a screen.
IslandScreenGeometry geometryOf(const IslandScreenInfo &s)
{
    // A screen that reports a safe area supplies the height itself; for the others the placement
    // code works from the full and the available frame. The last argument is how far the available
    // area starts below the screen's top: tops of 0 and 28 give 28.
    if (s.safeAreaTop > 0)
        return IslandScreenGeometry(s.frame.width(), s.safeAreaTop, std::nullopt, std::nullopt,
                                    s.available.top() - s.frame.top());
    return IslandPlacement::screenGeometry(s.frame, s.available);
}
} // namespace

// The state machine and the view model are built before the body runs, so the initialisers repeat
// the scheduler and clock fallbacks that the body stores in m_deps. Both places must choose the
// same objects, or timers would run on different schedulers. The state, the screens and makePanel
// have no fallback and must be supplied.
IslandWindowController::IslandWindowController(Dependencies deps)
    : fsm(deps.scheduler ? *deps.scheduler : Scheduler::main()), m_deps(deps),
      m_viewModel(deps.scheduler ? *deps.scheduler : Scheduler::main(), deps.clock ? *deps.clock : Clock::system())
{
    if (!m_deps.scheduler)
        m_deps.scheduler = &Scheduler::main();
    if (!m_deps.clock)
        m_deps.clock = &Clock::system();
    if (!m_deps.center)
        m_deps.center = &NotificationCenter::defaultCenter();
    if (!m_deps.sound)
        m_deps.sound = &SoundEngine::shared();
    if (!m_deps.workspace)
        m_deps.workspace = &PebbloWorkspace::shared();
    // Zero counts as not given.
    if (!m_deps.ownPid)
        m_deps.ownPid = QCoreApplication::applicationPid();
    // Checks m_panel because this can be asked before makePanel has returned; the answer is then
    // false.
    if (!m_deps.hasKeyboard)
        m_deps.hasKeyboard = [this] { return m_panel && m_panel->isActive(); };

    // 1-4: the panel at the top centre of the chosen screen, without the
    // user's offset (the first relocation applies it).
    m_currentScreen = targetScreen(state().islandDisplay());
    QRectF frame(0, 0, IslandPanel::width, IslandPanel::height);
    // With no screen at all, the panel stays at the origin and the notch fields keep the values
    // they started with.
    if (m_currentScreen) {
        const IslandScreenGeometry g = geometryOf(*m_currentScreen);
        // Centres the panel: on a screen whose centre is at x 960, a panel 720 wide starts at x
        // 600. The top comes from the area below the inset, not from the screen's edge.
        frame.moveTopLeft(QPointF(m_currentScreen->frame.center().x() - IslandPanel::width / 2,
                                  islandArea(*m_currentScreen).top()));
        notchW = g.width;
        notchH = g.height;
        hasNotch = g.hasNotch;
    }
    // The panel must exist before setupPanel, which returns at once without one and would leave
    // polling and all the wiring undone.
    m_panel = m_deps.makePanel(frame, m_viewModel);
    m_panel->notchWidth = notchW;
    m_panel->notchHeight = notchH;
    setupPanel(m_currentScreen.value_or(IslandScreenInfo{}));
}

IslandWindowController::~IslandWindowController()
{
    *m_alive = false;
    // Detaches only our own panel; if another one has been attached since, it stays.
    if (m_deps.workspace->attachedPanel() == m_workspacePanel.get())
        m_deps.workspace->attach(nullptr);
    // These callbacks use the controller, so they must not fire once it is gone. Work booked by
    // defer has no handle to cancel; it is stopped by its weak pointer to m_alive, which no longer
    // locks after the members are destroyed.
    cancel(m_frameTimer);
    cancel(m_botHoverTimer);
    cancel(m_reminderResetWork);
    cancel(m_confusedRecoveryTimer);
    if (m_deps.input) {
        m_deps.input->onKeyDown = nullptr;
        m_deps.input->onLeftButtonUp = nullptr;
        m_deps.input->onActiveWindowChanged = nullptr;
    }
    // Observers and subscriptions hold a plain pointer to the controller, so each has to be
    // removed here.
    for (auto token : m_observers)
        m_deps.center->removeObserver(token);
    m_subscriptions.clear();
    // Cleared last, so that nothing the state machine does while being destroyed calls back into
    // the controller.
    fsm.onTransition = nullptr;
    fsm.onCollapseCountdown = nullptr;
    fsm.isHeldOpen = nullptr;
}

// ---- Panel ------------------------------------------------------------------

void IslandWindowController::setupPanel(const IslandScreenInfo &screen)
{
    Q_UNUSED(screen);
    if (!m_panel)
        return;
    m_workspacePanel = std::make_unique<IslandWorkspacePanel>(*m_panel);
    m_deps.workspace->attach(m_workspacePanel.get());
    // The panel starts by letting every click through; applyMouseRegion turns the mouse on when
    // the pointer reaches the island.
    m_panel->setIgnoresMouseEvents(true, {});
    publishNotchGeometry();
    // Jumps, since there is no earlier frame to animate from.
    refreshViewModel(false);

    // The file-drop layer over the island.
    connect(&m_viewModel, &IslandViewModel::fileDragEntered, this, &IslandWindowController::fileDragEntered);
    connect(&m_viewModel, &IslandViewModel::fileDragUpdated, this, &IslandWindowController::fileDragUpdated);
    connect(&m_viewModel, &IslandViewModel::fileDragExited, this, &IslandWindowController::fileDragExited);
    connect(&m_viewModel, &IslandViewModel::filesDropped, this, &IslandWindowController::filesDropped);

    // Only books the first tick, so the wiring below is set up in this same call, ahead of the
    // scheduler's next turn.
    startPolling(fastPoll);
    startKeyMonitor();
    for (auto &install : inputInstallers)
        install(*this);
    wireFSM();
    installSubscriptions();
}

// Copies the controller's notch fields into the state. Call it after each change to them: isBotHit
// reads the flag from the state while pollFrame uses the field, and the two must agree.
void IslandWindowController::publishNotchGeometry()
{
    state().setNotchWidth(notchW);
    state().setNotchHeight(notchH);
    state().setHasNotch(hasNotch);
}

// Turns a point in panel coordinates, with y counted down from the top, into the island's own
// unscaled coordinates. In a panel 320 high, y 20 is passed on as 300.
QPointF IslandWindowController::windowToIsland(QPointF p) const
{
    const QSizeF size = m_panel ? m_panel->frame().size() : QSizeF(720, 320);
    // Taken from the present mode and view, so a point must be converted before a change of view
    // alters the scale.
    const double scale = IslandConst::presentationScale(state().mode(), state().view());
    // The shared conversion counts y up from the panel's bottom.
    return CompactIslandGeometry::logicalPoint(QPointF(p.x(), size.height() - p.y()), IslandConst::expandedWidth,
                                               size, scale);
}

void IslandWindowController::updatePanelExtent()
{
    if (!m_panel)
        return;
    const QRectF f = m_panel->frame();
    // Nothing to do in the usual case, which avoids a needless frame change on every view or mode
    // change.
    if (f.size() == panelSize)
        return;
    // Keeps the horizontal centre and the top edge, so the island does not shift: a panel centred
    // on x 960 and restored to a width of 720 starts at 600.
    m_panel->setFrame(QRectF(f.center().x() - IslandPanel::width / 2, f.top(), IslandPanel::width,
                             IslandPanel::height));
}

// The frame the island has at rest for the present state, in panel coordinates. Drawing and hit
// testing both start from it, so while the view model animates, the mouse region is already that
// of the final frame.
QRectF IslandWindowController::currentIslandFrame() const
{
    const QSizeF size = m_panel ? m_panel->frame().size() : panelSize;
    return islandFrameInPanel(state().mode(), state().view(), state().uploadProgress(), notchW, notchH, size);
}

// The single path from state to drawing. Frame and scale both depend on mode and view, so they are
// read and set together.
void IslandWindowController::refreshViewModel(bool animate)
{
    const IslandMode mode = state().mode();
    const IslandView view = state().view();
    const QRectF frame = currentIslandFrame();
    m_viewModel.setTarget(frame, mode, view, animate);
    m_viewModel.setScale(IslandConst::presentationScale(mode, view));
}

// ---- Screens -----------------------------------------------------------------

std::optional<IslandScreenInfo> IslandWindowController::targetScreen(const IslandDisplayChoice &choice) const
{
    const QList<IslandScreenInfo> screens = m_deps.screens->screens();
    const QPointF pointer = m_deps.screens->pointer();
    QList<IslandDisplayCandidate> candidates;
    // Filled in the same order as the screens, because the resolver answers with an index that is
    // then used on the screen list.
    for (const IslandScreenInfo &s : screens)
        candidates.append({s.uuid, s.safeAreaTop > 0, s.frame.contains(pointer)});
    if (const auto i = IslandDisplayResolver::index(choice, candidates))
        return screens[*i];
    // When the choice matches no screen, the order is a screen with a safe area, the main screen,
    // then the first one. The result is empty only when there are no screens.
    if (auto notch = notchScreen())
        return notch;
    // The main screen is an index and may not fit the list just read: with two screens, an index
    // of 2 is passed over and the first screen is used.
    if (const auto main = m_deps.screens->mainScreen(); main && *main < screens.size())
        return screens[*main];
    if (!screens.isEmpty())
        return screens.first();
    return std::nullopt;
}

std::optional<IslandScreenInfo> IslandWindowController::notchScreen() const
{
    for (const IslandScreenInfo &s : m_deps.screens->screens())
        if (s.safeAreaTop > 0)
            return s;
    return std::nullopt;
}

// Looks the current screen up again by name, so the caller gets its present geometry and not the
// copy stored at the last move. If it has been unplugged, the fallbacks apply.
std::optional<IslandScreenInfo> IslandWindowController::islandScreen() const
{
    const QList<IslandScreenInfo> screens = m_deps.screens->screens();
    if (m_currentScreen) {
        for (const IslandScreenInfo &s : screens)
            if (s.name == m_currentScreen->name)
                return s;
    }
    if (auto notch = notchScreen())
        return notch;
    if (const auto main = m_deps.screens->mainScreen(); main && *main < screens.size())
        return screens[*main];
    return std::nullopt;
}

void IslandWindowController::moveToTargetScreen(const IslandDisplayChoice &choice)
{
    // A move during an attach drag would pull the panel from under the pointer. The request is
    // dropped, not kept for later.
    if (inAttachDrag || attachDragStart)
        return;
    if (const auto screen = targetScreen(choice))
        relocate(*screen);
}

// Takes over a screen in a fixed order: notch geometry first, then the panel's position, then the
// redraw, because the island's frame is computed from the notch fields.
void IslandWindowController::relocate(const IslandScreenInfo &screen)
{
    if (!m_panel)
        return;
    const IslandScreenGeometry g = geometryOf(screen);
    notchW = g.width;
    notchH = g.height;
    hasNotch = g.hasNotch;
    m_panel->notchWidth = notchW;
    m_panel->notchHeight = notchH;
    publishNotchGeometry();
    m_currentScreen = screen;
    m_deps.workspace->positionSidebar();
    const QSizeF size = m_panel->frame().size();
    const QRectF area = islandArea(screen);
    // Starts from the user's stored offset and clamps the result to the area. The clamped position
    // is not written back, so an offset too large for this screen still holds on a bigger one.
    const QPointF proposed = IslandPlacement::restingOrigin(area, size, state().islandOffset());
    const QPointF origin = IslandPlacement::clampedOrigin(proposed, size, area);
    m_panel->setFrame(QRectF(origin, size));
    post(IslandNotification::islandScreenChanged);
    // No animation: the island appears in place on the new screen.
    refreshViewModel(false);
}

void IslandWindowController::followMouseIfNeeded(QPointF mouse)
{
    if (state().islandDisplay().kind() != IslandDisplayChoice::Kind::followMouse)
        return;
    // An open island stays where it is, and so does one in an attach drag; the pointer is looked
    // at again on the next poll.
    if (state().mode() == IslandMode::expanded || inAttachDrag || attachDragStart)
        return;
    // The usual case, settled without asking for the list of screens.
    if (m_currentScreen && m_currentScreen->frame.contains(mouse))
        return;
    for (const IslandScreenInfo &s : m_deps.screens->screens()) {
        if (s.frame.contains(mouse)) {
            // The stored frame can be out of date, so the pointer may lie outside it and still be
            // on the same screen; the name decides.
            if (!m_currentScreen || s.name != m_currentScreen->name)
                relocate(s);
            return;
        }
    }
}

// The top of the first listed screen, or 0 without screens. pollFrame subtracts it from the
// pointer's y before storing the position.
double IslandWindowController::desktopTop() const
{
    const QList<IslandScreenInfo> screens = m_deps.screens->screens();
    return screens.isEmpty() ? 0 : screens.first().frame.top();
}

// ---- Modes -----------------------------------------------------------------------

void IslandWindowController::setMode(IslandMode mode)
{
    const IslandMode old = state().mode();
    // Repeated requests are common, as both collapse and handleTransition ask for compact; without
    // this return they would repeat the sounds.
    if (mode == old)
        return;
    // The view model animates from the level change: a spring when the
    // island grows, the ease-out curve when it shrinks.
    state().setMode(mode);
    if (mode == IslandMode::expanded && !silentNextReveal)
        play(QStringLiteral("open"));
    if (old == IslandMode::expanded) {
        play(QStringLiteral("close"));
        // Closing also unpins the island, except while a pending approval holds it open.
        if (!(fsm.isHeldOpen && fsm.isHeldOpen()))
            state().setIsPinned(false);
    }
}

// A waiting approval comes before everything else, then the empty view when there are no tasks.
IslandView IslandWindowController::defaultView() const
{
    if (state().pendingApproval())
        return IslandView::approval;
    if (state().tasks().isEmpty())
        return IslandView::empty;
    return IslandView::overview;
}

void IslandWindowController::expand(IslandView view)
{
    // Any request to open the island overrides the user's hiding; otherwise it would expand in a
    // panel that is ordered out.
    if (hiddenByUser) {
        hiddenByUser = false;
        if (m_panel)
            m_panel->orderFront();
    }
    // The view goes first, so that whoever reacts to the mode change already finds the right view
    // and size. If the island is already open, only the view changes and no opening sound plays.
    state().setView(view);
    if (state().mode() != IslandMode::expanded)
        setMode(IslandMode::expanded);
    state().setLastActivity(m_deps.clock->now());
}

// With an approval waiting, the argument decides: false leaves the island as it is, true closes it
// and does not clear the pin here. With none waiting, the island closes and is unpinned either
// way.
void IslandWindowController::collapse(bool allowPendingApproval)
{
    const bool keep = allowPendingApproval && state().pendingApproval().has_value();
    if (fsm.isHeldOpen && fsm.isHeldOpen() && !keep)
        return;
    if (!keep)
        state().setIsPinned(false);
    fsm.collapse();
    // Does nothing if the state machine's transition has already made the island compact.
    setMode(IslandMode::compact);
    if (m_panel)
        m_panel->resignKey();
}

// Takes the panel itself off the screen. hiddenByUser stays set until expand or openForPlayback
// brings the panel back.
void IslandWindowController::hideCompletely()
{
    collapse(false);
    hiddenByUser = true;
    if (m_panel)
        m_panel->orderOut();
}

void IslandWindowController::openForPlayback()
{
    if (hiddenByUser) {
        hiddenByUser = false;
        if (m_panel)
            m_panel->orderFront();
    }
    // Raised only around the call, so it silences just the transitions that run inside
    // playbackStarted; a later opening sounds as usual.
    silentNextReveal = true;
    fsm.playbackStarted();
    silentNextReveal = false;
}

void IslandWindowController::wireFSM()
{
    m_subscriptions.push_back(
        state().autoCloseIntervalPublisher().sink([this](const double &v) { fsm.setHomeToPetitDelay(v); }));
    m_subscriptions.push_back(state().openOnHoverPublisher().sink([this](const bool &v) { fsm.openOnHover = v; }));
    // A card that comes while the island greets (already open, so nothing
    // asks it to open) takes the island from the greeting, whose timer
    // would otherwise close it under the card.
    m_subscriptions.push_back(state().pendingApprovalPublisher().sink([this](const OptionalApproval &pending) {
        // Only the greeting is handled here; in other states the card leaves the state machine
        // alone. An empty value means the card has gone and is ignored.
        if (pending && fsm.state == IslandStateMachine::State::pebblo)
            fsm.cardShown();
    }));
    m_subscriptions.push_back(state().pendingQuestionPublisher().sink([this](const OptionalQuestion &pending) {
        if (pending && fsm.state == IslandStateMachine::State::pebblo)
            fsm.cardShown();
    }));
    // The recorder's options belong to the open island.
    m_subscriptions.push_back(state().modePublisher().sink([](const IslandMode &mode) {
        if (mode != IslandMode::expanded)
            closeRecorderOptions();
    }));
    // The state machine decides and handleTransition carries it out. A direct call to setMode does
    // not tell the state machine, which is why collapse calls both.
    fsm.onTransition = [this, alive = std::weak_ptr<bool>(m_alive)](IslandStateMachine::State from,
                                                                     IslandStateMachine::State to) {
        if (alive.lock())
            handleTransition(from, to);
    };
    m_observers.push_back(
        m_deps.center->addObserver(IslandNotification::greetComplete, [this](const QVariant &) { fsm.greetComplete(); }));
    // Only an approval holds the island open; a pending question does not. setMode and collapse
    // ask this same function, so the rule is kept in one place.
    fsm.isHeldOpen = [this] { return state().pendingApproval().has_value(); };
    // Stored as a start time and a length, so the state needs no update while the countdown runs.
    // An empty value clears it.
    fsm.onCollapseCountdown = [this](std::optional<double> seconds) {
        if (!seconds)
            state().setCollapseCountdown(std::nullopt);
        else
            state().setCollapseCountdown(CollapseCountdown{m_deps.clock->now(), *seconds});
    };

    m_observers.push_back(m_deps.center->addObserver(IslandNotification::islandMoved, [this](const QVariant &object) {
        const QPointF *p = NotificationCenter::objectAs<QPointF>(object);
        if (!p)
            return;
        // Copied out because the pointer refers to the notification's own value, while the work
        // below runs later.
        const QPointF moved = *p;
        defer([this, moved] {
            if (!m_panel)
                return;
            const auto screen = m_currentScreen ? m_currentScreen : islandScreen();
            if (!screen)
                return;
            const QSizeF size = m_panel->frame().size();
            const QRectF area = islandArea(*screen);
            // Clamped before the offset is derived, so a drop beyond the edge is remembered as a
            // position at the edge.
            const QPointF origin = IslandPlacement::clampedOrigin(moved, size, area);
            state().setIslandOffset(IslandPlacement::offsetFor(origin, size, area));
            m_panel->setFrame(QRectF(origin, size));
        });
    }));
    m_observers.push_back(
        m_deps.center->addObserver(IslandNotification::islandPositionReset, [this](const QVariant &) {
            defer([this] {
                // Must come before the move, since relocate reads the offset from the state.
                state().setIslandOffset(QSizeF(0, 0));
                moveToTargetScreen(state().islandDisplay());
            });
        }));
    m_observers.push_back(m_deps.center->addObserver(IslandNotification::tasksReminder, [this](const QVariant &) {
        // Copied so that the callback does not reach through the controller when it runs; it may
        // also be empty, hence the test inside.
        auto end = m_deps.endTasksAnnouncement;
        announce(QStringLiteral("integration_tasks"), BotEmote::surprised, [end] {
            if (end)
                end();
        });
    }));
    m_observers.push_back(m_deps.center->addObserver(IslandNotification::gmailArrived, [this](const QVariant &) {
        auto end = m_deps.endMailAnnouncement;
        announce(QStringLiteral("integration_gmail"), BotEmote::happy, [end] {
            if (end)
                end();
        });
    }));
}

void IslandWindowController::handleTransition(IslandStateMachine::State from, IslandStateMachine::State to)
{
    using S = IslandStateMachine::State;
    switch (to) {
    case S::hidden:
        setMode(IslandMode::hidden);
        break;
    case S::petit:
        if (from == S::pebblo) {
            post(IslandNotification::greetingInterrupt);
        } else if (from == S::hidden) {
            // Used up by this one reveal, so the next peek is heard again.
            if (silentNextReveal)
                silentNextReveal = false;
            else
                play(QStringLiteral("peek"));
        }
        setMode(IslandMode::compact);
        // After the mode, so the state does not pass through the default view while still
        // expanded. Coming from any state but the greeting, the view is kept.
        if (from == S::pebblo)
            state().setView(defaultView());
        // pollFrame reports leaving only when the pointer was on the island before. When the
        // island changes with the pointer elsewhere, the state machine has to be told here.
        if (!wasInIsland)
            fsm.mouseLeft();
        break;
    case S::home:
        expand(defaultView());
        if (!wasInIsland)
            fsm.mouseLeft();
        break;
    case S::pebblo:
        expand(IslandView::greeting);
        break;
    }
}

void IslandWindowController::installSubscriptions()
{
    auto alive = std::weak_ptr<bool>(m_alive);
    m_subscriptions.push_back(state().viewPublisher().sink([this, alive](const IslandView &v) {
        // Deferred so that the rest of the state is read after the change has been stored; the new
        // view itself is the value delivered.
        defer([this, v] {
            updatePanelExtent();
            m_deps.workspace->synchronize(v, state().mode());
            // Only the tasks view may keep the workspace's input; the mode subscription below does
            // the same for any mode but expanded.
            if (v != IslandView::tasks)
                m_deps.workspace->suspendInput();
        });
    }));
    m_subscriptions.push_back(state().modePublisher().sink([this](const IslandMode &m) {
        defer([this, m] {
            if (m != IslandMode::expanded)
                m_deps.workspace->suspendInput();
            updatePanelExtent();
            m_deps.workspace->synchronize(state().view(), m);
        });
    }));
    bool first = true;
    m_subscriptions.push_back(state().taskPanelSizePublisher().sink([this, first](const QSizeF &) mutable {
        // Ignores the first delivery and reacts from the second on. The flag lives in the lambda's
        // own copy, which is why the lambda is mutable.
        if (std::exchange(first, false))
            return;
        defer([this] { updatePanelExtent(); });
    }));
    bool firstChoice = true;
    m_subscriptions.push_back(
        state().islandDisplayPublisher().sink([this, firstChoice](const IslandDisplayChoice &choice) mutable {
            // Skips the first delivery, as above, so that subscribing does not itself move the
            // panel.
            if (std::exchange(firstChoice, false))
                return;
            defer([this, choice] { moveToTargetScreen(choice); });
        }));
    connect(m_deps.screens, &IslandScreens::screensChanged, this,
            [this] { defer([this] { moveToTargetScreen(state().islandDisplay()); }); });
    connect(m_deps.screens, &IslandScreens::pointerMoved, this, [this] {
        // While the poll is slow, pointer motion runs a frame at once instead of waiting for the
        // next tick; adjustPollRate then switches to the fast rate. At the fast rate the timer is
        // enough.
        if (m_panel && pollInterval != fastPoll && state().nubboOnDesktop())
            pollFrame();
    });

    // The drawn island follows the state after each change is stored.
    connect(m_deps.state, &AppState::modeChanged, this, [this] {
        refreshViewModel();
        // However the island closes (a card answered, a timer), the keyboard
        // goes back to where it was.
        if (m_panel && state().mode() != IslandMode::expanded)
            m_panel->resignKey();
    });
    connect(m_deps.state, &AppState::viewChanged, this, [this] { refreshViewModel(); });
    // Upload progress is an input to the island's frame, so it can change the size with mode and
    // view unchanged.
    connect(m_deps.state, &AppState::uploadProgressChanged, this, [this] { refreshViewModel(); });
    connect(m_deps.state, &AppState::pendingQuestionChanged, this, [this] { refreshViewModel(); });
    connect(m_deps.state, &AppState::questionLayoutChanged, this, [this] { refreshViewModel(); });
    connect(m_deps.state, &AppState::tasksChanged, this, [this] { refreshViewModel(); });
    connect(m_deps.state, &AppState::focusIdChanged, this, [this] { refreshViewModel(); });
}

void IslandWindowController::announce(const QString &pillId, BotEmote emote, std::function<void()> onEnd)
{
    // The tasks pill is added when missing. Other pills must already be among the tasks, or the
    // announcement ends below without a sound.
    if (pillId == QLatin1String("integration_tasks"))
        state().ensureIntegration(pillId);
    bool present = false;
    for (const AgentTask &t : state().tasks())
        present = present || t.id == pillId;
    if (!present)
        return;
    play(QStringLiteral("question"));
    state().receiveNotice(pillId);
    post(IslandNotification::triggerEmote, QVariant::fromValue(emote));
    state().updateTask(pillId, BotState::question);

    // One reset is booked at a time; a new announcement starts the delay again.
    cancel(m_reminderResetWork);
    // At least 20 seconds, and 5 more than the auto-close interval when that is longer: an
    // interval of 10 gives 20, one of 30 gives 35.
    const double delay = std::max(20.0, state().autoCloseInterval() + 5);
    auto alive = std::weak_ptr<bool>(m_alive);
    AppState *st = m_deps.state;
    m_reminderResetWork = m_deps.scheduler->after(std::llround(delay * 1000), [this, alive, st, pillId, onEnd] {
        if (alive.lock())
            m_reminderResetWork.reset();
        st->updateTask(pillId, BotState::idle);
        // If the user has gone on to another view, it is left alone.
        if (st->view() == IslandView::announcement)
            st->setView(IslandView::overview);
        if (onEnd)
            onEnd();
    });

    const bool busy = state().pendingApproval().has_value() ||
                      (state().mode() == IslandMode::expanded && isBusyView(state().view())) ||
                      state().nubboOnDesktop();
    // A busy island is not taken over: the pill gets a badge, unless it already has the focus.
    if (busy) {
        if (state().focusId() != pillId)
            state().setPillBadge(PillBadge::approval, pillId);
        return;
    }
    // The focus is set before opening, so the announcement view opens on this pill.
    state().setFocus(pillId);
    fsm.openedExternally();
    expand(IslandView::announcement);
    if (!wasInIsland)
        fsm.mouseLeft();
}

// ---- Pointer ------------------------------------------------------------------------

void IslandWindowController::startPolling(double interval)
{
    // Ends the previous loop; two running at once would poll twice and overwrite each other's
    // handle.
    cancel(m_frameTimer);
    pollInterval = interval;
    // Seconds to milliseconds, at least 1: 0.016 gives 16, and a zero interval cannot make a tick
    // that fires without pause.
    const auto ms = std::max<std::int64_t>(1, std::llround(interval * 1000));
    auto alive = std::weak_ptr<bool>(m_alive);
    // A repeating tick: the next one is booked before this one runs, so a
    // tick that changes the rate replaces it.
    std::shared_ptr<std::function<void()>> tick = std::make_shared<std::function<void()>>();
    *tick = [this, alive, ms, weakTick = std::weak_ptr<std::function<void()>>(tick)] {
        if (!alive.lock())
            return;
        // The function holds itself weakly, as a strong reference would keep it alive for good.
        // The booked callback owns it, so cancelling that frees the loop, and this local reference
        // keeps it valid if pollFrame replaces the loop during the call.
        auto self = weakTick.lock();
        if (!self)
            return;
        m_frameTimer = m_deps.scheduler->after(ms, [self] { (*self)(); });
        pollFrame();
    };
    m_frameTimer = m_deps.scheduler->after(ms, [tick] { (*tick)(); });
}

void IslandWindowController::applyMouseRegion(bool wantsMouse, bool inIsland)
{
    const QRectF panelRect(QPointF(0, 0), m_panel->frame().size());
    // Three cases: nothing when the mouse is not wanted, the island's hit area when the pointer is
    // on it, and the whole panel during an attach drag that has left the island.
    const QRectF take = !wantsMouse ? QRectF()
                        : inIsland  ? islandHitRect(currentIslandFrame(), hasNotch, state().mode())
                                    : panelRect;
    // True when the panel does the opposite of what is needed, for example still ignoring the
    // mouse when it is wanted.
    const bool wrong = m_panel->ignoresMouseEvents() == wantsMouse;
    // Runs every frame, so the panel is touched only when the switch or the region has changed.
    if (!wrong && (!wantsMouse || take == m_takeRect))
        return;
    m_takeRect = take;
    m_panel->setIgnoresMouseEvents(!wantsMouse, take);
    if (wrong && wantsMouse)
        m_panel->invalidateCursorRects();
}

void IslandWindowController::pollFrame()
{
    if (!m_panel)
        return;
    const QPointF mouse = m_deps.screens->pointer();
    // Noted before anything else, because adjustPollRate asks at the end of the frame how long the
    // pointer has rested.
    m_pointerRest.note(mouse, nowSeconds());
    // May move the panel to another screen, so the panel's frame is read only afterwards.
    followMouseIfNeeded(mouse);
    const QRectF pf = m_panel->frame();
    const QPointF local = mouse - pf.topLeft();
    const QRectF hit = islandHitRect(currentIslandFrame(), hasNotch, state().mode());
    const bool inIsland = hit.contains(local);

    const bool wantsMouse = inIsland || inAttachDrag || attachDragStart.has_value();
    applyMouseRegion(wantsMouse, inIsland);

    const QPointF p(mouse.x(), mouse.y() - desktopTop());
    state().setPointerAway(m_deps.screens->pointerAway());
    const QPointF last = state().mousePosition();
    // Small moves are not stored, which spares the state's listeners. They still add up, as the
    // comparison is with the last stored point: two steps of 0.6 make 1.2 and are stored.
    if (std::abs(p.x() - last.x()) > 1 || std::abs(p.y() - last.y()) > 1)
        state().setMousePosition(p);

    // The mode was set to hidden without the state machine, which still believes the island is
    // compact.
    if (state().mode() == IslandMode::hidden && fsm.state == IslandStateMachine::State::petit)
        fsm.hiddenExternally();

    const bool was = wasInIsland;
    // Updated before the state machine is told, because its transition can run handleTransition
    // inside the call, and that reads this field.
    wasInIsland = inIsland;
    if (inIsland && !was) {
        // Entering during an attach drag is not reported. The frame ends here; on the next one the
        // pointer counts as already inside and the drag steps below run.
        if (inAttachDrag)
            return;
        if (fsm.state == IslandStateMachine::State::pebblo)
            post(IslandNotification::greetingHover);
        fsm.mouseEntered();
    }
    if (!inIsland && was)
        fsm.mouseLeft();

    const bool botHit = state().mode() == IslandMode::expanded && !state().stateOverride() && isBotHit(local);
    if (botHit && !botHovering)
        botHoverIn(mouse);
    if (!botHit && botHovering)
        botHoverOut();
    botHovering = botHit;

    if (botHovering) {
        const QPointF m = m_deps.screens->pointer();
        // The love reaction needs a resting pointer: a move beyond the tolerance makes this the
        // new resting point and starts the wait again.
        if (QLineF(botHoverStartPos, m).length() > restTolerance) {
            botHoverStartPos = m;
            cancel(m_botHoverTimer);
            scheduleLoveTimer();
        }
    }
    if (inAttachDrag) {
        updateDragGhost();
        updateWindowHighlight();
    }
    adjustPollRate(mouse, pf);
}

void IslandWindowController::adjustPollRate(QPointF mouse, const QRectF &panelFrame)
{
    const bool near = panelFrame.adjusted(-activityRadius, -activityRadius, activityRadius, activityRadius)
                          .contains(mouse);
    // The desktop mascot's eyes follow the pointer; told of its motion, the
    // poll needs to be fast only while it moves.
    const bool forTheEyes = state().nubboOnDesktop() && (!m_deps.screens->tellsPointerMotion() ||
                                                         m_pointerRest.restedFor(nowSeconds()) < idlePoll);
    // Anything but a fully hidden island keeps the poll fast, and so does a pointer within
    // activityRadius of the panel, so that its arrival is noticed promptly.
    const bool active = state().mode() != IslandMode::hidden || forTheEyes || inAttachDrag ||
                        attachDragStart.has_value() || fsm.state != IslandStateMachine::State::hidden;
    const double wanted = active || near ? fastPoll : idlePoll;
    // Restarting on every frame would cancel and rebook the timer for nothing. The exact
    // comparison works because the rate is one of the same two constants.
    if (wanted != pollInterval)
        startPolling(wanted);
}

bool IslandWindowController::isBotHit(QPointF point) const
{
    const QSizeF panel = m_panel ? m_panel->frame().size() : QSizeF(720, 320);
    const QSizeF size = islandSize(state().mode(), state().view(), state().uploadProgress(), notchW, notchH);
    const double scale = IslandConst::presentationScale(state().mode(), state().view());
    // Given in the island's unscaled coordinates. In a panel 720 wide, an island 400 wide at scale
    // 1 starts at x 160, so a bot at x 40 has its centre at 200.
    const BotPosition bot = botPosition(state().mode(), state().view(), size.width(), size.height(),
                                        state().uploadProgress(), state().hasNotch());
    // Top-down panel coordinates: the island hangs from the top edge.
    const QPointF centre((panel.width() - size.width() * scale) / 2 + bot.x * scale, bot.y * scale);
    // The hit circle is larger than the bot's diameter alone: 30 gives 30 / 0.6 / 2 = 25 at scale
    // 1, not 15.
    const double radius = bot.diameter / 0.6 / 2 * scale;
    const QPointF d = point - centre;
    return d.x() * d.x() + d.y() * d.y() <= radius * radius;
}

void IslandWindowController::botHoverIn(QPointF mousePos)
{
    if (state().mode() != IslandMode::expanded || state().stateOverride())
        return;
    // During the cool-down the hover gives no blink, growth or sound either.
    if (!loveCooledDown())
        return;
    botHoverStartPos = mousePos;
    post(IslandNotification::botBlink);
    post(IslandNotification::botSetTgEs, 1.08);
    play(QStringLiteral("hover"));
    scheduleLoveTimer();
}

void IslandWindowController::botHoverOut()
{
    cancel(m_botHoverTimer);
    // Undoes the 1.08 set by botHoverIn; it is posted even if that was skipped, which then just
    // repeats the normal value.
    post(IslandNotification::botSetTgEs, 1.0);
}

void IslandWindowController::scheduleLoveTimer()
{
    // Each call starts the whole delay again, so at most one love timer is pending.
    cancel(m_botHoverTimer);
    auto alive = std::weak_ptr<bool>(m_alive);
    m_botHoverTimer = m_deps.scheduler->after(std::llround(loveDelay * 1000), [this, alive] {
        if (!alive.lock())
            return;
        m_botHoverTimer.reset();
        // Checked again because the pointer may have left, or an override begun, during the delay.
        // The cool-down is also tested here since pollFrame restarts the timer without looking at
        // it.
        if (botHovering && !state().stateOverride() && loveCooledDown()) {
            lastLoveTime = nowSeconds();
            post(IslandNotification::triggerEmote, QVariant::fromValue(BotEmote::love));
            play(QStringLiteral("love"));
        }
    });
}

// ---- File drops ----------------------------------------------------------------------------

void IslandWindowController::fileDragEntered(QPointF windowPoint)
{
    defer([this, windowPoint] {
        // Converted before hookExpand is posted, as opening the upload view can change the scale.
        const QPointF p = windowToIsland(windowPoint);
        state().setFileDragOver(true);
        if (uploadEnterZone)
            uploadEnterZone(p);
        post(IslandNotification::hookExpand, QVariant::fromValue(IslandView::upload));
        post(IslandNotification::botMorphTo, 1.0);
    });
}

void IslandWindowController::fileDragUpdated(QPointF windowPoint)
{
    defer([this, windowPoint] {
        // The point is converted when the work runs, so it uses the scale of the view shown by
        // then.
        if (uploadUpdateCursor)
            uploadUpdateCursor(windowToIsland(windowPoint));
    });
}

void IslandWindowController::fileDragExited()
{
    defer([this] {
        state().setFileDragOver(false);
        // The counterpart of the 1.0 posted when the drag entered. The view is not changed here.
        post(IslandNotification::botMorphTo, 0.0);
        if (uploadExitZone)
            uploadExitZone();
    });
}

void IslandWindowController::filesDropped(const QList<QUrl> &urls)
{
    defer([this, urls] {
        if (handleDroppedFiles)
            handleDroppedFiles(urls);
    });
}

// ---- Helpers ----------------------------------------------------------------------------

void IslandWindowController::cancel(std::optional<quint64> &work)
{
    // Emptying the handle makes a second cancel harmless; a timer that has fired should clear its
    // own handle for the same reason.
    if (work) {
        m_deps.scheduler->cancel(*work);
        work.reset();
    }
}

void IslandWindowController::play(const QString &sound)
{
    m_deps.sound->play(sound);
}

void IslandWindowController::post(const QString &name, const QVariant &object)
{
    m_deps.center->post(name, object);
}

void IslandWindowController::defer(std::function<void()> work)
{
    auto alive = std::weak_ptr<bool>(m_alive);
    // A delay of 0 still goes through the scheduler. The work has no handle, so the weak pointer
    // is its only guard: if the controller has gone, it is dropped.
    m_deps.scheduler->after(0, [alive, work = std::move(work)] {
        if (alive.lock())
            work();
    });
}

bool IslandWindowController::loveCooledDown() const
{
    // 0: no love reaction yet, so the first hover may react at once.
    return lastLoveTime == 0 || nowSeconds() - lastLoveTime > loveCoolDown;
}

double IslandWindowController::nowSeconds() const
{
    // Monotonic, so a change of the system's time does not disturb the rest and cool-down checks.
    // Dividing by 1000.0 keeps the fraction: 1550 ms is 1.55.
    return m_deps.clock->monotonicMs() / 1000.0;
}
