#include "app/desktop_nubbo_controller.h"

#include "app/island_screens.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "state/app_state.h"
#include "state/sound_engine.h"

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
}

DesktopNubboController::~DesktopNubboController()
{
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
    } else {
        flyHome();
    }
}

void DesktopNubboController::launchFlyIfNeeded()
{
    if (m_deps.pinnedToEdge && m_deps.pinnedToEdge())
        return;
    if (!m_deps.state->settings().boolValue(enabledKey).value_or(false) || m_phase != Phase::home || m_panel)
        return;
    // An answer is being asked for: the mascot stays in the island.
    if (m_deps.state->pendingApproval() || m_deps.state->pendingQuestion())
        return;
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
    m_lastClick.reset();
    std::unique_ptr<DragOverlay> panel = std::move(m_panel);
    panel->onClicked = nullptr;
    m_deps.sound->play(QStringLiteral("peek"));
    DragOverlay::fadeOutAndClose(std::move(panel), 0.2);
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
