/*
 * Turns the shared AppState into values the island's QML views can bind to, and turns their clicks
 * back into state changes or notifications. setAppState() wires the state's signals. Mode, view,
 * chat and question changes pass through m_geometry, which works out the new size and the
 * animation to use, while most other signals only emit changed() and let the getters compute
 * afresh when read. Little is cached: the geometry, the mini grid, the last mode and a few flags.
 * The state is held by a guarded pointer that may be null at any time, so getters fall back to
 * defaults and actions on the state do nothing without it.
 */
#include "island/island_frame_model.h"

#include "island/agent_pills_model.h"

#include "desktop/upload_sequence_engine.h"

#include "state/island_notifications.h"
#include "workspace/pebblo_workspace.h"
#include "hooks/claude_plan_gauge.h"
#include "hooks/codex_plan_gauge.h"
#include "mascot/bot_canvas_view.h"
#include "mascot/greeting_canvas_view.h"
#include "mascot/mini_bot_canvas_view.h"
#include "model/island_geometry.h"
#include "platform/clock.h"
#include "state/app_state.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <cmath>

IslandFrameModel::IslandFrameModel(QObject *parent) : QObject(parent)
{
    // The upload scene shows while the program's upload sequence runs.
    m_uploadToken = UploadSequenceEngine::shared().addActiveObserver([this](bool on) { setUploadSequenceActive(on); });
    // Read once here so that a sequence already running when the model is built is not missed.
    // Assigned directly, since nobody can be connected to changed() inside the constructor.
    m_uploadSequenceActive = UploadSequenceEngine::shared().isActive();
}

IslandFrameModel::~IslandFrameModel()
{
    // The observer captured a bare this, so it must be gone before the object is.
    UploadSequenceEngine::shared().removeActiveObserver(m_uploadToken);
    // A zero token means connectState() never ran, so there is no screen observer to remove.
    if (m_screenToken)
        NotificationCenter::defaultCenter().removeObserver(m_screenToken);
}

const Clock &IslandFrameModel::clock() const
{
    // The clock passed to setClock() is not owned and must outlive its use here; without one the
    // system clock serves.
    return m_clock ? *m_clock : Clock::system();
}

QObject *IslandFrameModel::appStateObject() const
{
    return m_state.data();
}

void IslandFrameModel::setAppStateObject(QObject *state)
{
    // An object of another type casts to null, which detaches the current state just as passing
    // null does.
    setAppState(qobject_cast<AppState *>(state));
}

