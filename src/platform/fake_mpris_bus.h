#pragma once

#include "platform/mpris_bus.h"

#include <QHash>

#include <deque>

// MprisBus for tests: players with property maps, every request recorded
// and answered when the test says so (or at once with autoReply).
class FakeMprisBus : public MprisBus
{
    Q_OBJECT
public:
    struct Sent
    {
        QString busName;
        Request request;
    };

    using MprisBus::MprisBus;

    void send(const QString &busName, const Request &request, Done done) override;
    QString ownerOf(const QString &busName) const override { return m_owners.value(busName); }
    QStringList players() const override { return m_order; }

    // A player owning the name (emits playerAppeared), or gone (playerVanished).
    void addPlayer(const QString &busName, const QVariantMap &properties = {});
    void removePlayer(const QString &busName);
    QVariantMap &properties(const QString &busName) { return m_properties[busName]; }

    // Answers the oldest unanswered request; false when none waits.
    bool answer(Outcome outcome = Outcome::success);
    // Answers every request at once while true (success unless outcomeForAll).
    bool autoReply = true;
    Outcome outcomeForAll = Outcome::success;

    std::vector<Sent> sent;
    std::size_t waiting() const { return m_waiting.size(); }
    // The members of the requests sent, "getAll" for property reads and
    // "getIdentity" for reads of the root interface.
    QStringList members() const;

private:
    void reply(const Sent &s, const Done &done, Outcome outcome);
    QHash<QString, QString> m_owners;
    QHash<QString, QVariantMap> m_properties;
    QStringList m_order;
    std::deque<std::pair<Sent, Done>> m_waiting;
    int m_nextOwner = 1;
};
