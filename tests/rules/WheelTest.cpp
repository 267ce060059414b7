/*
 * Checks the wheel's number order, colours, labels and pocket angles, on which judging and drawing
 * a spin can both rest.
 */
#include "game/rules/Wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using game::PocketColour;

TEST(Wheel, IsAPermutationOfThe38PocketsWithZerosOpposite) {
    std::set<int32_t> seen(game::RouletteTurntableNums.begin(), game::RouletteTurntableNums.end());
    // Thirty-eight distinct values whose smallest is 0 and largest is 37 leave no gap, so these
    // three checks prove the permutation.
    ASSERT_EQ(seen.size(), 38u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 37);
    EXPECT_EQ(game::WheelIndexOf(0), 0);
    // Index 19 is half of 38, which puts the double zero straight across from 0.
    EXPECT_EQ(game::WheelIndexOf(37), 19);
    EXPECT_EQ(game::WheelIndexOf(2), 37);
    EXPECT_EQ(game::WheelIndexOf(38), -1);
    EXPECT_EQ(game::WheelIndexOf(-1), -1);
}

TEST(Wheel, RedAndBlackTablesSplitOneTo36) {
    std::set<int32_t> all(game::RouletteTurntableRedNums.begin(),
                          game::RouletteTurntableRedNums.end());
    all.insert(game::RouletteTurntableBlackNums.begin(), game::RouletteTurntableBlackNums.end());
    // A number found in neither table leaves the set short of 36; a zero among them would move its
    // lower end.
    ASSERT_EQ(all.size(), 36u);
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 36);
}

TEST(Wheel, ColoursAndTexts) {
    struct Case {
        int32_t num;
        PocketColour colour;
        const char* text;
    };
    const Case cases[] = {
        {0, PocketColour::Green, "0"},   {37, PocketColour::Green, "00"},
        {1, PocketColour::Red, "1"},     {2, PocketColour::Black, "2"},
        {10, PocketColour::Black, "10"}, {11, PocketColour::Black, "11"},
        {19, PocketColour::Red, "19"},   {28, PocketColour::Black, "28"},
        {29, PocketColour::Black, "29"}, {36, PocketColour::Red, "36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(game::ColourOf(c.num), c.colour);
        EXPECT_EQ(game::NumText(c.num), c.text);
    }
}

// Index i sits at (i + 0.5) x 360 / 38 degrees, the middle of its pocket: about 4.74 for index 0
// and 184.74 for index 19. Differences get a small tolerance because subtracting rounded angles
// adds error.
TEST(Wheel, PocketAnglesAreCentredAndEvenlySpaced) {
    EXPECT_DOUBLE_EQ(game::PocketAngle(0), 0.5 * 360.0 / 38);
    EXPECT_DOUBLE_EQ(game::PocketAngle(19), 19.5 * 360.0 / 38);
    EXPECT_DOUBLE_EQ(game::PocketAngle(37), 360.0 - 0.5 * 360.0 / 38);
    for (int i = 1; i < 38; ++i)
        EXPECT_NEAR(game::PocketAngle(i) - game::PocketAngle(i - 1), 360.0 / 38, 1e-12);
}

}  // namespace
