/*
 * Plays the bus and its players in memory. send() records a request, then either schedules its
 * answer on the event loop or queues it until answer() is called. Both ways end in reply(), which
 * reads or changes the stored properties and runs the callback.
 */
#include "platform/fake_mpris_bus.h"

#include <QTimer>

void FakeMprisBus::send(const QString &busName, const Request &request, Done done)
{
    Sent s{busName, request};
    sent.push_back(s);
    if (autoReply) {
        // Copied now, so a later change of outcomeForAll does not alter answers already scheduled.
        const Outcome outcome = outcomeForAll;
        // The zero timer runs the callback after send() has returned, and having this object as
        // context drops the answer if the bus is destroyed first.
        QTimer::singleShot(0, this, [this, s, done = std::move(done), outcome] { reply(s, done, outcome); });
        return;
    }
    m_waiting.emplace_back(std::move(s), std::move(done));
}

bool FakeMprisBus::answer(Outcome outcome)
{
    if (m_waiting.empty())
        return false;
    // Taken off the queue before replying, because the callback may call send() and add to
    // m_waiting.
    auto [s, done] = std::move(m_waiting.front());
    m_waiting.pop_front();
    reply(s, done, outcome);
    return true;
}

void FakeMprisBus::reply(const Sent &s, const Done &done, Outcome outcome)
{
    Reply r;
    // Ownership is checked at answer time, so a player removed while its request waited yields an
    // error whatever outcome was asked for.
    r.outcome = m_owners.contains(s.busName) ? outcome : Outcome::error;
    if (r.outcome == Outcome::success) {
        if (s.request.kind == Request::Kind::getAll)
            r.properties = m_properties.value(s.busName);
        else if (s.request.kind == Request::Kind::set)
            m_properties[s.busName].insert(s.request.member, s.request.args.value(0));
    }
    done(r);
}

void FakeMprisBus::addPlayer(const QString &busName, const QVariantMap &properties)
{
    // Adding a name again gives it a new owner (":1.1", then ":1.2") but keeps its place in
    // m_order.
    m_owners.insert(busName, QStringLiteral(":1.%1").arg(m_nextOwner++));
    m_properties.insert(busName, properties);
    if (!m_order.contains(busName))
        m_order.append(busName);
    emit playerAppeared(busName);
}

void FakeMprisBus::removePlayer(const QString &busName)
{
    if (!m_owners.remove(busName))
        return;
    m_order.removeAll(busName);
    emit playerVanished(busName);
}

QStringList FakeMprisBus::members() const
{
    QStringList out;
    for (const Sent &s : sent)
        out.append(s.request.kind != Request::Kind::getAll ? s.request.member
                   : s.request.rootInterface                ? QStringLiteral("getIdentity")
                                                            : QStringLiteral("getAll"));
    return out;
}
