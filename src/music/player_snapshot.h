#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// What one read of a player's properties says, in the terms the controllers
// work in: the play state as "Playing"/"Paused"/"Stopped", the item's id,
// texts, duration in milliseconds, position in seconds, and the settings.
struct PlayerSnapshot
{
    std::optional<QString> state;
    std::optional<QString> trackId;   // Spotify's paths as "spotify:track:…"
    QString rawTrackId;               // as the player sent it, for SetPosition
    std::optional<QString> name;
    std::optional<QString> artist;    // several artists joined with ", "
    std::optional<QString> album;
    std::optional<double> durationMs;
    std::optional<double> position;   // seconds
    bool shuffle = false;
    bool repeating = false;
    std::optional<double> volume;     // 0..100
    QString artUrl;

    static PlayerSnapshot fromProperties(const QVariantMap &properties);
    // "/com/spotify/track/ID" and the like become "spotify:track:ID"; the
    // player's "no track" path becomes empty; anything else stays.
    static QString normalisedTrackId(const QString &raw);
};
