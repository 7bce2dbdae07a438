#pragma once

// The shared model and state types the mascot reads: states, emotes, eye
// shapes, the island's modes and pages, colours and outfits.
#include "model/eye_shape.h"
#include "model/island_enums.h"
#include "model/rgba_color.h"
#include "state/outfit.h"
