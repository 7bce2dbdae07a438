/*
 * Runs the mascot's stay on the desktop: its flights out of the island and back, its retreat while
 * an approval or question is pending, and its reactions to pointer, clicks and drags. A panel
 * belongs to m_arriving while it flies out or drops, and to m_panel once land() has taken it over;
 * m_phase decides what alerts and shortcuts may do meanwhile. While it lives on the desktop a
 * repeating poll reads the pointer and switches mouse input and sleep. Movement goes through
 * animate(), which keeps one animation at a time. The wish to be out and the last place are kept
 * in the settings.
 */
#include "app/desktop_nubbo_controller.h"

#include "app/island_panel.h"
#include "app/island_screens.h"
#include "app/island_window_controller.h"
#include "desktop/desktop_nubbo_logic.h"
#include "island/spring_curve.h"
#include "platform/settings_store.h"
#include "state/app_state.h"
#include "state/island_notifications.h"
#include "state/sound_engine.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString enabledKey = QStringLiteral("nubboOnDesktop");
const QString posXKey = QStringLiteral("desktopNubboX");
const QString posYKey = QStringLiteral("desktopNubboY");

// Not owned: whoever sets it keeps the controller alive, and the destructor clears it only if it
// still points to that same controller.
DesktopNubboController *g_shared = nullptr;

QRectF square(QPointF origin)
{
    return QRectF(origin, QSizeF(DesktopNubboController::panelSize, DesktopNubboController::panelSize));
}

} // namespace

DesktopNubboController::DesktopNubboController(Dependencies deps)
    : m_deps(std::move(deps))
{
    if (!m_deps.sound)
        m_deps.sound = &SoundEngine::shared();
    if (!m_deps.clock)
        m_deps.clock = &Clock::system();
    if (!m_deps.scheduler)
        m_deps.scheduler = &Scheduler::main();
    if (!m_deps.center)
        m_deps.center = &NotificationCenter::defaultCenter();
    // Taken before the signals are connected, so an alert already pending now is not reported as a
    // change; launchFlyIfNeeded asks for it directly.
    m_lastAlert = alertPending();
    // Two signals feed one yes or no. When an approval is answered while a question is still open,
    // the result stays true and alertChanged is not called.
    auto watch = [this] {
        const bool now = alertPending();
        if (now != m_lastAlert) {
            m_lastAlert = now;
            alertChanged(now);
        }
    };
    m_alertConnections[0] = QObject::connect(m_deps.state, &AppState::pendingApprovalChanged, watch);
    m_alertConnections[1] = QObject::connect(m_deps.state, &AppState::pendingQuestionChanged, watch);
}

DesktopNubboController::~DesktopNubboController()
{
    *m_alive = false;
    // These connections have no receiver object that would end them, and their lambda holds this,
    // so they must be cut by hand.
    for (const auto &c : m_alertConnections)
        QObject::disconnect(c);
    stopLife();
    cancel(m_slapToken);
    cancel(m_animationToken);
    // At most one of the two normally exists, but a panel may be in either place, depending on
    // whether it has landed.
    for (DragOverlay *p : {m_panel.get(), m_arriving.get()}) {
        if (p) {
            p->onPointer = nullptr;
            p->close();
        }
    }
    if (g_shared == this)
        g_shared = nullptr;
}

DesktopNubboController *DesktopNubboController::shared()
{
    return g_shared;
}

void DesktopNubboController::setShared(DesktopNubboController *controller)
{
    g_shared = controller;
}

QEasingCurve DesktopNubboController::easeInEaseOut()
{
    return SpringCurve::cubic(0.42, 0, 0.58, 1);
}

QEasingCurve DesktopNubboController::landingCurve()
{
    // The 1.3 lies above 1, so a dropped mascot runs a little past its place and swings back;
    // animate() sets the exact target at the end.
    return SpringCurve::cubic(0.17, 0.67, 0.38, 1.3);
}

// ---- Roads out and home --------------------------------------------------------------------

void DesktopNubboController::flyOutOrHome()
{
    if (m_deps.pinnedToEdge && m_deps.pinnedToEdge())
        return;
    if (m_phase == Phase::home) {
        // The wish has to be stored first, since launchFlyIfNeeded returns at once while the
        // setting is not true. In phases other than home and onDesktop this call does nothing.
        m_deps.state->settings().setBool(enabledKey, true);
        launchFlyIfNeeded();
    } else if (m_phase == Phase::onDesktop) {
        flyHome();
    }
}

