#pragma once

#include "mascot/bot_engine.h"
#include "mascot/mascot_frame_item.h"
#include "model/agent_task.h"

#include <QVariant>

#include <memory>
#include <optional>

class AppState;

// A small Nubbo for one agent or integration item: its own mini engine in
// the item's colour, state, permanent emote and eye. Body, face and outfit
// only; no hands, badge or particles.
class MiniBotCanvasView : public MascotFrameItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant task READ taskValue WRITE setTaskValue NOTIFY taskChanged)
    Q_PROPERTY(bool isDancing READ isDancing WRITE setIsDancing NOTIFY isDancingChanged)

public:
    explicit MiniBotCanvasView(QQuickItem *parent = nullptr);
    ~MiniBotCanvasView() override;

    void setAppState(AppState *state);
    AppState &appState();
    void setEngineDeps(const BotEngineDeps &deps) { m_deps = deps; }
    // Made on first use from the task given at that time.
    BotEngine &engine();

    const AgentTask &task() const { return m_task; }
    // A new value of the task: its state and colour changes reach the engine.
    void setTask(const AgentTask &task);
    QVariant taskValue() const;
    void setTaskValue(const QVariant &v);
    bool isDancing() const { return m_isDancing; }
    void setIsDancing(bool on);

    bool motionEnabled();
    bool running() const override;
    FrameNeed frameNeed() override;
    void step() override;
    void paintFrame(QPainter &painter, const QSizeF &size) override;
    void prepareFrame() override;
    void appear();

signals:
    void taskChanged();
    void isDancingChanged();

protected:
    void componentComplete() override;

private:
    AppState *m_state = nullptr;
    BotEngineDeps m_deps;
    std::unique_ptr<BotEngine> m_engine;
    AgentTask m_task;
    bool m_isDancing = false;
    std::vector<QMetaObject::Connection> m_connections;
};
