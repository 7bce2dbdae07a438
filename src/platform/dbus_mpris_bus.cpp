#include "platform/dbus_mpris_bus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

namespace {

const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString busService = QStringLiteral("org.freedesktop.DBus");

bool isPlayerName(const QString &name)
{
    return name.startsWith(QLatin1String(MprisBus::namePrefix)) && name.size() > int(qstrlen(MprisBus::namePrefix));
}

// D-Bus hands nested values over as QDBusArgument; the callers want plain
// variants (metadata maps, artist lists, object paths as text).
QVariant plain(const QVariant &v)
{
    if (v.canConvert<QDBusVariant>() && v.metaType() == QMetaType::fromType<QDBusVariant>())
        return plain(v.value<QDBusVariant>().variant());
    if (v.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return v.value<QDBusObjectPath>().path();
    if (v.metaType() != QMetaType::fromType<QDBusArgument>())
        return v;
    const QDBusArgument arg = v.value<QDBusArgument>();
    switch (arg.currentType()) {
    case QDBusArgument::MapType: {
        QVariantMap out;
        arg.beginMap();
        while (!arg.atEnd()) {
            arg.beginMapEntry();
            const QVariant key = arg.asVariant();
            const QVariant value = arg.asVariant();
            arg.endMapEntry();
            out.insert(plain(key).toString(), plain(value));
        }
        arg.endMap();
        return out;
    }
    case QDBusArgument::ArrayType: {
        QVariantList out;
        arg.beginArray();
        while (!arg.atEnd())
            out.append(plain(arg.asVariant()));
        arg.endArray();
        return out;
    }
    default:
        return v;
    }
}

QVariantMap plainMap(const QVariant &v)
{
    return plain(v).toMap();
}

MprisBus::Outcome outcomeOf(const QDBusError &error)
{
    return error.type() == QDBusError::AccessDenied ? MprisBus::Outcome::denied : MprisBus::Outcome::error;
}

} // namespace

DBusMprisBus::DBusMprisBus(QDBusConnection connection, int timeoutMs, QObject *parent)
    : MprisBus(parent), m_connection(std::move(connection)), m_timeoutMs(timeoutMs)
{
    if (!m_connection.isConnected())
        return;
    m_connection.connect(busService, QStringLiteral("/org/freedesktop/DBus"), busService,
                         QStringLiteral("NameOwnerChanged"), this,
                         SLOT(onNameOwnerChanged(QString, QString, QString)));
    // Any sender: the owner check below decides, so a signal from a
    // connection that owns no player name is dropped.
    m_connection.connect(QString(), objectPath, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                         SLOT(onPropertiesChanged(QDBusMessage)));
    m_connection.connect(QString(), objectPath, playerInterface, QStringLiteral("Seeked"), this,
                         SLOT(onSeeked(QDBusMessage)));
    // The bus daemon answers these at once; the players are not asked.
    QDBusMessage list = QDBusMessage::createMethodCall(busService, QStringLiteral("/org/freedesktop/DBus"), busService,
                                                       QStringLiteral("ListNames"));
    const QDBusMessage names = m_connection.call(list, QDBus::Block, m_timeoutMs);
    if (names.type() != QDBusMessage::ReplyMessage || names.arguments().isEmpty())
        return;
    for (const QString &name : names.arguments().constFirst().toStringList()) {
        if (!isPlayerName(name))
            continue;
        QDBusMessage ask = QDBusMessage::createMethodCall(busService, QStringLiteral("/org/freedesktop/DBus"),
                                                          busService, QStringLiteral("GetNameOwner"));
        ask << name;
        const QDBusMessage owner = m_connection.call(ask, QDBus::Block, m_timeoutMs);
        if (owner.type() == QDBusMessage::ReplyMessage && !owner.arguments().isEmpty())
            setOwner(name, owner.arguments().constFirst().toString());
    }
}

void DBusMprisBus::setOwner(const QString &name, const QString &owner)
{
    if (owner.isEmpty()) {
        m_owners.remove(name);
        m_order.removeAll(name);
        return;
    }
    m_owners.insert(name, owner);
    if (!m_order.contains(name))
        m_order.append(name);
}

void DBusMprisBus::onNameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner)
{
    if (!isPlayerName(name))
        return;
    // The unique name of the sender is checked by the bus daemon's own
    // match rule (sender org.freedesktop.DBus).
    const bool had = m_owners.contains(name);
    if (had && !oldOwner.isEmpty()) {
        setOwner(name, QString());
        emit playerVanished(name);
    }
    if (!newOwner.isEmpty()) {
        setOwner(name, newOwner);
        emit playerAppeared(name);
    }
}

