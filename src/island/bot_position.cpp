/*
 * Gives the mascot's centre, diameter, grid scale and opacity, from the island's size when hidden
 * or compact and from the view's layout when expanded.
 */
#include "island/bot_position.h"

#include "model/island_geometry.h"

#include <algorithm>

// One rule for where the mascot is drawn and where the pointer finds it.
BotPosition botPosition(IslandMode mode, IslandView view, double islandW, double islandH, double uploadProgress,
                        bool hasNotch)
{
    const double W = islandW;
    const double H = islandH;
    // A height of 20 gives a diameter of 14; from 26 up it stays 20.
    const double restingD = std::min(20.0, std::max(0.0, H - 6));
    const double gridScale = IslandRestingLayout(islandW, islandH).miniGridScale();
    switch (mode) {
    case IslandMode::hidden:
        if (hasNotch)
            return {46, 16, 6, gridScale, 0};
        return {W / 2, H / 2, restingD, gridScale, 1};
    case IslandMode::compact:
        return {40, H / 2, restingD, gridScale, 1};
    case IslandMode::expanded:
        break;
    }
    const IslandView key = view == IslandView::tasks ? IslandView::overview : view;
    const ViewLayout &layout = IslandConst::viewLayout(key);
    // Slides from x 36 at progress 0 through 299 at 0.5 to 562 at 1.
    if (view == IslandView::uploading)
        return {36 + 526 * uploadProgress, layout.botY.value_or(103), layout.botDiameter, 1, 1};
    // Without a fixed y this comes to H / 2 + 21, so 171 for a height of 300.
    const double y = layout.botY ? *layout.botY : 42 + (H - 42 - 84) / 2 + 42;
    return {layout.botX, y, layout.botDiameter, 1, 1};
}
