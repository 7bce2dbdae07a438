#pragma once

#include <QString>

// How both players' titles and artists are shortened for the pills and
// cards: no " - live" or "(feat. …)" tails, no guests.
struct MusicText
{
    static QString shortTitle(const QString &s);
    static QString shortArtist(const QString &s);
};
