// The island's pages at scale factor 1: nothing covered, cut or overlapping.

#define PAGES_LAYOUT IslandPagesLayout
#define PAGES_SCALE 1
#include "island_pages_layout.h"
