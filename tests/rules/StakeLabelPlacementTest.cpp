// Where a stack's amount label goes: above the stack when that is free, else the nearest
// free place round it, never over a taken box or outside the bounds, and nowhere when the
// whole neighbourhood is taken.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/rules/StakeLabelPlacement.h"

namespace game {
namespace {

const LabelBox kStack{100, 100, 44, 44};
const LabelBox kBounds{100, 100, 1000, 1000};
constexpr float kW = 50, kH = 24;

TEST(StakeLabelPlacement, AboveTheStackWhenFreeElseTheNearestFreePlace) {
    const LabelBox above{100, 100 + 22 + 12, kW, kH};
    struct Case {
        const char* what;
        std::vector<LabelBox> taken;
        LabelBox bounds;
    } cases[] = {
        {"nothing taken", {}, kBounds},
        {"a neighbour's label above", {above}, kBounds},
        {"a row of labels above",
         {{40, 134, 60, 24}, {100, 134, 60, 24}, {160, 134, 60, 24}},
         kBounds},
        {"the screen's top edge just above the stack", {}, {100, 60, 1000, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto place = PlaceStakeLabel(kStack, kW, kH, c.taken, c.bounds);
        ASSERT_TRUE(place);
        EXPECT_TRUE(place->Inside(c.bounds));
        for (const LabelBox& t : c.taken)
            EXPECT_FALSE(place->Overlaps(t));
        // Near its stack: within two label widths and three heights of the place above it.
        EXPECT_LE(std::abs(place->x - above.x), 2 * kW);
        EXPECT_LE(std::abs(place->y - above.y), 3 * kH + kStack.h);
        if (c.taken.empty() && c.bounds.h > 500) {
            EXPECT_EQ(place->x, above.x);
            EXPECT_EQ(place->y, above.y);
        }
    }
}

TEST(StakeLabelPlacement, NowhereWhenTheNeighbourhoodIsTaken) {
    const std::vector<LabelBox> all = {{100, 100, 2000, 2000}};
    EXPECT_FALSE(PlaceStakeLabel(kStack, kW, kH, all, kBounds));
    // Touching edges are not an overlap.
    EXPECT_FALSE((LabelBox{0, 0, 10, 10}.Overlaps(LabelBox{10, 0, 10, 10})));
    EXPECT_TRUE((LabelBox{0, 0, 10, 10}.Overlaps(LabelBox{9, 0, 10, 10})));
}

}  // namespace
}  // namespace game
