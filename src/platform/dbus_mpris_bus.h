/*
 * Declares the D-Bus form of MprisBus: requests enter through send() with a callback, and three
 * private slots take owner changes, property changes and seeks from the bus. A request can be held
 * as a Pending, which keeps its bus name, content and callback together. Player names are kept
 * twice, in a hash with their unique owners and in a list.
 */
#pragma once

#include "platform/mpris_bus.h"

#include <QDBusConnection>
#include <QHash>

#include <deque>

class QDBusMessage;

// MprisBus on a real D-Bus connection (the session bus in the program).
class DBusMprisBus : public MprisBus
{
    Q_OBJECT
public:
    explicit DBusMprisBus(QDBusConnection connection = QDBusConnection::sessionBus(),
                          int timeoutMs = defaultTimeoutMs, QObject *parent = nullptr);

    void send(const QString &busName, const Request &request, Done done) override;
    QString ownerOf(const QString &busName) const override;
    QStringList players() const override;
    bool connected() const { return m_connection.isConnected(); }

private slots:
    void onNameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);
    void onPropertiesChanged(const QDBusMessage &message);
    void onSeeked(const QDBusMessage &message);

private:
    struct Pending
    {
        QString busName;
        Request request;
        Done done;
    };
    void pump();
    void setOwner(const QString &name, const QString &owner);
    QString playerOwnedBy(const QString &sender) const;

    QDBusConnection m_connection;
    int m_timeoutMs;
    QHash<QString, QString> m_owners; // player name -> unique owner
    // QHash keeps no order of its own, so a steady order of names needs this list.
    QStringList m_order;
    std::deque<Pending> m_queue;
    bool m_busy = false;
};
