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
class WindowHints;
class WindowSystem;

// The island's panel as a Qt Quick window: frameless, transparent, above
// other windows, out of the taskbar, not taking focus until a click puts
// the focus in one of its text fields (the keyboard then goes back to the
// window that had it when the panel lets go), letting clicks through outside the island by
// the window's input region. The window is also cut to the island's shape
// (its bounding region follows the animated island), so the empty canvas
// never shows, composited or not.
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
    DragHandleView m_grip;
    WindowSystem *m_windows = nullptr;
    quint32 m_returnTo = 0;
    QPointer<QQuickItem> m_focusAtPress;
};