// Starts the flight out if the stored wish, the phase and the alerts allow it. It checks all of
// them itself, so callers such as the delayed return after an alert may call it without looking
// first.
void DesktopNubboController::launchFlyIfNeeded()
{
    if (m_deps.pinnedToEdge && m_deps.pinnedToEdge())
        return;
    // A drop still landing counts as out already.
    if (!m_deps.state->settings().boolValue(enabledKey).value_or(false) || m_phase != Phase::home || m_panel ||
        m_arriving)
        return;
    // An answer is being asked for: the mascot waits in the island and
    // comes out once it is given.
    if (alertPending()) {
        // alertChanged(false) leads out of this phase and tries the flight again after
        // returnDelaySeconds.
        m_phase = Phase::atNotchForAlert;
        return;
    }
    const QRectF notch = notchFrame();
    const QPointF target = loadSavedPosition();
    // The phase and the state flag change only after this has succeeded; without a panel the
    // mascot stays home and a later call can try again.
    std::unique_ptr<DragOverlay> panel = m_deps.makePanel(DragOverlay::Kind::ghost, notch);
    if (!panel)
        return;
    m_phase = Phase::flyingOut;
    setUpMascot(*panel);
    panel->fadeIn(flightSeconds);
    m_deps.state->setNubboOnDesktop(true);
    // Ownership waits in m_arriving during the flight, which also makes install() and a second
    // launch refuse. The callback hands it on to land().
    m_arriving = std::move(panel);
    animate(m_arriving.get(), square(target), flightSeconds, easeInEaseOut(), [this] { land(std::move(m_arriving)); });
}

// Takes over the panel of a drag out of the island, or makes one when none is given. If the mascot
// is already out or on its way, the given panel is closed and nothing else changes.
void DesktopNubboController::install(std::unique_ptr<DragOverlay> ghostPanel, QPointF at)
{
    if (m_panel || m_arriving || m_phase != Phase::home) {
        if (ghostPanel)
            ghostPanel->close();
        return;
    }
    // The drop point is the mascot's centre, while frames start at the top left. If panelSize were
    // 80, a drop at (500, 300) would give the origin (460, 260).
    const QPointF origin(at.x() - panelSize / 2, at.y() - panelSize / 2);
    std::unique_ptr<DragOverlay> panel = std::move(ghostPanel);
    const bool blank = !panel;
    if (blank) {
        panel = m_deps.makePanel(DragOverlay::Kind::ghost, square(origin));
        if (!panel)
            return;
    }
    setUpMascot(*panel);
    if (blank || !panel->isVisible())
        panel->fadeIn(0);
    panel->triggerEmote(BotEmote::happy, 0.6, true);
    m_deps.sound->play(QStringLiteral("pop"));
    m_arriving = std::move(panel);
    // The phase stays home until it has landed.
    animate(m_arriving.get(), square(clampToVisibleFrame(origin)), dropSeconds, landingCurve(), [this] {
        m_deps.state->setNubboOnDesktop(true);
        land(std::move(m_arriving));
    });
}

// A flying panel gets no pointer events. The pause is passed on because a panel made while the
// screen sleeps was not there when setScreenSleeping ran.
void DesktopNubboController::setUpMascot(DragOverlay &panel)
{
    panel.onPointer = nullptr;
    panel.setTakesMouse(false);
    panel.setMascotPaused(m_screenSleeping);
}

// Both roads out end here. The panel must be in m_panel before persistPosition, which reads its
// frame, and the wish is stored so that a dropped mascot counts as out as well.
void DesktopNubboController::land(std::unique_ptr<DragOverlay> panel)
{
    m_panel = std::move(panel);
    m_panel->becomeDesktopMascot();
    m_phase = Phase::onDesktop;
    m_deps.state->settings().setBool(enabledKey, true);
    persistPosition();
    if (DesktopNubboLogic::shouldRetractOnLanding(alertPending())) {
        // Back to the notch at once; meanwhile it neither reacts nor sleeps.
        m_panel->triggerEmote(BotEmote::surprised, 1.8, false);
        // startLife is skipped, so there is neither poll nor pointer handler; alertWaitEnded makes
        // up for it if the answer comes in time.
        m_phase = Phase::retracting;
        scheduleAlertWait();
        return;
    }
    startLife();
}

