#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// What tests/support/native_click_window.py wrote to its log: one JSON
// object a line ("ready", "press", "key", "focus"...); none while the file
// is missing.
inline QList<QJsonObject> logLines(const QString &path)
{
    QList<QJsonObject> out;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                out.append(QJsonDocument::fromJson(line).object());
    return out;
}

// How many pixels of `r` (clipped to the picture) pass `test`.
inline int pixelsWhere(const QImage &img, const QRect &r, const std::function<bool(QColor)> &test)
{
    int n = 0;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(img.pixelColor(x, y));
    return n;
}

// The pink of an accent label's glyphs.
inline bool pinkLabel(const QColor &c)
{
    return c.red() > 180 && c.green() > 80 && c.green() < 130 && c.blue() > 130 && c.red() > c.blue();
}

// "Grabar pantalla" in the open record card, lit (enabled): a point on its
// pink label, left of the screen's centre; none when it is not shown. The
// label's rows hold a run of pink glyphs, the status dot above it a few.
inline QPoint recordButton(const QImage &img)
{
    const int c = img.width() / 2;
    for (int y = 70; y < 100; ++y) {
        int left = -1, count = 0;
        for (int x = c - 160; x < c; ++x)
            if (pinkLabel(img.pixelColor(x, y))) {
                left = left < 0 ? x : left;
                ++count;
            }
        if (count >= 8)
            return QPoint(left + 12, y + 3);
    }
    return {};
}
