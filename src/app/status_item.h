#pragma once

#include <QObject>

class AppDelegate;
class QAction;
class QIcon;
class QMenu;
class QSystemTrayIcon;

// Pebblo's tray icon: the theme's "pebblo" icon, else a drawn stand-in.
QIcon pebbloTrayIcon();

// The menu-bar item on Linux: a tray icon (StatusNotifierItem or the
// XEmbed tray, whichever the desktop offers) with the delegate's menu.
class StatusItem final : public QObject
{
    Q_OBJECT
public:
    explicit StatusItem(AppDelegate &delegate, QObject *parent = nullptr);
    ~StatusItem() override;

    QMenu *menu() const { return m_menu; }
    QAction *demoMenuItem() const { return m_demoItem; }

private:
    AppDelegate &m_delegate;
    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_demoItem = nullptr;
};