void DesktopNubboController::flyHome()
{
    if (!m_panel)
        return;
    // Set before the flight, so an alert on the way is ignored. m_panel stays filled until
    // fullTearDown, and that keeps a new flight out from starting meanwhile.
    m_phase = Phase::home;
    cancelSlap();
    stopLife();
    animate(m_panel.get(), notchFrame(), flightSeconds, easeInEaseOut(), [this] {
        m_deps.sound->play(QStringLiteral("peek"));
        fullTearDown();
    });
}

// Ends a stay the user chose to end, and therefore clears the wish; retractForAlert keeps it.
// stopLife comes before the panel is dropped because it still gives the panel its last settings.
void DesktopNubboController::fullTearDown()
{
    m_phase = Phase::home;
    stopLife();
    cancelSlap();
    cancel(m_animationToken);
    if (m_panel) {
        m_panel->onPointer = nullptr;
        m_panel->close();
        m_panel.reset();
    }
    m_isDragging = false;
    m_isSleeping = false;
    m_deps.state->setNubboOnDesktop(false);
    // The saved place stays, for the next flight out.
    m_deps.state->settings().setBool(enabledKey, false);
}

// ---- Alerts --------------------------------------------------------------------------------

bool DesktopNubboController::alertPending() const
{
    return m_deps.state->pendingApproval().has_value() || m_deps.state->pendingQuestion().has_value();
}

// From onDesktop an alert leads to retracting, and after alertWaitSeconds to the flight home and
// atNotchForAlert. An answer that comes before the flight has ended is noted as
// alertResolvedDuringRetract; one that comes later starts the return.
void DesktopNubboController::alertChanged(bool pending)
{
    if (pending) {
        // A flight under way lands first and then goes back.
        if (m_phase != Phase::onDesktop)
            return;
        if (m_panel)
            m_panel->triggerEmote(BotEmote::surprised, 1.8, false);
        m_phase = Phase::retracting;
        scheduleAlertWait();
        return;
    }
    if (m_phase == Phase::retracting) {
        m_phase = Phase::alertResolvedDuringRetract;
    } else if (m_phase == Phase::atNotchForAlert) {
        m_phase = Phase::home;
        // The timer's token is not kept, so the work cannot be cancelled; the weak pointer tells
        // it whether the controller still exists. A new alert within the delay is caught by
        // launchFlyIfNeeded.
        std::weak_ptr<bool> alive = m_alive;
        after(returnDelaySeconds, [this, alive] {
            if (alive.lock())
                launchFlyIfNeeded();
        });
    }
}

void DesktopNubboController::scheduleAlertWait()
{
    std::weak_ptr<bool> alive = m_alive;
    after(alertWaitSeconds, [this, alive] {
        if (alive.lock())
            alertWaitEnded();
    });
}

// The wait is not cancelled when things change, so the phase decides. After a double click has
// sent the mascot home, for instance, the phase is home and nothing happens here.
void DesktopNubboController::alertWaitEnded()
{
    if (m_phase == Phase::retracting) {
        retractForAlert();
    } else if (m_phase == Phase::alertResolvedDuringRetract) {
        // Answered before it left: it stays where it stands, fully alive,
        // instead of being stranded out of reach of the shortcut.
        if (m_panel) {
            m_phase = Phase::onDesktop;
            // Life is still running if the alert came while it stood on the desktop, and has not
            // begun if the alert was already there on landing.
            if (!m_living)
                startLife();
        } else {
            m_phase = Phase::home;
            launchFlyIfNeeded();
        }
    }
}

void DesktopNubboController::retractForAlert()
{
    if (!m_panel)
        return;
    stopLife();
    cancelSlap();
    animate(m_panel.get(), notchFrame(), flightSeconds, easeInEaseOut(), [this] {
        m_panel->onPointer = nullptr;
        m_panel->close();
        m_panel.reset();
        m_isDragging = false;
        // The wish stays: it comes back once the answer is given.
        m_deps.state->setNubboOnDesktop(false);
        // The phase is still retracting during the flight, so an answer given on the way has
        // changed it to this one. The panel is already released, which launchFlyIfNeeded requires.
        if (m_phase == Phase::alertResolvedDuringRetract) {
            m_phase = Phase::home;
            launchFlyIfNeeded();
            return;
        }
        m_phase = Phase::atNotchForAlert;
        // Answered in a way the phase could not record.
        if (!alertPending()) {
            m_phase = Phase::home;
            launchFlyIfNeeded();
        }
    });
}

