/*
 * Looks for signs of a session bus before asking QtDBus for one: a non-empty address variable, or
 * an existing bus entry in the runtime directory.
 */
#include "platform/session_bus.h"

#include <QFileInfo>

bool sessionBusMayExist()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

QDBusConnection sessionBusIfAny()
{
    // A QDBusConnection made from a name that was never connected reports isConnected() as false.
    return sessionBusMayExist() ? QDBusConnection::sessionBus()
                                : QDBusConnection(QStringLiteral("pebblo-no-session-bus"));
}

QDBusConnection connectToSessionBus(const QString &name)
{
    return sessionBusMayExist() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                : QDBusConnection(QStringLiteral("pebblo-no-session-bus"));
}
