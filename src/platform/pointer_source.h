#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

// Where the pointer is, from whichever part of the desktop can tell.
class PointerSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // In the desktop's pixels; nothing when this source cannot tell now.
    virtual std::optional<QPoint> pointer() = 0;
    // True while the pointer is somewhere this program cannot follow it (over
    // another program's native Wayland window): the last place is stale.
    virtual bool pointerAway() const { return false; }

signals:
    // The pointer moved (or went away) since it was last read.
    void moved();
};