// ---- Life on the desktop -------------------------------------------------------------------

void DesktopNubboController::startLife()
{
    // Clears what an earlier start left behind, so a second call does not leave two timers or
    // connections running.
    stopLife();
    if (!m_panel)
        return;
    m_living = true;
    m_panel->onPointer = [this](const DragOverlay::PointerEvent &e) { pointer(e); };
    m_motionTold = m_deps.screens->tellsPointerMotion();
    // Must come before the motion connection below, because it disconnects every slot of
    // m_lifeConnections, slot 2 included.
    observeLifecycle();
    if (!m_motionTold) {
        // One repeating timer for as long as it lives on the desktop; the
        // mascot's frames come in the same wake-ups.
        pollEvery(pollMs);
        return;
    }
    // The pointer's motion wakes the poll: a mascot left alone is not woken
    // 60 times a second to find the pointer where it was.
    m_lifeConnections[2] =
        QObject::connect(m_deps.screens, &IslandScreens::pointerMoved, m_deps.screens, [this] { pointerMoved(); });
    m_pointerRest.last.reset();
    // Reads the pointer at once; otherwise a pointer already on the body would go unnoticed until
    // the first slow tick.
    pollFrame();
    pollEvery(restingPollMs);
}

// Replaces the poll timer by one with the given interval. m_pollEveryMs is set before paceFrames,
// which reads it to choose the pace of the frames.
void DesktopNubboController::pollEvery(int ms)
{
    cancel(m_pollToken);
    m_pollEveryMs = ms;
    paceFrames();
    std::weak_ptr<bool> alive = m_alive;
    m_pollToken = m_deps.scheduler->every(ms, [this, alive] {
        if (!alive.lock() || !m_living)
            return;
        pollFrame();
        if (!m_panel)
            return;
        if (m_framesFollowMs)
            m_panel->pollTicked();
        if (!m_motionTold)
            return;
        const double now = m_deps.clock->monotonicMs() / 1000.0;
        // Back to the slow poll once the pointer has rested for restAfterMs, though not during a
        // drag. This replaces the timer whose callback is running, so it comes last.
        if (m_pollEveryMs == pollMs && !m_isDragging && m_pointerRest.restedFor(now) >= restAfterMs / 1000.0)
            pollEvery(restingPollMs);
    });
}

void DesktopNubboController::paceFrames()
{
    if (!m_panel)
        return;
    // Frames come in the poll's wake-ups while it is as frequent as they
    // are: polling fast, and resting beside a sleeping mascot, which draws
    // as often as the resting poll reads.
    const int ms = !m_motionTold || m_pollEveryMs == pollMs ? pollMs : m_isSleeping ? restingPollMs : 0;
    if (ms == m_framesFollowMs)
        return;
    // Zero stands for frames that do not follow the poll. The value is remembered so that the
    // panel is told only of changes, from a new poll interval or from falling asleep and waking.
    m_framesFollowMs = ms;
    m_panel->setFramesFollowPoll(ms > 0, ms > 0 ? ms : pollMs);
}

void DesktopNubboController::pointerMoved()
{
    // While the poll is fast, further motion ends here. Only the first motion after a rest reads
    // the pointer directly and speeds up the timer.
    if (!m_living || !m_panel || m_pollEveryMs == pollMs)
        return;
    pollFrame();
    pollEvery(pollMs);
}

// Returns the panel and the fields to their state before startLife. It may run twice or without a
// panel, since cancelling an empty token does nothing. The panel's settings and the fields that
// mirror them are reset together, as later calls compare against the fields.
void DesktopNubboController::stopLife()
{
    cancel(m_pollToken);
    m_pollEveryMs = 0;
    m_framesFollowMs = 0;
    for (auto &c : m_lifeConnections)
        QObject::disconnect(c);
    if (m_panel) {
        m_panel->onPointer = nullptr;
        m_panel->setFramesFollowPoll(false, pollMs);
        // Clicks go through a window on its way to the notch.
        m_panel->setTakesMouse(false);
        if (m_isSleeping)
            m_panel->setMascotSleeping(false);
    }
    m_takesMouse = false;
    m_isDragging = false;
    m_dragMouseStart.reset();
    m_isSleeping = false;
    m_living = false;
}

