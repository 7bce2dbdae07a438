#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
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
