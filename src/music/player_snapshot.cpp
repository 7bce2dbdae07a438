/*
 * Converts a player's MPRIS property map into a PlayerSnapshot, taking the play state and settings
 * from the top level and the track's details from the nested Metadata map. Optional fields stay
 * empty when a property is absent or has an unexpected type, so callers can tell "not told" from a
 * real value.
 */
#include "music/player_snapshot.h"

#include <QStringList>

namespace {

std::optional<QString> text(const QVariantMap &m, const char *key)
{
    const auto it = m.constFind(QLatin1String(key));
    if (it == m.constEnd())
        return std::nullopt;
    if (it->metaType().id() == QMetaType::QString)
        return it->toString();
    return std::nullopt;
}

std::optional<double> number(const QVariantMap &m, const char *key)
{
    const auto it = m.constFind(QLatin1String(key));
    if (it == m.constEnd())
        return std::nullopt;
    // Accepts whichever numeric type the player sent; a number sent as text counts as absent.
    switch (it->metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return it->toDouble();
    default:
        return std::nullopt;
    }
}

} // namespace

QString PlayerSnapshot::normalisedTrackId(const QString &raw)
{
    if (raw == QLatin1String("/org/mpris/MediaPlayer2/TrackList/NoTrack"))
        return QString();
    static const QString spotifyPath = QStringLiteral("/com/spotify/");
    if (raw.startsWith(spotifyPath)) {
        // "/com/spotify/track/abc" splits into "track" and "abc" and becomes "spotify:track:abc".
        // A path with more or fewer parts is returned as it came.
        const QStringList parts = raw.mid(spotifyPath.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.size() == 2)
            return QStringLiteral("spotify:%1:%2").arg(parts.at(0), parts.at(1));
    }
    return raw;
}

PlayerSnapshot PlayerSnapshot::fromProperties(const QVariantMap &p)
{
    PlayerSnapshot s;
    s.state = text(p, "PlaybackStatus");
    const QVariantMap meta = p.value(QStringLiteral("Metadata")).toMap();
    if (const auto id = meta.value(QStringLiteral("mpris:trackid")); id.isValid()) {
        s.rawTrackId = id.toString();
        s.trackId = normalisedTrackId(s.rawTrackId);
    }
    s.name = text(meta, "xesam:title");
    const QVariant artists = meta.value(QStringLiteral("xesam:artist"));
    // Takes a single string as well as the list of strings that MPRIS specifies.
    if (artists.metaType().id() == QMetaType::QString)
        s.artist = artists.toString();
    else if (artists.canConvert<QStringList>() && artists.isValid())
        s.artist = artists.toStringList().join(QLatin1String(", "));
    s.album = text(meta, "xesam:album");
    // MPRIS times are in microseconds: a length of 180000000 becomes 180000 ms, while the position
    // below is turned into seconds.
    if (const auto us = number(meta, "mpris:length"))
        s.durationMs = *us / 1000.0;
    if (const auto us = number(p, "Position"))
        s.position = *us / 1e6;
    s.shuffle = p.value(QStringLiteral("Shuffle")).toBool();
    // "Track" and "Playlist" both count as repeating.
    if (const auto loop = text(p, "LoopStatus"))
        s.repeating = *loop != QLatin1String("None");
    if (const auto v = number(p, "Volume"))
        s.volume = *v * 100.0;
    s.artUrl = text(meta, "mpris:artUrl").value_or(QString());
    return s;
}