void DesktopNubboController::observeLifecycle()
{
    for (auto &c : m_lifeConnections)
        QObject::disconnect(c);
    m_lifeState = m_deps.state->effectiveState();
    // Both signals can fire without a new effective state. Comparing with the last one makes the
    // mascot cheer on entering finished, not again when tasks change while it stays finished.
    auto changed = [this] {
        const BotState now = m_deps.state->effectiveState();
        if (now == m_lifeState)
            return;
        m_lifeState = now;
        if (m_phase == Phase::onDesktop && now == BotState::finished && m_panel)
            m_panel->triggerEmote(BotEmote::happy, 1.2, true);
    };
    m_lifeConnections[0] = QObject::connect(m_deps.state, &AppState::stateOverrideChanged, changed);
    m_lifeConnections[1] = QObject::connect(m_deps.state, &AppState::tasksChanged, changed);
}

void DesktopNubboController::pollFrame()
{
    if (!m_panel)
        return;
    const QPointF p = m_deps.screens->pointer();
    // Seconds, as the rest and sleep checks expect: 12500 ms become 12.5.
    const double now = m_deps.clock->monotonicMs() / 1000.0;
    m_pointerRest.note(p, now);
    // The body test works in window coordinates: a pointer at (510, 320) over a window at (460,
    // 260) is tested as (50, 60).
    const QRectF f = m_panel->frame();
    // The window takes the pointer over the body only, so clicks on its
    // clear corners reach the windows below; a drag keeps it throughout.
    const bool takes = DesktopNubboLogic::isOverBody(p - f.topLeft(), panelSize) || m_isDragging;
    if (takes != m_takesMouse) {
        m_takesMouse = takes;
        m_panel->setTakesMouse(takes);
    }
    const BotState state = m_deps.state->effectiveState();
    // An agent in another state than these two restarts the time without activity, from which
    // shouldSleep decides together with the pointer's distance.
    if (state != BotState::idle && state != BotState::sleeping)
        m_lastAgentActive = now;
    const double distance = QLineF(p, f.center()).length();
    const bool sleep = DesktopNubboLogic::shouldSleep(now - m_lastAgentActive, distance);
    if (sleep != m_isSleeping) {
        m_isSleeping = sleep;
        m_panel->setMascotSleeping(sleep);
        paceFrames();
    }
}

void DesktopNubboController::pointer(const DragOverlay::PointerEvent &e)
{
    if (!m_panel)
        return;
    using Type = DragOverlay::PointerEvent::Type;
    switch (e.type) {
    case Type::press:
        m_dragMouseStart = e.global;
        // Kept beyond the release, because a drop on another window sends the mascot back to this
        // place.
        m_dragOriginAtStart = m_panel->frame().topLeft();
        break;
    case Type::move: {
        if (!m_isDragging) {
            // A move without a press, or one within the threshold, is no drag yet, so a slightly
            // shaky click still counts as a click. m_isDragging therefore implies that
            // m_dragMouseStart is set, and the line that moves the window relies on it.
            if (!m_dragMouseStart || QLineF(*m_dragMouseStart, e.global).length() <= dragThreshold)
                return;
            m_isDragging = true;
            if (!m_takesMouse) {
                m_takesMouse = true;
                m_panel->setTakesMouse(true);
            }
        }
        // Measured from the press and not from the last move, so clamping at an edge adds no
        // drift. An origin of (100, 100), pressed at (130, 130) and pulled to (170, 150), gives
        // (140, 120) before clamping.
        const QPointF origin = clampToVisibleFrame(m_dragOriginAtStart + (e.global - *m_dragMouseStart));
        m_panel->setFrame(square(origin));
        break;
    }
    case Type::release: {
        // Cleared before the handlers run, so the poll no longer treats the mascot as dragged
        // whichever way the drop ends.
        const bool wasDragging = std::exchange(m_isDragging, false);
        m_dragMouseStart.reset();
        if (wasDragging)
            handleDragRelease(e.global);
        else
            handleClick(e.clickCount);
        break;
    }
    case Type::lost:
        // When the pointer is taken away, a drag ends like a drop at that point, while a mere
        // press is forgotten and does not count as a click.
        m_dragMouseStart.reset();
        if (std::exchange(m_isDragging, false))
            handleDragRelease(e.global);
        break;
    case Type::rightPress:
        m_deps.center->post(IslandNotification::openWardrobeFromDesktop);
        break;
    }
}

