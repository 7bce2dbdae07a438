#pragma once

#include "model/island_enums.h"

#include <QEasingCurve>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QPointF>
#include <QList>
#include <QUrl>

#include <optional>

class Scheduler;
class Clock;

// What the island's root view draws: the island's frame inside the panel,
// animated between the sizes of its modes and pages (a spring when it grows,
// an ease-out curve when it shrinks), and the few texts it shows.
class IslandViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QRectF islandRect READ islandRect NOTIFY islandRectChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius NOTIFY islandRectChanged)
    Q_PROPERTY(QString mode READ modeText NOTIFY contentChanged)
    Q_PROPERTY(QString view READ viewText NOTIFY contentChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY contentChanged)
    Q_PROPERTY(double scale READ scale NOTIFY contentChanged)

public:
    static constexpr int frameMs = 16;
    static constexpr double shrinkDuration = 0.34;
    static constexpr double growResponse = 0.5;
    static constexpr double growDamping = 0.72;

    IslandViewModel(Scheduler &scheduler, Clock &clock, QObject *parent = nullptr);
    ~IslandViewModel() override;

    QRectF islandRect() const { return m_rect; }
    QRectF targetRect() const { return m_target; }
    bool animating() const { return m_tick.has_value(); }
    double cornerRadius() const;
    QString modeText() const;
    QString viewText() const;
    bool expanded() const { return m_mode == IslandMode::expanded; }
    double scale() const { return m_scale; }
    IslandMode mode() const { return m_mode; }
    // Every frame the island takes from now to the end of its animation
    // (the spring's overshoot included), or the frame it rests at.
    QRectF drawnBounds() const;

    // A new target: grows with the spring, shrinks with the curve; `animate`
    // false jumps.
    void setTarget(const QRectF &target, IslandMode mode, IslandView view, bool animate = true);
    void setScale(double scale);

    // File drags over the panel, from the root view (panel coordinates).
    Q_INVOKABLE void dragEntered(double x, double y) { emit fileDragEntered(QPointF(x, y)); }
    Q_INVOKABLE void dragMoved(double x, double y) { emit fileDragUpdated(QPointF(x, y)); }
    Q_INVOKABLE void dragExited() { emit fileDragExited(); }
    Q_INVOKABLE void dropped(const QList<QUrl> &urls) { emit filesDropped(urls); }

    // The frame at t seconds into a move from `from` to `to`.
    static QRectF sample(const QRectF &from, const QRectF &to, bool grow, double t);
    static double animationDuration(bool grow);

signals:
    void islandRectChanged();
    // A new target was set, before the first frame towards it.
    void targetChanged();
    void contentChanged();
    void fileDragEntered(QPointF point);
    void fileDragUpdated(QPointF point);
    void fileDragExited();
    void filesDropped(const QList<QUrl> &urls);

private:
    void step();

    Scheduler &m_scheduler;
    Clock &m_clock;
    QRectF m_rect;
    QRectF m_from;
    QRectF m_target;
    bool m_grow = true;
    std::int64_t m_startMs = 0;
    std::optional<quint64> m_tick;
    IslandMode m_mode = IslandMode::hidden;
    IslandView m_view = IslandView::overview;
    double m_scale = 1;
};
