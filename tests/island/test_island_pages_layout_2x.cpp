// The island's pages at scale factor 2 (a HiDPI screen): nothing covered,
// cut or overlapping.

#include <cstdlib>

namespace {
// Before the test program makes its application, which reads the factor.
[[maybe_unused]] const bool scaled = [] { return setenv("QT_SCALE_FACTOR", "2", 1) == 0; }();
} // namespace

#define PAGES_LAYOUT IslandPagesLayout2x
#define PAGES_SCALE 2
#include "island_pages_layout.h"
