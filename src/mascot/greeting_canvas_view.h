#pragma once

#include "mascot/greet_pose.h"
#include "mascot/mascot_frame_item.h"
#include "platform/clock.h"

#include <QColor>
#include <QPainterPath>
#include <QStringList>

#include <limits>
#include <optional>

class AppState;

// One frame of the greeting into a 640 x 150 area, and its parts.
void drawGreeting(QPainter &ctx, double t, double tc, const IslandRestingLayout &compact);
void drawParticles(QPainter &ctx, double t, const GreetPose &p);
void drawMinis(QPainter &ctx, double alpha, const IslandRestingLayout &compact);
void drawNubbo(QPainter &ctx, const GreetPose &p);
void drawHandL(QPainter &ctx, double hw, double hh, const GreetPose &p);
void drawHandR(QPainter &ctx, double hw, double hh, const GreetPose &p);
QPainterPath nubboPath(double hw, double hh);
void whiteFill(QPainter &ctx, const QPainterPath &path, double x0, double y0, double x1, double y1);
// The rounded rectangle with its radius limited to half the smaller side.
QPainterPath gRR(double x, double y, double w, double h, double r);
QColor gHex(const QString &hex, double alpha = 1);
const QStringList &miniColors();

// The greeting in the island: runs its clock, draws each frame, plays and
// fades its sound and announces once per appearance that it has played to
// its end.
class GreetingCanvasView : public MascotFrameItem
{
    Q_OBJECT

public:
    static constexpr double none = std::numeric_limits<double>::infinity();

    explicit GreetingCanvasView(QQuickItem *parent = nullptr);
    ~GreetingCanvasView() override;

    void setAppState(AppState *state);
    AppState &appState();

    bool motionEnabled();
    bool running() const override;
    // The watched completion condition, checked once per frame.
    void step() override;
    void paintFrame(QPainter &painter, const QSizeF &size) override;
    void prepareFrame() override;

    // Seconds of the greeting shown now (the still 2.4 s with motion off).
    double frameTime();
    double tc() const { return m_tc; }
    bool greetFired() const { return m_greetFired; }
    IslandRestingLayout compactLayout();

    void appear();
    void disappear();
    void onGreetingHover();
    void onGreetingInterrupt();
    void fireGreetComplete();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void cancelDoneWork();

    AppState *m_state = nullptr;
    double m_startDate = 0;
    double m_tc = none;
    bool m_greetFired = false;
    std::optional<Scheduler::Token> m_doneWork;
    bool m_shown = false;
};
