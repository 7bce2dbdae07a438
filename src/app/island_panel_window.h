#pragma once

#include "app/island_panel.h"
#include "app/island_mover.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class IslandViewModel;
class QQmlEngine;
class QQuickItem;
class QQuickView;
class QWindow;
class WindowHints;
class WindowSystem;

// The island's panel as a Qt Quick window: frameless, transparent, above
// other windows, out of the taskbar, not taking focus until a click puts
// the focus in one of its text fields (the keyboard then goes back to the
// window that had it when the panel lets go), letting clicks through outside the island by
// the window's input region. The window is also cut to the island's shape
// (its bounding region follows the animated island), so the empty canvas
// never shows, composited or not.
//
// The panel's frame is a canvas of which the X window covers only the part
// the island draws and takes the pointer in: where no input shape reaches
// the compositor (XWayland), a larger window would take every click over
// the empty canvas. The content keeps the canvas's coordinates, shifted
// inside the smaller window, so the island stays on the same pixels. The
// window grows before an animation and shrinks once it has ended: two
// resizes an animation rather than one a frame.
class IslandPanelWindow final : public QObject, public IslandPanel
{
    Q_OBJECT
public:
    // What the panel shows: a QML file and what its engine needs before
    // loading it.
    struct Content
    {
        QUrl source;
        std::function<void(QQmlEngine &)> prepare;
        // Runs once, on a later turn of the event loop after the window's
        // first frame: the work its first picture does not need.
        std::function<void(QQmlEngine &)> afterFirstFrame;
    };

    IslandPanelWindow(const QRectF &frame, IslandViewModel &model, WindowHints &hints, Content content,
                      QObject *parent = nullptr);
    ~IslandPanelWindow() override;

    QQuickView *window() const { return m_view; }
    // Where the keyboard goes back to when the panel lets go of it; without
    // one it stays wherever the window manager puts it.
    void setWindowSystem(WindowSystem *windows) { m_windows = windows; }
    // Moves and sizes the window in place of Qt's own setGeometry, for a
    // window manager that must be asked some other way.
    std::function<void(QWindow *, const QRect &)> setWindowGeometry;

    // The part of the canvas the X window covers (canvas coordinates).
    QRect windowPart() const { return m_part; }

    QRectF frame() const override;
    void setFrame(const QRectF &frame) override;
    bool ignoresMouseEvents() const override { return m_ignores; }
    void setIgnoresMouseEvents(bool ignore, const QRectF &takeRect) override;
    bool isVisible() const override;
    void orderFront() override;
    void orderOut() override;
    void makeKeyAndActivate() override;
    void resignKey() override;
    void invalidateCursorRects() override;
    QScreen *screen() const override;
    bool isActive() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // The move grip of a content whose root has a `frame` with grip signals
    // (desktop coordinates): the window follows, the release is announced.
    void gripPressed(QPointF pointer);
    void gripMoved(QPointF pointer);
    void gripReleased(QPointF pointer);

private:
    void updateMask();
    void applyInputRegion();
    // Fits the window to what the island draws and takes; while the island
    // moves, only ever grows.
    void updateWindowPart();
    void placeWindow();
    QPointF toCanvas(QPointF global) const;
    quint32 nativeId() const;
    // The item that holds the focus of the window's focus scopes, whether
    // or not the window itself has the keyboard.
    QQuickItem *focusedItem() const;
    void takeKeyboardIfTyping(QQuickItem *focusBefore, QPointF at);

    IslandViewModel &m_model;
    WindowHints &m_hints;
    QQuickView *m_view = nullptr;
    bool m_ignores = true;
    bool m_cutToShape = false;
    QRectF m_takeRect;
    // The canvas (desktop coordinates) and the window's part of it.
    QRect m_canvas;
    QRect m_part;
    QPoint m_shownAt; // the window's place as the X server last configured it
    QPointer<QQuickItem> m_canvasItem;
    DragHandleView m_grip;
    WindowSystem *m_windows = nullptr;
    quint32 m_returnTo = 0;
    QPointer<QQuickItem> m_focusAtPress;
};
