#pragma once

#include "music/player_snapshot.h"
#include "platform/mpris_bus.h"

#include <QObject>

#include <memory>

// Turns one player's property changes and seeks into whole snapshots (a
// change signal carries only what changed), and its name coming and going
// into launches and terminations. Signals from anyone but the name's owner
// never get here (MprisBus drops them).
class PlayerFeed : public QObject
{
    Q_OBJECT
public:
    PlayerFeed(MprisBus &bus, QString busName, QObject *parent = nullptr);
    ~PlayerFeed() override;

    const QString &busName() const { return m_busName; }
    // Follows another name (empty: none); no launch or termination is
    // reported for the switch itself.
    void setBusName(const QString &busName);
    bool running() const { return !m_busName.isEmpty() && !m_bus.ownerOf(m_busName).isEmpty(); }

signals:
    void notified(const PlayerSnapshot &snapshot);
    void launched();
    void terminated();

private:
    void onChange(const QString &busName);
    void read();

    MprisBus &m_bus;
    QString m_busName;
    bool m_reading = false;
    bool m_again = false;
    // The last whole snapshot read, for a status a signal carries.
    std::optional<PlayerSnapshot> m_last;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
