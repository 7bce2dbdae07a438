/*
 * Turns D-Bus signals into Qt signals: the constructor subscribes to two screen saver services on
 * the bus it is given, and watchSystemSleep() adds logind's sleep signal on a second bus. Both
 * screen savers feed the same slot, so lockChanged() does not tell which one spoke, and a repeated
 * value is passed on as it comes.
 */
#include "desktop/screen_saver_watcher.h"

ScreenSaverWatcher::ScreenSaverWatcher(QDBusConnection bus, QObject *parent)
    : QObject(parent)
{
    if (!bus.isConnected())
        return;
    // With a service name QtDBus matches the sender against the name's
    // current owner.
    const bool fd = bus.connect(QString::fromLatin1(freedesktopService), QStringLiteral("/org/freedesktop/ScreenSaver"),
                                QString::fromLatin1(freedesktopService), QStringLiteral("ActiveChanged"), this,
                                SLOT(activeChanged(bool)));
    const bool gnome = bus.connect(QString::fromLatin1(gnomeService), QStringLiteral("/org/gnome/ScreenSaver"),
                                   QString::fromLatin1(gnomeService), QStringLiteral("ActiveChanged"), this,
                                   SLOT(activeChanged(bool)));
    // Either subscription is enough; with a disconnected bus this line is not reached and
    // connected() stays false.
    m_connected = fd || gnome;
}

bool ScreenSaverWatcher::watchSystemSleep(QDBusConnection systemBus)
{
    if (!systemBus.isConnected())
        return false;
    return systemBus.connect(QString::fromLatin1(loginService), QStringLiteral("/org/freedesktop/login1"),
                             QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                             this, SLOT(prepareForSleep(bool)));
}

void ScreenSaverWatcher::activeChanged(bool active)
{
    emit lockChanged(active);
}

void ScreenSaverWatcher::prepareForSleep(bool goingToSleep)
{
    emit sleepChanged(goingToSleep);
}
