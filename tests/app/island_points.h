#pragma once

#include "island/bot_position.h"
#include "island/island_size.h"

#include <QPoint>

// The open island's mascot on the screen, the way the island places it,
// for an island panel whose left edge is at panelX.
inline QPoint openBotPoint(int panelX)
{
    const IslandMode mode = IslandMode::expanded;
    const IslandView view = IslandView::overview;
    const QSizeF size = islandSize(mode, view, 0, 80, 24);
    const double scale = IslandConst::presentationScale(mode, view);
    const BotPosition bot = botPosition(mode, view, size.width(), size.height(), 0, false);
    return QPoint(int(panelX + (720 - size.width() * scale) / 2 + bot.x * scale), int(bot.y * scale));
}
