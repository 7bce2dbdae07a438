/*
 * Places the mascot for the closed and the expanded island, taking its numbers from the resting
 * layout or from the view's own layout entry.
 */
#include "app/bot_position.h"

#include "model/island_geometry.h"

BotPosition botPosition(IslandMode mode, IslandView view, double islandW, double islandH, double uploadProgress,
                        bool hasNotch)
{
    Q_UNUSED(uploadProgress);
    Q_UNUSED(hasNotch);
    if (mode != IslandMode::expanded) {
        // The closed island keeps its mascot at the left wing.
        const IslandRestingLayout rest(islandW, islandH);
        const double d = rest.botDiameter();
        return {d / 2 + 8, rest.botCenterY(), d, rest.miniGridScale()};
    }
    const ViewLayout &layout = IslandConst::viewLayout(view);
    // Without a botY of its own the view centres it: an islandH of 200 gives 100.
    const double y = layout.botY ? *layout.botY : islandH / 2;
    return {layout.botX, y, layout.botDiameter, 1};
}
