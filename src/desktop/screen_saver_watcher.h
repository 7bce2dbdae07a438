#pragma once

#include <QDBusConnection>
#include <QObject>

// The session's screen saver: tells when the screen locks and unlocks (or
// blanks); and, on the system bus, logind: when the machine goes to sleep
// and wakes, screens included. Signals are taken only from the owner of
// each service name, so no other program on the bus can pause the desktop
// mascot.
class ScreenSaverWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *freedesktopService = "org.freedesktop.ScreenSaver";
    static constexpr const char *gnomeService = "org.gnome.ScreenSaver";
    static constexpr const char *loginService = "org.freedesktop.login1";

    explicit ScreenSaverWatcher(QDBusConnection bus, QObject *parent = nullptr);
    bool connected() const { return m_connected; }
    // Listens to logind's PrepareForSleep on the given (system) bus; false
    // when that bus is not there.
    bool watchSystemSleep(QDBusConnection systemBus);

signals:
    void lockChanged(bool locked);
    void sleepChanged(bool asleep);

private slots:
    void activeChanged(bool active);
    void prepareForSleep(bool goingToSleep);

private:
    bool m_connected = false;
};
