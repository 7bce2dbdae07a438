#include "app/desktop_nubbo_controller.h"

#include "app/island_screens.h"
#include "desktop/desktop_nubbo_logic.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

#include <QEasingCurve>
#include <QLineF>

#include <algorithm>
#include <limits>

namespace {

const QString enabledKey = QStringLiteral("nubboOnDesktop");
const QString posXKey = QStringLiteral("desktopNubboX");
const QString posYKey = QStringLiteral("desktopNubboY");

DesktopNubboController *g_shared = nullptr;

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
    m_lastAlert = alertPending();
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
    for (const auto &c : m_alertConnections)
        QObject::disconnect(c);
    stopLife();
    for (auto &p : m_leaving)
        p->close();
    m_leaving.clear();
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

void DesktopNubboController::flyOutOrHome()
{
    if (m_deps.pinnedToEdge && m_deps.pinnedToEdge())
        return;
    if (m_phase == Phase::home) {
        m_deps.state->settings().setBool(enabledKey, true);
        launchFlyIfNeeded();
    } else if (m_phase == Phase::onDesktop) {
        flyHome();
    }
}

void DesktopNubboController::launchFlyIfNeeded()
{
    if (m_deps.pinnedToEdge && m_deps.pinnedToEdge())
        return;
    if (!m_deps.state->settings().boolValue(enabledKey).value_or(false) || m_phase != Phase::home || m_panel)
        return;
    // An answer is being asked for: the mascot waits in the island and
    // comes out once it is given.
    if (alertPending()) {
        m_phase = Phase::atNotchForAlert;
        return;
    }
    const QRectF frame(loadSavedPosition(), QSizeF(panelSize, panelSize));
    std::unique_ptr<DragOverlay> panel = m_deps.makePanel(DragOverlay::Kind::ghost, frame);
    if (!panel)
        return;
    panel->fadeIn(0.45);
    land(std::move(panel), frame);
}

void DesktopNubboController::install(std::unique_ptr<DragOverlay> ghostPanel, QPointF at)
{
    if (m_panel || m_phase != Phase::home) {
        if (ghostPanel)
            ghostPanel->close();
        return;
    }
    const QPointF origin(at.x() - panelSize / 2, at.y() - panelSize / 2);
    std::unique_ptr<DragOverlay> panel = std::move(ghostPanel);
    if (!panel) {
        panel = m_deps.makePanel(DragOverlay::Kind::ghost, QRectF(origin, QSizeF(panelSize, panelSize)));
        if (!panel)
            return;
        panel->fadeIn(0.18);
    }
    m_deps.sound->play(QStringLiteral("pop"));
    land(std::move(panel), QRectF(clampToVisibleFrame(origin), QSizeF(panelSize, panelSize)));
}

void DesktopNubboController::land(std::unique_ptr<DragOverlay> panel, const QRectF &frame)
{
    panel->setFrame(frame);
    panel->setTakesMouse(true);
    panel->onClicked = [this](QPointF) { clicked(); };
    m_panel = std::move(panel);
    m_phase = Phase::onDesktop;
    m_deps.state->setNubboOnDesktop(true);
    m_deps.state->settings().setBool(enabledKey, true);
    persistPosition();
    m_panel->becomeDesktopMascot();
    m_panel->setMascotPaused(m_screenSleeping);
    if (DesktopNubboLogic::shouldRetractOnLanding(alertPending())) {
        m_phase = Phase::retracting;
        std::weak_ptr<bool> alive = m_alive;
        m_deps.scheduler->after(std::llround(flightSeconds * 1000), [this, alive] {
            if (alive.lock())
                alertWaitEnded();
        });
        return;
    }
    startLife();
}

bool DesktopNubboController::alertPending() const
{
    return m_deps.state->pendingApproval().has_value() || m_deps.state->pendingQuestion().has_value();
}

void DesktopNubboController::alertChanged(bool pending)
{
    std::weak_ptr<bool> alive = m_alive;
    if (pending) {
        if (m_phase != Phase::onDesktop)
            return;
        m_phase = Phase::retracting;
        m_deps.scheduler->after(std::llround(flightSeconds * 1000), [this, alive] {
            if (alive.lock())
                alertWaitEnded();
        });
        return;
    }
    if (m_phase == Phase::retracting) {
        m_phase = Phase::alertResolvedDuringRetract;
    } else if (m_phase == Phase::atNotchForAlert) {
        m_phase = Phase::home;
        m_deps.scheduler->after(std::llround(returnDelaySeconds * 1000), [this, alive] {
            if (alive.lock())
                launchFlyIfNeeded();
        });
    }
}

void DesktopNubboController::alertWaitEnded()
{
    if (m_phase == Phase::retracting) {
        retractForAlert();
    } else if (m_phase == Phase::alertResolvedDuringRetract) {
        // Answered before it left: it stays where it stands, fully alive,
        // instead of being stranded out of reach of the shortcut.
        if (m_panel) {
            m_phase = Phase::onDesktop;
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
    m_lastClick.reset();
    std::unique_ptr<DragOverlay> panel = std::move(m_panel);
    panel->onClicked = nullptr;
    m_deps.state->setNubboOnDesktop(false);
    // The wish stays: it comes back once the answer is given.
    flyToNotchAndClose(std::move(panel), [this] {
        if (m_phase == Phase::alertResolvedDuringRetract) {
            m_phase = Phase::home;
            launchFlyIfNeeded();
        } else if (m_phase == Phase::retracting) {
            m_phase = Phase::atNotchForAlert;
            // Answered while flying in a way the phase could not record.
            if (!alertPending()) {
                m_phase = Phase::home;
                launchFlyIfNeeded();
            }
        }
    });
}

void DesktopNubboController::flyToNotchAndClose(std::unique_ptr<DragOverlay> panel, std::function<void()> done)
{
    const QRectF from = panel->frame();
    const QRectF to = notchFrame();
    DragOverlay *flying = panel.get();
    m_leaving.push_back(std::move(panel));
    const std::int64_t start = m_deps.clock->monotonicMs();
    const std::int64_t durationMs = std::llround(flightSeconds * 1000);
    auto step = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakStep = step;
    std::weak_ptr<bool> alive = m_alive;
    *step = [this, alive, flying, from, to, start, durationMs, done, weakStep] {
        if (!alive.lock())
            return;
        const double k = std::clamp(double(m_deps.clock->monotonicMs() - start) / durationMs, 0.0, 1.0);
        const double e = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(k);
        flying->setFrame(QRectF(from.topLeft() + (to.topLeft() - from.topLeft()) * e, from.size()));
        if (k < 1) {
            if (auto next = weakStep.lock())
                m_deps.scheduler->after(pollMs, [next] { (*next)(); });
            return;
        }
        const auto it = std::find_if(m_leaving.begin(), m_leaving.end(),
                                     [flying](const std::unique_ptr<DragOverlay> &p) { return p.get() == flying; });
        if (it != m_leaving.end()) {
            std::unique_ptr<DragOverlay> gone = std::move(*it);
            m_leaving.erase(it);
            DragOverlay::fadeOutAndClose(std::move(gone), 0.12);
        }
        done();
    };
    m_deps.scheduler->after(pollMs, [step] { (*step)(); });
}

QRectF DesktopNubboController::notchFrame() const
{
    const QList<IslandScreenInfo> screens = m_deps.screens->screens();
    if (screens.isEmpty())
        return QRectF(0, 0, panelSize, panelSize);
    const qsizetype main = std::clamp<qsizetype>(m_deps.screens->mainScreen().value_or(0), 0, screens.size() - 1);
    const QRectF f = screens[main].frame;
    // Top-down: the window's top edge on the screen's top edge.
    return QRectF(f.center().x() - panelSize / 2, f.top(), panelSize, panelSize);
}

void DesktopNubboController::setScreenSleeping(bool sleeping)
{
    m_screenSleeping = sleeping;
    if (m_panel)
        m_panel->setMascotPaused(sleeping);
}

void DesktopNubboController::startLife()
{
    stopLife();
    m_isSleeping = false;
    std::weak_ptr<bool> alive = m_alive;
    auto tick = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakTick = tick;
    *tick = [this, alive, weakTick] {
        if (!alive.lock())
            return;
        m_pollToken.reset();
        pollFrame();
        if (m_phase == Phase::onDesktop && m_panel) {
            if (auto next = weakTick.lock())
                m_pollToken = m_deps.scheduler->after(pollMs, [next] { (*next)(); });
        }
    };
    m_pollToken = m_deps.scheduler->after(pollMs, [tick] { (*tick)(); });
}

void DesktopNubboController::stopLife()
{
    if (m_pollToken) {
        m_deps.scheduler->cancel(*m_pollToken);
        m_pollToken.reset();
    }
    if (m_isSleeping && m_panel)
        m_panel->setMascotSleeping(false);
    m_isSleeping = false;
}

void DesktopNubboController::pollFrame()
{
    if (!m_panel)
        return;
    const double now = m_deps.clock->monotonicMs() / 1000.0;
    const BotState state = m_deps.state->effectiveState();
    if (state != BotState::idle && state != BotState::sleeping)
        m_lastAgentActive = now;
    const QPointF p = m_deps.screens->pointer();
    const QRectF f = m_panel->frame();
    const double distance = QLineF(p, f.center()).length();
    const bool sleep = DesktopNubboLogic::shouldSleep(now - m_lastAgentActive, distance);
    if (sleep != m_isSleeping) {
        m_isSleeping = sleep;
        m_panel->setMascotSleeping(sleep);
    }
}

void DesktopNubboController::clicked()
{
    const double now = m_deps.clock->monotonicMs() / 1000.0;
    if (m_lastClick && now - *m_lastClick <= doubleClickSeconds) {
        m_lastClick.reset();
        flyHome();
        return;
    }
    m_lastClick = now;
}

void DesktopNubboController::flyHome()
{
    if (!m_panel)
        return;
    m_phase = Phase::home;
    stopLife();
    m_lastClick.reset();
    std::unique_ptr<DragOverlay> panel = std::move(m_panel);
    panel->onClicked = nullptr;
    flyToNotchAndClose(std::move(panel), [this] { m_deps.sound->play(QStringLiteral("peek")); });
    m_deps.state->setNubboOnDesktop(false);
    m_deps.state->settings().setBool(enabledKey, false);
}

void DesktopNubboController::persistPosition()
{
    if (!m_panel)
        return;
    const QPointF o = m_panel->frame().topLeft();
    m_deps.state->settings().setDouble(posXKey, o.x());
    m_deps.state->settings().setDouble(posYKey, o.y());
}

QPointF DesktopNubboController::clampToVisibleFrame(QPointF origin) const
{
    const QList<IslandScreenInfo> screens = m_deps.screens->screens();
    if (screens.isEmpty())
        return origin;
    qsizetype best = m_deps.screens->mainScreen().value_or(0);
    double bestDistance = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const double d = QLineF(screens[i].available.center(), origin).length();
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    const QRectF v = screens[std::clamp<qsizetype>(best, 0, screens.size() - 1)].available;
    const double x = std::clamp(origin.x(), v.left() + margin, std::max(v.left() + margin, v.right() - panelSize - margin));
    const double y = std::clamp(origin.y(), v.top() + margin, std::max(v.top() + margin, v.bottom() - panelSize - margin));
    return {x, y};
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
    if (!x || !y)
        return defaultPosition();
    return clampToVisibleFrame({*x, *y});
}
