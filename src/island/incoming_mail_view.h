#pragma once

// The envelope that flies into the mascot's canvas when a notice arrives:
// 1.65 s along a curve, with a trail, a springy landing, two sparkles and a
// fade. Decoration only: no input, hidden from accessibility, nothing drawn
// and no timer running between animations.

#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QTimer>

#include <functional>
#include <optional>

class QPainter;

struct IncomingMailFrame
{
    double travel = 0, eased = 0, settle = 0, wobble = 0, fadeOut = 0, visible = 0, fadeIn = 0;
    double W = 0, H = 0;
    QPointF centre;
};

class IncomingMailMath
{
public:
    IncomingMailMath() = delete;
    static constexpr double duration = 1.65;
    static constexpr double landing = 0.82;

    static QPointF position(double progress, const QSizeF &size);
    static IncomingMailFrame frame(double elapsed, const QSizeF &size);
    // One frame into a painter of the given size.
    static void drawMail(QPainter &painter, const QSizeF &size, double elapsed);
};

class IncomingMailView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(int trigger READ trigger WRITE setTrigger NOTIFY triggerChanged)
    Q_PROPERTY(bool motionEnabled READ motionEnabled WRITE setMotionEnabled NOTIFY motionChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY motionChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

public:
    explicit IncomingMailView(QQuickItem *parent = nullptr);

    int trigger() const { return m_trigger; }
    void setTrigger(int value);
    bool motionEnabled() const { return m_motionEnabled; }
    void setMotionEnabled(bool on);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool on);
    bool canAnimate() const { return m_motionEnabled && !m_reduceMotion; }
    bool playing() const { return m_arrivalMs.has_value(); }
    // Seconds since the running animation started; none while idle.
    std::optional<double> elapsed() const;
    bool timerRunning() const { return m_timer.isActive(); }

    // Monotonic milliseconds; the steady clock unless replaced (tests).
    std::function<qint64()> nowMs;
    // A frame tick: ends the animation once its time is up.
    void tick();

    void paint(QPainter *painter) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    // From here on a change of the trigger is a new notice.
    void componentComplete() override;

signals:
    void triggerChanged();
    void motionChanged();
    void playingChanged();

private:
    void setArrival(std::optional<qint64> ms);
    void motionMaybeChanged(bool before);

    int m_trigger = 0;
    bool m_complete = false;
    bool m_motionEnabled = true;
    bool m_reduceMotion = false;
    std::optional<qint64> m_arrivalMs;
    QTimer m_timer;
};
