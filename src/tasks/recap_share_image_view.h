#pragma once

#include "tasks/recap_store.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// The week as a 1080 × 1920 portrait picture to post: the mascot, the
// product name, the week, the coding time, the counts, the lines and the
// highlights, closed by a footer. Drawn with QPainter at one pixel a point.
class RecapShareImageView
{
public:
    static constexpr int width = 1080;
    static constexpr int height = 1920;
    static const QString footerAddress;

    RecapShareImageView(WeeklySummary summary, bool hideProjects);

    // One drawn element: a text (or a shape without text) and where it goes.
    struct Element
    {
        QString name;   // "title", "time", "count.sessions", "badge.top-agent.value", ...
        QString text;
        QRectF rect;
        QFont font;
        QColor color;
        Qt::Alignment align = Qt::AlignCenter;
        qreal letterSpacing = 0;
    };
    // Every element, top to bottom, in the 1080 × 1920 frame.
    const QList<Element> &elements() const { return m_elements; }
    const Element *element(const QString &name) const;

    void paint(QPainter &painter) const;
    QImage render() const;

private:
    void layout();

    WeeklySummary m_summary;
    bool m_hideProjects;
    QList<Element> m_elements;
};
