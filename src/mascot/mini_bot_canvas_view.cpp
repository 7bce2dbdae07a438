/*
 * Draws one small bot for a task, with an engine made on first use and an app state it follows.
 * Setters store a change, pass on what a live engine needs, and ask the base item to refresh or
 * wake. The base then calls step() to advance the engine, frameNeed() to choose the pace and
 * paintFrame() to draw.
 */
#include "mascot/mini_bot_canvas_view.h"

#include "mascot/bot_canvas_view.h"
#include "mascot/media_clock.h"
#include "state/app_state.h"

#include <QPainter>

#include <algorithm>

#undef emit

MiniBotCanvasView::MiniBotCanvasView(QQuickItem *parent) : MascotFrameItem(parent)
{
    setPaintsOffMainThread(true);
}

MiniBotCanvasView::~MiniBotCanvasView()
{
    for (auto &c : m_connections)
        QObject::disconnect(c);
}

void MiniBotCanvasView::setAppState(AppState *state)
{
    if (m_state == state)
        return;
    for (auto &c : m_connections)
        QObject::disconnect(c);
    m_connections.clear();
    m_state = state;
    if (!m_state)
        return;
    // The running state is settled first: with animations just turned off, refresh() then takes
    // one last step, which poses the still bot.
    m_connections.push_back(connect(m_state, &AppState::animationsEnabledChanged, this,
                                    [this] { runningMaybeChanged(); refresh(); }));
    m_connections.push_back(connect(m_state, &AppState::willChange, this, [this] { refreshSoon(); }));
}

AppState &MiniBotCanvasView::appState()
{
    if (!m_state)
        setAppState(&AppState::shared());
    return *m_state;
}

// Takes only the colour from the task; appear() supplies state, emote and eye.
BotEngine &MiniBotCanvasView::engine()
{
    if (!m_engine) {
        m_engine = makeCanvasEngine(m_deps, *this);
        m_engine->isMini = true;
        m_engine->onDeferredChange = [this] { wake(); };
        if (auto c = cgColorFromHex(m_task.color))
            m_engine->bodyColor = botColorFromRgba(*c);
    }
    return *m_engine;
}

void MiniBotCanvasView::setTask(const AgentTask &task)
{
    const AgentTask old = m_task;
    m_task = task;
    if (m_engine) {
        if (old.state != task.state)
            m_engine->setState(task.state);
        if (old.color != task.color) {
            const auto c = cgColorFromHex(task.color);
            // An unreadable colour clears the old one instead of keeping it.
            m_engine->bodyColor = c ? std::optional(botColorFromRgba(*c)) : std::nullopt;
        }
    }
    if (!(old == task))
        Q_EMIT taskChanged();
    refresh();
}

QVariant MiniBotCanvasView::taskValue() const { return QVariant::fromValue(m_task); }

void MiniBotCanvasView::setTaskValue(const QVariant &v)
{
    // A value of another type is ignored and the task stays.
    if (v.metaType() == QMetaType::fromType<AgentTask>())
        setTask(v.value<AgentTask>());
}

void MiniBotCanvasView::setIsDancing(bool on)
{
    if (m_isDancing == on)
        return;
    m_isDancing = on;
    Q_EMIT isDancingChanged();
    wake();
}

bool MiniBotCanvasView::motionEnabled() { return appState().animationsEnabled() && !reduceMotion(); }

MascotFrameItem::FrameNeed MiniBotCanvasView::frameNeed()
{
    return frameNeedOf(engine(), motionEnabled());
}

// Being const, this cannot attach the shared state as appState() does; until one is attached the
// canvas counts as not running.
bool MiniBotCanvasView::running() const
{
    return m_state && m_state->animationsEnabled() && !reduceMotion();
}

void MiniBotCanvasView::componentComplete()
{
    // QML has set the initial properties by now, so appear() sees the given task.
    MascotFrameItem::componentComplete();
    appear();
}

void MiniBotCanvasView::appear()
{
    BotEngine &e = engine();
    e.setState(m_task.state, true);
    if (m_task.emote)
        e.setPermanentEmote(m_task.emote);
    if (m_task.miniEye) {
        e.permanentEye = m_task.miniEye;
        e.eyeOverride = m_task.miniEye;
        e.eyeOverrideUntil = BotEngine::untilChanged;
    }
    runningMaybeChanged();
    redraw();
}

void MiniBotCanvasView::step()
{
    AppState &s = appState();
    BotEngine &e = engine();
    // Caps the step: after a 3 s gap the bot advances by 0.05 s and does not jump.
    const double dt = std::min(0.05, mediaClock().now() - e.lastTime);
    const bool motion = motionEnabled();
    e.setDancing(motion && m_isDancing);
    e.setOutfit(s.resolvedOutfit(m_task.id), false);
    if (motion)
        e.update(dt);
    else
        prepareStillBot(e, m_task.state);
}

void MiniBotCanvasView::prepareFrame()
{
    // Made here, not in a painter thread, on first use.
    engine();
}

void MiniBotCanvasView::paintFrame(QPainter &painter, const QSizeF &size)
{
    BotEngine &e = engine();
    painter.save();
    // Comes before the three layers, so what it sets on the painter applies to them all until
    // restore().
    e.applyDance(painter, size);
    e.drawOutfitBehind(painter, size);
    e.draw(painter, size);
    e.drawOutfitFront(painter, size);
    painter.restore();
}
