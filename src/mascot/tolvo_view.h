#pragma once

#include "mascot/mascot_frame_item.h"

#include <QColor>
#include <QSizeF>

class Clock;

// Tolvo, the notifications doll: drawn from the time alone.
struct TolvoDrawing
{
    static QColor body();
    static QColor bodyShade();
    static QColor hat();
    static QColor brim();
    static QColor band();
    static QColor star();
    static QColor eye();

    // The motion values at a time, in grid units and degrees.
    struct Motion
    {
        double bob = 0, swing = 0, wobble = 0, open = 1;
    };
    static Motion motion(double time);
    // Points per grid unit and the offset of the centred 24 x 24 grid.
    struct Grid
    {
        double u = 0, ox = 0, oy = 0;
    };
    static Grid grid(const QSizeF &size);

    static void draw(QPainter &painter, const QSizeF &size, double time);
};

class TolvoView : public MascotFrameItem
{
    Q_OBJECT
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    explicit TolvoView(QQuickItem *parent = nullptr);

    bool animated() const { return m_animated; }
    void setAnimated(bool on);
    QString accessibleName() const;
    // The wall clock the doll's time is read from; the system clock unless set.
    void setClock(const Clock *clock) { m_wall = clock; }
    // Seconds since 1 January 2001 when animated, else 0.
    double time() const;

    bool running() const override { return m_animated; }
    void step() override {}
    void paintFrame(QPainter &painter, const QSizeF &size) override;

signals:
    void animatedChanged();

private:
    bool m_animated = true;
    const Clock *m_wall = nullptr;
};
