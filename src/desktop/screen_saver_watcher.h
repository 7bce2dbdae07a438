#pragma once

#include <QDBusConnection>
#include <QObject>

// The session's screen saver: tells when the screen locks and unlocks. The
// signal is taken only from the owner of the service name, so no other
// program on the bus can pause the desktop mascot.
class ScreenSaverWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *freedesktopService = "org.freedesktop.ScreenSaver";
    static constexpr const char *gnomeService = "org.gnome.ScreenSaver";

    explicit ScreenSaverWatcher(QDBusConnection bus, QObject *parent = nullptr);
    bool connected() const { return m_connected; }

signals:
    void lockChanged(bool locked);

private slots:
    void activeChanged(bool active);

private:
    bool m_connected = false;
};
