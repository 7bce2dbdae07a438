#pragma once

#include "platform/sway_ipc.h"

#include <QHash>
#include <QJsonObject>
#include <QRect>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

class QWindow;

// Keeps our own panels (the island, the quick task button: frameless windows
// above the others) where sway would otherwise not leave them. sway tiles
// every X window it maps, and it centres a floating one whenever the window
// asks for a size or a place; so each panel is made floating, borderless and
// sticky, and put back where the program asked for it (the position in its
// WM_NORMAL_HINTS, which Qt writes with every geometry it sets) after each
// map, resize, move and change of outputs. One that asks for no position
// goes to the top centre of its output. sway gives a window it maps the
// keyboard: a panel that has just appeared hands it back to the window that
// had it.
class SwayWindowPlacement final : public QObject
{
    Q_OBJECT
public:
    // The socket is $SWAYSOCK unless given.
    explicit SwayWindowPlacement(const QString &socketPath = QString(), QObject *parent = nullptr);

    // Keeps this window placed from now on (our panels are found by
    // themselves once sway maps them).
    void adopt(QWindow *window);
    // Whether a window of ours is one of the panels kept placed.
    static bool isPanel(const QWindow *window);

    // What sway is asked for an X window of the tree to stand at `wanted`
    // (desktop coordinates; the top centre of its output without one);
    // empty when nothing is to change or sway does not hold it (yet).
    static QString commandFor(const QJsonObject &tree, quint32 xWindow, std::optional<QPoint> wanted);

    // The position an X window of ours asked for, from its WM_NORMAL_HINTS.
    static std::optional<QPoint> requestedPosition(quint32 xWindow);

    // Moves and sizes a kept window that sway shows through sway itself: a
    // size asked by the X client has sway centre the window first, so it
    // would be seen in the middle of the screen until put back. A window
    // not shown yet is set through Qt.
    void setGeometry(QWindow *window, const QRect &rect);
    // The one command for that (sway's pixels).
    static QString geometryCommand(qint64 container, const QRect &rect);

public slots:
    void placeAll();

private:
    void place(QWindow *window);
    void onEvent(quint32 type, const QJsonDocument &payload);

    SwayIpc m_ipc;
    SwayIpcEvents m_events;
    QList<QPointer<QWindow>> m_windows;
    // Where setGeometry last put a window (sway's pixels): its size hints
    // still hold the place Qt last set.
    QHash<const QWindow *, QRect> m_wanted;
    // sway's containers: the last window of another program with the
    // keyboard, and our panels mapped but not yet focused.
    qint64 m_lastOtherFocus = 0;
    QList<qint64> m_justMapped;
};
