#pragma once

#include "workspace/dock_edge.h"
#include "workspace/fenwa_delegate.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>

#include <functional>

class QQuickWindow;
class QScreen;
class SettingsStore;

// The standalone workspace's window: a frameless panel against one screen
// edge that holds the page, follows the pointer while the page drags it,
// and keeps its edge, position and screen in the settings.
class WorkspaceDock final : public QObject, public FenwaPanel
{
    Q_OBJECT
public:
    WorkspaceDock(FenwaDelegate &fenwa, SettingsStore &settings, QObject *parent = nullptr);
    ~WorkspaceDock() override;

    // A stable name for a screen: its serial number, else its output name.
    static QString screenID(const QScreen *screen);
    // The connected screen saved under "screen", else the primary one.
    static QScreen *savedScreen(const SettingsStore &settings);

    QQuickWindow *window() const { return m_window; }
    void setupWindow();
    void positionWindow();
    void screensChanged();
    void startDrag();
    void savePosition();
    void hidePanel();
    void showPanel();
    bool dragging() const { return m_drag.isActive(); }

    // FenwaPanel
    QScreen *screen() const override;
    void orderFrontAndActivate() override;

private:
    void dragTick();

    FenwaDelegate &m_fenwa;
    SettingsStore &m_settings;
    QQuickWindow *m_window = nullptr;
    QTimer m_drag;
};