QString DBusMprisBus::playerOwnedBy(const QString &sender) const
{
    for (const QString &name : m_order) {
        if (m_owners.value(name) == sender)
            return name;
    }
    return QString();
}

void DBusMprisBus::onPropertiesChanged(const QDBusMessage &message)
{
    const QString player = playerOwnedBy(message.service());
    const QList<QVariant> args = message.arguments();
    if (player.isEmpty() || args.size() < 2 || args.at(0).toString() != playerInterface)
        return;
    emit propertiesChanged(player, plainMap(args.at(1)));
}

void DBusMprisBus::onSeeked(const QDBusMessage &message)
{
    const QString player = playerOwnedBy(message.service());
    const QList<QVariant> args = message.arguments();
    if (player.isEmpty() || args.isEmpty())
        return;
    bool ok = false;
    const qint64 us = args.constFirst().toLongLong(&ok);
    if (ok)
        emit seeked(player, us);
}

QString DBusMprisBus::ownerOf(const QString &busName) const
{
    return m_owners.value(busName);
}

QStringList DBusMprisBus::players() const
{
    return m_order;
}

void DBusMprisBus::send(const QString &busName, const Request &request, Done done)
{
    m_queue.push_back(Pending{busName, request, std::move(done)});
    if (!m_busy)
        QTimer::singleShot(0, this, [this] { pump(); });
    m_busy = true;
}

void DBusMprisBus::pump()
{
    if (m_queue.empty()) {
        m_busy = false;
        return;
    }
    m_busy = true;
    Pending p = std::move(m_queue.front());
    m_queue.pop_front();
    if (!m_connection.isConnected()) {
        p.done(Reply{Outcome::error, {}});
        QTimer::singleShot(0, this, [this] { pump(); });
        return;
    }
    QDBusMessage msg;
    switch (p.request.kind) {
    case Request::Kind::getAll:
        msg = QDBusMessage::createMethodCall(p.busName, objectPath, propertiesInterface, QStringLiteral("GetAll"));
        msg << (p.request.rootInterface ? rootInterface : playerInterface);
        break;
    case Request::Kind::set:
        msg = QDBusMessage::createMethodCall(p.busName, objectPath, propertiesInterface, QStringLiteral("Set"));
        msg << playerInterface << p.request.member
            << QVariant::fromValue(QDBusVariant(p.request.args.value(0)));
        break;
    case Request::Kind::setPosition:
        msg = QDBusMessage::createMethodCall(p.busName, objectPath, playerInterface, QStringLiteral("SetPosition"));
        msg << QVariant::fromValue(QDBusObjectPath(p.request.member)) << qlonglong(p.request.args.value(0).toLongLong());
        break;
    case Request::Kind::call:
        msg = QDBusMessage::createMethodCall(p.busName, objectPath,
                                             p.request.rootInterface ? rootInterface : playerInterface,
                                             p.request.member);
        msg.setArguments(p.request.args);
        break;
    }
    // A player that never answers holds the line only until the time-out.
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(msg, m_timeoutMs), this);
    const bool getAll = p.request.kind == Request::Kind::getAll;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, getAll, done = std::move(p.done)](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                Reply reply;
                const QDBusMessage answer = w->reply();
                if (w->isError()) {
                    reply.outcome = outcomeOf(w->error());
                } else {
                    reply.outcome = Outcome::success;
                    if (getAll && !answer.arguments().isEmpty())
                        reply.properties = plainMap(answer.arguments().constFirst());
                }
                done(reply);
                pump();
            });
}
