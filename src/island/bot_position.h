#pragma once

#include "model/island_enums.h"

// Where the island draws its own mascot: centre (x, y) in island
// coordinates and the drawn diameter; the fourth value is the resting
// layout's mini-grid scale.
struct BotPosition
{
    double x = 0;
    double y = 0;
    double diameter = 0;
    double gridScale = 1;
    double opacity = 1;
};

BotPosition botPosition(IslandMode mode, IslandView view, double islandW, double islandH, double uploadProgress,
                        bool hasNotch);

// Whether the island counts its mascot as away (dragged out or on the desktop).
class BotPlacement
{
public:
    BotPlacement() = delete;
    static bool isAway(bool isDraggingBot, bool nubboOnDesktop) { return isDraggingBot || nubboOnDesktop; }
};
