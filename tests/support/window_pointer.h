#pragma once

// The real pointer over a real window through xdotool, for tests that drive
// a Qt Quick window on an X server as a person does.

#include "support/quick_items.h"
#include "support/wait_for.h"

#include <QProcess>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

inline void xdotool(const QStringList &args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

inline void clickAt(QQuickWindow *window, QQuickItem *item)
{
    const QPoint at = window->mapToGlobal(sceneRect(item).center().toPoint());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("sleep"),
             QStringLiteral("0.2"), QStringLiteral("click"), QStringLiteral("1")});
}

inline QQuickItem *shownNamed(QQuickItem *root, const QString &name)
{
    const auto hits = findAll(root, [&](QQuickItem *i) { return i->objectName() == name && shown(i); });
    return hits.isEmpty() ? nullptr : hits.first();
}

inline QQuickItem *shownNamed(QQuickWindow *window, const QString &name)
{
    return shownNamed(window->contentItem(), name);
}

inline bool inView(QQuickWindow *window, QQuickItem *item)
{
    const QRectF r = sceneRect(item);
    return item && r.top() >= 0 && r.bottom() <= window->height();
}

// One wheel notch over the window's right part, where the panes scroll.
inline void wheel(QQuickWindow *window, bool down)
{
    const QPoint at = window->mapToGlobal(QPoint(window->width() * 2 / 3, window->height() / 2));
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             down ? QStringLiteral("5") : QStringLiteral("4")});
}

// A wheel leaves a pane flicking for a while: a click aims at an item only
// once it has stood still for a few frames.
inline bool standsStill(QQuickWindow *window, QQuickItem *item)
{
    QRectF last = sceneRect(item);
    int still = 0;
    const bool ok = waitFor([&] {
        QTest::qWait(40);
        const QRectF now = sceneRect(item);
        still = now == last ? still + 1 : 0;
        last = now;
        return still >= 4;
    }, 15000);
    return ok && inView(window, item);
}

// Wheels until the item is wholly in view and has come to rest there.
inline bool scrollIntoView(QQuickWindow *window, QQuickItem *item)
{
    for (int i = 0; i < 80 && !inView(window, item); ++i) {
        wheel(window, sceneRect(item).bottom() > window->height());
        QTest::qWait(60);
    }
    return inView(window, item) && standsStill(window, item);
}