void IslandFrameModel::setAppState(AppState *state)
{
    // Returning early for the same state keeps its signals from being connected twice.
    if (m_state == state)
        return;
    // The slots read m_state, not the sender, so signals of the old state would otherwise trigger
    // updates computed from the new one.
    for (auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_state = state;
    // Seeded without comparing, so that later task changes are measured against the new state's
    // grid; miniGridChanged() is emitted unconditionally below. With a null state the grid becomes
    // empty, while the geometry keeps its last size because appear() is skipped.
    m_miniGrid = miniGridShown();
    if (m_state) {
        m_lastMode = m_state->mode();
        connectState();
        appear();
    }
    emit appStateChanged();
    emit changed();
    emit miniGridChanged();
}

QList<AgentTask> IslandFrameModel::miniGridShown() const
{
    QList<AgentTask> shown;
    if (!m_state)
        return shown;
    // The result of pillFace(), not the raw task, is what gets stored, compared and handed to QML.
    for (const AgentTask &t : CompactMiniGridRules::others(m_state->tasks(), m_state->focusId()))
        shown.append(AgentPillRules::pillFace(t));
    return shown;
}

void IslandFrameModel::miniGridMaybeChanged()
{
    QList<AgentTask> shown = miniGridShown();
    // A task update whose pill faces compare equal ends here, so the mini canvases are not
    // rebuilt. For example, tasksChanged for the focused task alone leaves the list of the others
    // as it was.
    if (shown == m_miniGrid)
        return;
    m_miniGrid = std::move(shown);
    emit miniGridChanged();
}

void IslandFrameModel::connectState()
{
    AppState *s = m_state;
    auto redraw = [this] { emit changed(); };
    // The mascot's position reads the upload progress and notifies through placementChanged(), so
    // signals that can move it need both announcements.
    auto redrawAll = [this] {
        emit changed();
        emit placementChanged();
    };
    // Each connection is kept so that setAppState() can cut it when the state is replaced.
    const auto on = [&](auto signal, auto slot) { m_connections.push_back(connect(s, signal, this, slot)); };
    on(&AppState::modeChanged, [this] { onModeChanged(); });
    on(&AppState::viewChanged, [this] { onViewChanged(); });
    on(&AppState::chatHistoryChanged, [this] {
        // Only the number of messages matters; any change is taken as one.
        const auto a = m_geometry.chatHistoryCountChanged(mode(), view());
        // A result of none is not passed on: the animation of the previous change stays stored and
        // no geometry signal goes out.
        if (a != IslandContainerGeometry::Animation::none)
            setGeometryAnimation(a);
    });
    const auto questionResized = [this] {
        const auto a = m_geometry.questionChanged(mode(), view(), notchWidth(), notchHeight());
        if (a != IslandContainerGeometry::Animation::none)
            setGeometryAnimation(a);
    };
    on(&AppState::pendingQuestionChanged, questionResized);
    on(&AppState::questionLayoutChanged, questionResized);
    on(&AppState::taskPanelSizeChanged, [] { PebbloWorkspace::shared().positionSidebar(); });
    for (auto signal : {&AppState::tasksChanged, &AppState::focusIdChanged, &AppState::stateOverrideChanged,
                        &AppState::uploadProgressChanged, &AppState::animationsEnabledChanged})
        on(signal, redrawAll);
    // A second connection to the same signal, made after redrawAll, so changed() goes out before
    // miniGridChanged().
    on(&AppState::tasksChanged, [this] { miniGridMaybeChanged(); });
    on(&AppState::focusIdChanged, [this] { miniGridMaybeChanged(); });
    // The entries of this list must share one member pointer type; a signal with another signature
    // needs its own call to on().
    for (auto signal :
         {&AppState::soundEnabledChanged, &AppState::showPlanInNotchChanged, &AppState::planRelayInstalledChanged,
          &AppState::showCodexPlanInNotchChanged, &AppState::claudePlanUsageChanged,
          &AppState::demoPlanUsageOverrideChanged, &AppState::codexPlanUsageChanged,
          &AppState::showingPlanDetailChanged, &AppState::planDetailIsCodexChanged,
          &AppState::collapseCountdownChanged, &AppState::isDraggingBotChanged, &AppState::nubboOnDesktopChanged,
          &AppState::incomingNoticeChanged})
        on(signal, redraw);
    // Registered once and kept across state changes, which is why it is not in m_connections. The
    // callback looks up m_state when it runs and so follows whichever state is current.
    if (!m_screenToken) {
        m_screenToken = NotificationCenter::defaultCenter().addObserver(
            IslandNotification::islandScreenChanged,
            [this](const QVariant &) {
                if (!m_state)
                    return;
                setGeometryAnimation(m_geometry.screenChanged(mode(), view(), notchWidth(), notchHeight()));
            },
            this);
    }
}

void IslandFrameModel::appear()
{
    if (!m_state)
        return;
    // Taking the current mode as the last one makes the next mode change start from what is on
    // show now.
    m_lastMode = mode();
    setGeometryAnimation(m_geometry.appear(mode(), view(), notchWidth(), notchHeight()));
}

void IslandFrameModel::onModeChanged()
{
    // The signal does not carry the previous mode, so it is remembered here. It is updated before
    // anything is emitted, so a listener that changes the mode again re-enters with the right old
    // value.
    const IslandMode old = m_lastMode;
    m_lastMode = mode();
    setGeometryAnimation(m_geometry.modeChanged(old, mode(), view(), notchWidth(), notchHeight()));
    emit changed();
}

void IslandFrameModel::onViewChanged()
{
    const IslandView v = view();
    // Leaving the three upload pages while expanded ends a running sequence: going from uploading
    // to overview stops it, going from uploading to choose does not. In the other modes it keeps
    // running.
    if (expanded() && m_uploadSequenceActive && v != IslandView::upload && v != IslandView::uploading
        && v != IslandView::choose) {
        if (deactivateUploadSequence)
            deactivateUploadSequence();
        else
            UploadSequenceEngine::shared().deactivate();
        // Lowers the flag even if the callback above reports nothing back. If the engine's
        // observer has already lowered it, this does nothing.
        setUploadSequenceActive(false);
    }
    const auto a = m_geometry.viewChanged(v, mode(), notchWidth(), notchHeight());
    if (a != IslandContainerGeometry::Animation::none)
        setGeometryAnimation(a);
    // Sent even when the size stays the same, since the page, the tabs and the mascot's spot
    // depend on the view too.
    emit changed();
    emit placementChanged();
}

void IslandFrameModel::setGeometryAnimation(IslandContainerGeometry::Animation animation)
{
    // Callers must have updated m_geometry already, as the views read the sizes and the animation
    // together on geometryChanged(). With animations off the new size still applies, only reported
    // as "none".
    m_animation = animate() ? animation : IslandContainerGeometry::Animation::none;
    emit geometryChanged();
    // The mascot is placed from the island's width and height, so a new size moves it as well.
    emit placementChanged();
}

QString IslandFrameModel::geometryAnimation() const
{
    switch (m_animation) {
    case IslandContainerGeometry::Animation::openSpring: return QStringLiteral("spring");
    case IslandContainerGeometry::Animation::closeEase: return QStringLiteral("ease");
    case IslandContainerGeometry::Animation::none: break;
    }
    return QStringLiteral("none");
}

double IslandFrameModel::notchWidth() const
{
    return m_state ? m_state->notchWidth() : IslandConst::notchWidth;
}

double IslandFrameModel::notchHeight() const
{
    return m_state ? m_state->notchHeight() : IslandConst::notchHeight;
}

void IslandFrameModel::setReduceMotion(bool on)
{
    if (m_reduceMotion == on)
        return;
    m_reduceMotion = on;
    emit changed();
}

bool IslandFrameModel::animate() const
{
    // Without a state nothing animates.
    return m_state && m_state->animationsEnabled() && !m_reduceMotion;
}

IslandMode IslandFrameModel::mode() const
{
    return m_state ? m_state->mode() : IslandMode::hidden;
}

IslandView IslandFrameModel::view() const
{
    return m_state ? m_state->view() : IslandView::overview;
}

QString IslandFrameModel::modeName() const
{
    return rawValue(mode());
}

QString IslandFrameModel::viewName() const
{
    return rawValue(view());
}

double IslandFrameModel::presentationScale() const
{
    return IslandConst::presentationScale(mode(), view());
}

QVariantList IslandFrameModel::tabs() const
{
    QVariantList list;
    for (const HeaderTab &t : IslandHeaderRules::tabs(view())) {
        list.append(QVariantMap{{"icon", t.icon},
                                {"view", int(t.view)},
                                {"viewName", rawValue(t.view)},
                                {"label", t.label},
                                {"on", IslandHeaderRules::isTabOn(t.view, view())}});
    }
    return list;
}

bool IslandFrameModel::claudePillPresent() const
{
    return m_state && IslandHeaderRules::claudePillPresent(view(), m_state->showPlanInNotch(),
                                                           m_state->planRelayInstalled());
}

bool IslandFrameModel::codexPillPresent() const
{
    return m_state && IslandHeaderRules::codexPillPresent(view(), m_state->showCodexPlanInNotch());
}

bool IslandFrameModel::bothPlans() const
{
    return m_state && IslandHeaderRules::bothPlans(view(), m_state->showPlanInNotch(), m_state->planRelayInstalled(),
                                                   m_state->showCodexPlanInNotch());
}

bool IslandFrameModel::soundEnabled() const
{
    return m_state && m_state->soundEnabled();
}

namespace {

std::optional<double> claudePct(const AppState &s, const Clock &clock)
{
    const auto usage = PlanPillRules::claudeUsage(s.demoPlanUsageOverride(), s.claudePlanUsage());
    if (!usage)
        return std::nullopt;
    // Empty when there is no usage at all; the result may also be a non-finite number, which
    // claudeColor() filters out.
    return ClaudePlanGauge::dominantPct(*usage, clock);
}

} // namespace

QString IslandFrameModel::claudeLabel() const
{
    return PlanPillRules::claudeLabel(m_state ? claudePct(*m_state, clock()) : std::nullopt);
}

QString IslandFrameModel::claudeColor() const
{
    const auto pct = m_state ? claudePct(*m_state, clock()) : std::nullopt;
    // A percentage that is NaN or infinite is coloured as if there were none.
    return ClaudePlanGauge::color(pct && std::isfinite(*pct) ? pct : std::nullopt);
}

bool IslandFrameModel::claudeOpen() const
{
    // The first argument says which pill is asked about: false for Claude, true for Codex. Both
    // share one detail panel, described by the same two state values.
    return m_state && PlanPillRules::isOpen(false, m_state->showingPlanDetail(), m_state->planDetailIsCodex());
}

QString IslandFrameModel::codexLabel() const
{
    return CodexPlanGauge::pillLabel(m_state ? m_state->codexPlanUsage() : std::nullopt, clock());
}

QString IslandFrameModel::codexColor() const
{
    return CodexPlanGauge::color(m_state ? m_state->codexPlanUsage() : std::nullopt, clock());
}

bool IslandFrameModel::codexOpen() const
{
    return m_state && PlanPillRules::isOpen(true, m_state->showingPlanDetail(), m_state->planDetailIsCodex());
}

bool IslandFrameModel::countdownPresent() const
{
    return m_state && CountdownRules::present(mode(), m_state->collapseCountdown());
}

double IslandFrameModel::countdownFraction() const
{
    if (!m_state || !m_state->collapseCountdown())
        return 0;
    // Computed from the clock at each call, and no signal marks the passing of time, so the view
    // has to keep asking.
    return CountdownRules::fraction(*m_state->collapseCountdown(), clock().now());
}

QVariantList IslandFrameModel::miniGridTasks() const
{
    QVariantList list;
    // Read from the cached grid, not from the state, so this list and miniGridIds() have the same
    // order and match the last miniGridChanged().
    for (const AgentTask &t : m_miniGrid)
        list.append(QVariant::fromValue(t));
    return list;
}

QStringList IslandFrameModel::miniGridIds() const
{
    QStringList ids;
    for (const AgentTask &t : m_miniGrid)
        ids.append(t.id);
    return ids;
}

double IslandFrameModel::miniGridScale(double islandW, double islandH) const
{
    return IslandRestingLayout(islandW, islandH).miniGridScale();
}

BotSpot IslandFrameModel::botSpot() const
{
    if (!m_state)
        return {};
    // Uses the model's own island size, so every geometry change must be followed by
    // placementChanged().
    return BotPlacementRules::botPosition(mode(), view(), m_geometry.islandWidth, m_geometry.islandHeight,
                                          m_state->uploadProgress(), m_state->hasNotch());
}

bool IslandFrameModel::botAway() const
{
    return m_state && (m_state->isDraggingBot() || m_state->nubboOnDesktop());
}

QString IslandFrameModel::glowColor() const
{
    return BotPlacementRules::glowColor(m_state ? m_state->effectiveState() : BotState::idle);
}

double IslandFrameModel::glowOpacity() const
{
    return BotPlacementRules::glowOpacity(m_state ? m_state->effectiveState() : BotState::idle);
}

int IslandFrameModel::incomingNotice() const
{
    return m_state ? int(m_state->incomingNotice()) : 0;
}

bool IslandFrameModel::uploadShowing() const
{
    const IslandView v = view();
    // The flag alone is not enough: it can stay set while the island is not expanded, because
    // onViewChanged() ends the sequence only in expanded mode.
    return expanded() && m_uploadSequenceActive
        && (v == IslandView::upload || v == IslandView::uploading || v == IslandView::choose);
}

double IslandFrameModel::uploadRunX() const
{
    if (!m_state)
        return 36;
    return BotPlacementRules::uploadRunX(m_state->uploadStartTime(), m_state->uploadDuration(), clock().now());
}

void IslandFrameModel::setDemoActive(bool on)
{
    if (m_demoActive == on)
        return;
    m_demoActive = on;
    emit changed();
}

void IslandFrameModel::setDemoChat(bool on)
{
    if (m_demoChat == on)
        return;
    m_demoChat = on;
    emit changed();
}

void IslandFrameModel::setUploadSequenceActive(bool on)
{
    // Both the engine's observer and onViewChanged() may report the same ending; this check makes
    // it a single changed().
    if (m_uploadSequenceActive == on)
        return;
    m_uploadSequenceActive = on;
    emit changed();
}

namespace {

std::optional<IslandView> viewOf(int v)
{
    // Page numbers come from QML and may be anything. Valid ones run from 0 to one less than the
    // number of names, which relies on the enum being numbered from 0 without gaps. For -1 the
    // result is empty, and callers answer false or an empty string, or ignore the request.
    if (v < 0 || v >= int(RawEnumTraits<IslandView>::names.size()))
        return std::nullopt;
    return IslandView(v);
}

} // namespace

bool IslandFrameModel::hostPresent(int v) const
{
    const auto page = viewOf(v);
    return page && IslandViewSwitch::present(*page, view());
}

bool IslandFrameModel::hostFills(int v) const
{
    const auto page = viewOf(v);
    return page && IslandViewSwitch::fills(*page, view());
}

bool IslandFrameModel::hostScrolls(int v) const
{
    const auto page = viewOf(v);
    // Unlike hostPresent() and hostFills(), this depends on the page alone, not on the view being
    // shown.
    return page && IslandViewSwitch::scrolls(*page);
}

bool IslandFrameModel::hostSolo(int v) const
{
    const auto page = viewOf(v);
    return page && IslandViewSwitch::isSolo(*page);
}

QString IslandFrameModel::pageFor(int v) const
{
    const auto page = viewOf(v);
    return page ? IslandViewSwitch::pageFor(*page) : QString();
}

QString IslandFrameModel::placeholderText(int v) const
{
    const auto page = viewOf(v);
    if (!page)
        return QString();
    return IslandViewSwitch::unavailableText(*page);
}

QString IslandFrameModel::nameOfView(int v) const
{
    const auto page = viewOf(v);
    return page ? rawValue(*page) : QString();
}

int IslandFrameModel::viewCount() const
{
    return int(RawEnumTraits<IslandView>::names.size());
}

void IslandFrameModel::selectTab(int v)
{
    const auto page = viewOf(v);
    // Nothing is emitted here; the state's viewChanged signal leads to onViewChanged(), which
    // updates the frame.
    if (m_state && page)
        m_state->setView(*page);
}

void IslandFrameModel::openSettings()
{
    // The island's own settings page; its "Settings…" opens the window.
    if (m_state)
        m_state->setView(IslandView::settings);
}

QString IslandFrameModel::autoCloseLabel(double interval)
{
    // Fractions are cut, not rounded: 5.9 gives "5s". NaN and infinity become 0, because
    // converting them to an integer is undefined.
    const qint64 seconds = std::isfinite(interval) ? qint64(std::trunc(interval)) : 0;
    return QCoreApplication::translate("Island", "Auto-close \u00B7 %1s").arg(seconds);
}

void IslandFrameModel::chooseAutoClose(double seconds)
{
    if (m_state)
        m_state->setAutoCloseInterval(seconds);
}

void IslandFrameModel::openFullSettings(const QString &section)
{
    // With no section the notification carries an invalid QVariant instead of an empty string.
    NotificationCenter::defaultCenter().post(IslandNotification::openFullSettings,
                                             section.isEmpty() ? QVariant() : QVariant(section));
}

void IslandFrameModel::openAccounts()
{
    NotificationCenter::defaultCenter().post(IslandNotification::openAccounts);
}

void IslandFrameModel::previewNotice()
{
    if (m_state)
        m_state->receiveNotice(QStringLiteral("animation_preview"));
}

void IslandFrameModel::toggleSound()
{
    if (m_state)
        m_state->setSoundEnabled(!m_state->soundEnabled());
}

void IslandFrameModel::pressPlanPill(bool codex)
{
    if (!m_state)
        return;
    // Both new values are worked out from the old state before either is written. Which plan the
    // panel shows is set before its visibility, so it does not open on the other plan for a
    // moment.
    const auto detail = PlanPillRules::press(codex, m_state->showingPlanDetail(), m_state->planDetailIsCodex());
    m_state->setPlanDetailIsCodex(detail.isCodex);
    m_state->setShowingPlanDetail(detail.showing);
    // Refreshes on every press of the Codex pill, including one that closes the panel.
    if (codex)
        m_state->refreshCodexPlanUsage();
}

void IslandFrameModel::planPillAppeared(bool codex)
{
    if (m_state && codex)
        m_state->refreshCodexPlanUsage();
}

void IslandFrameModel::collapse()
{
    if (!m_state)
        return;
    // This instance's callback wins over the program-wide default; with neither set, the workspace
    // counts as not big.
    const auto bigVisible = workspaceBigVisible ? workspaceBigVisible : defaultWorkspaceBigVisible;
    const auto closeSidebar = closeWorkspaceSidebar ? closeWorkspaceSidebar : defaultCloseWorkspaceSidebar;
    const bool big = bigVisible ? bigVisible() : false;
    // Only the tasks page beside a workspace that is not big needs its sidebar closed first. For
    // example, with no callback and no tasks, the view becomes empty and the mode compact before
    // the notification below is posted.
    if (view() == IslandView::tasks && !big) {
        if (closeSidebar) {
            closeSidebar();
        } else {
            // The sidebar's own close, as far as the island sees it.
            m_state->setWorkspaceBig(false);
            m_state->setView(m_state->tasks().isEmpty() ? IslandView::empty : IslandView::overview);
            m_state->setMode(IslandMode::compact);
        }
    }
    // Posted in each case that has a state, also when the workspace is big and the sidebar was
    // left alone.
    NotificationCenter::defaultCenter().post(IslandNotification::islandCollapse);
}

void IslandFrameModel::hide()
{
    // Needs no state, unlike collapse().
    NotificationCenter::defaultCenter().post(IslandNotification::islandHideCompletely);
}

void IslandFrameModel::adoptCanvas(QObject *canvas)
{
    // The state must be set before canvases are handed over: an earlier call is dropped and not
    // repeated later.
    if (!m_state || !canvas)
        return;
    if (auto *bot = qobject_cast<BotCanvasView *>(canvas)) {
        // The state goes in before appear(), so the canvas starts with this island's state. The
        // same order holds for the other two kinds, and an object of any other type is ignored.
        bot->setAppState(m_state);
        bot->appear();
    } else if (auto *mini = qobject_cast<MiniBotCanvasView *>(canvas)) {
        mini->setAppState(m_state);
        mini->appear();
    } else if (auto *greeting = qobject_cast<GreetingCanvasView *>(canvas)) {
        greeting->setAppState(m_state);
        greeting->appear();
    }
}
