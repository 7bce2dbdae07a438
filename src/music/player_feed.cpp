#include "music/player_feed.h"

PlayerFeed::PlayerFeed(MprisBus &bus, QString busName, QObject *parent)
    : QObject(parent), m_bus(bus), m_busName(std::move(busName))
{
    connect(&m_bus, &MprisBus::propertiesChanged, this, [this](const QString &name, const QVariantMap &changed) {
        // A pause and a play in quick succession are both told: the status
        // the signal carries goes out at once, in the signals' order, while
        // one read of the rest is coalesced for a burst.
        const QVariant status = changed.value(QStringLiteral("PlaybackStatus"));
        if (name == m_busName && m_last && status.typeId() == QMetaType::QString) {
            m_last->state = status.toString();
            emit notified(*m_last);
        }
        onChange(name);
    });
    connect(&m_bus, &MprisBus::seeked, this, [this](const QString &name, qint64) { onChange(name); });
    connect(&m_bus, &MprisBus::playerAppeared, this, [this](const QString &name) {
        if (name == m_busName)
            emit launched();
    });
    connect(&m_bus, &MprisBus::playerVanished, this, [this](const QString &name) {
        if (name == m_busName)
            emit terminated();
    });
}

PlayerFeed::~PlayerFeed()
{
    *m_alive = false;
}

void PlayerFeed::setBusName(const QString &busName)
{
    m_busName = busName;
    m_again = false;
    m_last.reset();
}

void PlayerFeed::onChange(const QString &busName)
{
    if (busName != m_busName)
        return;
    // A burst of changes costs one read, plus one after it for what came
    // in while it ran.
    if (m_reading) {
        m_again = true;
        return;
    }
    read();
}

void PlayerFeed::read()
{
    m_reading = true;
    m_again = false;
    const QString name = m_busName;
    std::weak_ptr<bool> alive = m_alive;
    m_bus.send(name, MprisBus::Request{}, [this, alive, name](const MprisBus::Reply &reply) {
        if (!alive.lock())
            return;
        m_reading = false;
        if (name != m_busName)
            return;
        if (reply.outcome == MprisBus::Outcome::success) {
            m_last = PlayerSnapshot::fromProperties(reply.properties);
            emit notified(*m_last);
        }
        if (m_again)
            read();
    });
}
