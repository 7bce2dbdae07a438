#pragma once

#include <QString>

class AppState;

// The name a player's pill shows: the title, or the pill's catalogue name
// (fallback when the catalogue has none) when there is no title.
struct MusicPillTask
{
    static void setName(AppState &state, const QString &pillId, const QString &title, const QString &fallback);
};