void DesktopNubboController::handleClick(int clickCount)
{
    // The first release of a double click has already scheduled a slap; the second cancels it here
    // before flying home.
    cancelSlap();
    if (clickCount >= 2) {
        flyHome();
        return;
    }
    // A slap once no second click has come.
    const int interval = m_deps.doubleClickInterval ? m_deps.doubleClickInterval()
                                                    : QGuiApplication::styleHints()->mouseDoubleClickInterval();
    std::weak_ptr<bool> alive = m_alive;
    m_slapToken = after(std::max(0, interval) / 1000.0, [this, alive] {
        if (!alive.lock())
            return;
        // This token has fired, so it is forgotten and a later cancelSlap has nothing left to
        // cancel.
        m_slapToken.reset();
        if (m_panel)
            m_panel->slap();
    });
}

void DesktopNubboController::cancelSlap()
{
    cancel(m_slapToken);
}

IslandWindowController *DesktopNubboController::island() const
{
    // Null when no provider is set or when it has no controller, so callers check the result.
    return m_deps.island ? m_deps.island() : nullptr;
}

void DesktopNubboController::handleDragRelease(QPointF point)
{
    IslandWindowController *islandController = island();
    // What counts is the pointer's place, not the window's: the mascot may overlap the island and
    // still stay out.
    if (islandController && islandController->islandPanel() &&
        islandController->islandPanel()->frame().contains(point)) {
        // Home; the place saved before this drag stays.
        flyHome();
        return;
    }
    const std::optional<PromptContext> context =
        islandController ? islandController->windowContextAtPoint(point) : std::nullopt;
    // Without another window under the pointer the mascot stays where it was dropped, and that
    // becomes the saved place.
    if (!context) {
        persistPosition();
        if (islandController)
            islandController->explainDropFoundNoWindow();
        return;
    }
    // Dropped on another program's window: that window goes to the prompt,
    // and the mascot jumps back to where the drag began.
    m_deps.state->setPromptContext(*context);
    m_deps.sound->play(QStringLiteral("approve"));
    m_panel->triggerEmote(BotEmote::happy, 0.6, true);
    m_panel->setFrame(square(clampToVisibleFrame(m_dragOriginAtStart)));
    persistPosition();
    // The controller cannot be null here, since the context came from it.
    islandController->expand(IslandView::prompt);
}

// ---- Pause ---------------------------------------------------------------------------------

void DesktopNubboController::setScreenSleeping(bool sleeping)
{
    // Remembered for panels made later, which setUpMascot pauses accordingly.
    m_screenSleeping = sleeping;
    for (DragOverlay *p : {m_panel.get(), m_arriving.get()})
        if (p)
            p->setMascotPaused(sleeping);
}

// ---- Places --------------------------------------------------------------------------------

void DesktopNubboController::persistPosition()
{
    if (!m_panel)
        return;
    // The top left corner is saved, not the centre; loadSavedPosition reads it back the same way.
    const QPointF o = m_panel->frame().topLeft();
    m_deps.state->settings().setDouble(posXKey, o.x());
    m_deps.state->settings().setDouble(posYKey, o.y());
}

// The place flights start from and return to: on the island's current screen, else on the main
// screen, else at the origin when there is no screen.
QRectF DesktopNubboController::notchFrame() const
{
    std::optional<IslandScreenInfo> screen;
    if (IslandWindowController *islandController = island())
        screen = islandController->currentScreen();
    if (!screen) {
        const QList<IslandScreenInfo> screens = m_deps.screens->screens();
        if (screens.isEmpty())
            return QRectF(0, 0, panelSize, panelSize);
        // The index is kept within the list: a main screen of 3 among two screens becomes 1.
        screen = screens[std::clamp<qsizetype>(m_deps.screens->mainScreen().value_or(0), 0, screens.size() - 1)];
    }
    // The full frame, not the available area, so that the window reaches the screen's very top. On
    // a screen from x 0 to 1920 it is centred on 960.
    const QRectF f = screen->frame;
    // The window's top edge on the screen's top edge.
    return QRectF(f.center().x() - panelSize / 2, f.top(), panelSize, panelSize);
}

