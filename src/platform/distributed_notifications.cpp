/*
 * Carries named notifications between processes as one D-Bus signal. post() broadcasts a name;
 * posted() receives it, asks the bus daemon for the sender's user id and hands that id to the
 * observers registered under the name.
 */
#include "platform/distributed_notifications.h"
#include "platform/session_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

// post() and the receiving match share these three values, so changing one cuts off programs still
// using the old value.
const QString DBusDistributedNotificationCenter::path = QStringLiteral("/pebblo/notifications");
const QString DBusDistributedNotificationCenter::interface = QStringLiteral("pebblo.DistributedNotification");
const QString DBusDistributedNotificationCenter::member = QStringLiteral("Posted");

DBusDistributedNotificationCenter::DBusDistributedNotificationCenter(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = sessionBusIfAny();
    // The empty service name accepts the signal from any sender. Qt fills the slot's last
    // parameter with the message itself, so the signal carries just the name.
    if (bus.isConnected())
        m_connected = bus.connect(QString(), path, interface, member, this, SLOT(posted(QString,QDBusMessage)));
}

void DBusDistributedNotificationCenter::addObserver(const QString &name, Handler handler)
{
    // Names may repeat: posted() calls each match in the order added.
    m_observers.push_back({name, std::move(handler)});
}

void DBusDistributedNotificationCenter::post(const QString &name)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, member);
    signal << name;
    sessionBusIfAny().send(signal);
}

void DBusDistributedNotificationCenter::posted(const QString &name, const QDBusMessage &message)
{
    // A session bus lets only its own user connect; the daemon names the
    // sender's user while it is still connected (a dbus-send is gone at once).
    uid_t poster = ::getuid();
    if (QDBusConnectionInterface *daemon = QDBusConnection::sessionBus().interface()) {
        const auto uid = daemon->serviceUid(message.service());
        if (uid.isValid())
            poster = uid.value();
    }
    for (const Observer &o : m_observers)
        if (o.name == name)
            o.handler(poster);
}
