#include "chat/chip_flow_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(ChipFlowLayout, PlacementTable)
{
    struct Case
    {
        const char *name;
        QList<QSizeF> sizes;
        qreal width;
        QList<QPointF> origins;
        QSizeF size;
    };
    const QList<Case> cases = {
        {"none", {}, 100, {}, QSizeF(0, 0)},
        {"one row", {{30, 20}, {40, 24}}, 100, {{0, 0}, {36, 0}}, QSizeF(76, 24)},
        {"wraps", {{60, 20}, {50, 22}, {30, 18}}, 100, {{0, 0}, {0, 26}, {56, 26}}, QSizeF(86, 48)},
        {"exact fit stays", {{47, 10}, {47, 10}}, 100, {{0, 0}, {53, 0}}, QSizeF(100, 10)},
        {"too wide sits alone", {{20, 10}, {150, 12}, {20, 10}}, 100, {{0, 0}, {0, 16}, {0, 34}}, QSizeF(150, 44)},
        {"unspecified width", {{30, 10}, {30, 10}}, 10, {{0, 0}, {0, 16}}, QSizeF(30, 26)},
    };
    for (const Case &c : cases) {
        const auto p = ChipFlowLayout::place(c.sizes, c.width, 6);
        EXPECT_EQ(p.origins, c.origins) << c.name;
        EXPECT_EQ(p.size, c.size) << c.name;
    }
}

} // namespace