// Moves an origin into the available area of the screen whose centre lies nearest to it, keeping
// the margin. It serves drags, drops and saved places alike.
QPointF DesktopNubboController::clampToVisibleFrame(QPointF origin) const
{
    const QList<IslandScreenInfo> screens = m_deps.screens->screens();
    // With no screen at all there is nothing to clamp into.
    if (screens.isEmpty())
        return origin;
    qsizetype best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const double d = QLineF(screens[i].available.center(), origin).length();
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // Reached when no distance compares as less than infinity, as with a coordinate that is not a
    // number; the main screen is used then.
    if (best < 0)
        best = std::clamp<qsizetype>(m_deps.screens->mainScreen().value_or(0), 0, screens.size() - 1);
    return DesktopNubboLogic::clampOrigin(origin, panelSize, screens[best].available, margin);
}

QPointF DesktopNubboController::defaultPosition() const
{
    const QList<IslandScreenInfo> screens = m_deps.screens->screens();
    if (screens.isEmpty())
        return {margin, margin};
    const qsizetype main = std::clamp<qsizetype>(m_deps.screens->mainScreen().value_or(0), 0, screens.size() - 1);
    const QRectF v = screens[main].available;
    // Bottom right, in the desktop's top-down coordinates.
    return {v.right() - panelSize - margin, v.bottom() - panelSize - margin};
}

QPointF DesktopNubboController::loadSavedPosition() const
{
    const SettingsStore &settings = m_deps.state->settings();
    const auto x = settings.doubleValue(posXKey);
    const auto y = settings.doubleValue(posYKey);
    // One coordinate alone is no place, so both must be present.
    if (!x || !y)
        return defaultPosition();
    // The screens may have changed since the place was saved, so it is fitted to those present
    // now.
    return clampToVisibleFrame({*x, *y});
}

// ---- Timing --------------------------------------------------------------------------------

std::optional<Scheduler::Token> DesktopNubboController::after(double seconds, std::function<void()> work)
{
    // Rounded to whole milliseconds: 0.4 seconds become 400.
    return m_deps.scheduler->after(std::llround(seconds * 1000), std::move(work));
}

void DesktopNubboController::cancel(std::optional<Scheduler::Token> &token)
{
    if (token)
        m_deps.scheduler->cancel(*token);
    token.reset();
}

// Moves the panel to its target in timed steps and then calls done. A new call replaces a running
// animation, whose done is then not called. The panel is held by a plain pointer, so its owner may
// release it only from done or after cancelling m_animationToken.
void DesktopNubboController::animate(DragOverlay *panel, const QRectF &to, double seconds, const QEasingCurve &curve,
                                     std::function<void()> done)
{
    cancel(m_animationToken);
    const QRectF from = panel->frame();
    const std::int64_t start = m_deps.clock->monotonicMs();
    // At least 1, because the progress is divided by it.
    const std::int64_t durationMs = std::max<std::int64_t>(1, std::llround(seconds * 1000));
    auto step = std::make_shared<std::function<void()>>();
    // The step refers to itself weakly, as a strong reference would keep it alive forever; the
    // scheduled work holds the strong one.
    std::weak_ptr<std::function<void()>> weakStep = step;
    std::weak_ptr<bool> alive = m_alive;
    *step = [this, alive, panel, from, to, start, durationMs, curve, done, weakStep] {
        if (!alive.lock())
            return;
        // Reset before anything else, because done may start another animation, whose token must
        // not be wiped afterwards.
        m_animationToken.reset();
        // Progress comes from the clock and not from a count of steps, so late wake-ups make the
        // movement coarser but not longer.
        const std::int64_t elapsed = m_deps.clock->monotonicMs() - start;
        const double k = std::clamp(double(elapsed) / double(durationMs), 0.0, 1.0);
        // The last step uses exactly 1, so the panel ends on its target whatever the curve returns
        // there.
        const double e = k < 1 ? curve.valueForProgress(k) : 1.0;
        panel->setFrame(QRectF(from.topLeft() + (to.topLeft() - from.topLeft()) * e,
                               from.size() + (to.size() - from.size()) * e));
        if (k < 1) {
            if (auto next = weakStep.lock()) {
                // The last wait is cut to the time left: at 340 of 350 ms it is at most 10.
                const std::int64_t wait = std::min<std::int64_t>(animationStepMs, durationMs - elapsed);
                m_animationToken = m_deps.scheduler->after(wait, [next] { (*next)(); });
            }
            return;
        }
        done();
    };
    // Even the first step waits for the scheduler, so done does not run before animate() has
    // returned to its caller.
    m_animationToken = m_deps.scheduler->after(animationStepMs, [step] { (*step)(); });
}
