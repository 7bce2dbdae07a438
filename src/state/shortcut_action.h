#pragma once

#include "model/raw_enum.h"

// The global shortcut actions, in declaration order, which is also the
// allCases order and the number in each action's hot-key identifier.
enum class ShortcutAction {
    toggleIsland,
    openChat,
    goToAlert,
    jumpToTerminal,
    attachFrontWindow,
    nextPill,
    prevPill,
    muteToggle,
    desktopToggle,
    wardrobeToggle,
    openPanorama,
    openCentro,
};

PEBBLO_RAW_ENUM_TRAITS(ShortcutAction, true, "toggleIsland", "openChat", "goToAlert", "jumpToTerminal",
                       "attachFrontWindow", "nextPill", "prevPill", "muteToggle", "desktopToggle",
                       "wardrobeToggle", "openPanorama", "openCentro")
