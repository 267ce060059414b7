/*
 * Checks the two wheel layouts and the facts about pockets that other rules rest on: order round
 * the rim, colour, label and angle. Two numberings are in play and must not be mixed: a pocket's
 * number, where 37 stands for "00", and its index along the rim. WheelIndexOf goes from the first
 * to the second, and PocketAngle takes the second.
 */
#include "game/rules/Wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using game::PocketColour;

TEST(Wheel, EachIsAPermutationOfItsPocketsStartingAtZero) {
    const struct {
        const game::Wheel* wheel;
        int32_t pockets;
        std::vector<int32_t> zeros;
        std::vector<std::pair<int32_t, int32_t>> indexOf;  // pocket -> wheel index
        game::WheelKind kind;
    } cases[] = {
        {&game::Wheel::American(),
         38,
         {0, 37},
         {{0, 0}, {37, 19}, {2, 37}, {28, 1}},
         game::WheelKind::American},
        {&game::Wheel::European(),
         37,
         {0},
         {{0, 0}, {32, 1}, {26, 36}, {5, 19}},
         game::WheelKind::European},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wheel->Name());
        const game::Wheel& w = *c.wheel;
        // Compares addresses: Of has to hand back the same object as the named accessor, not an
        // equal copy.
        EXPECT_EQ(&game::Wheel::Of(c.kind), c.wheel);
        EXPECT_EQ(game::Wheel::KindNamed(w.Name()), c.kind);
        ASSERT_EQ(w.PocketCount(), c.pockets);
        // The set drops duplicates, so as many distinct values as pockets, with smallest 0 and
        // largest count - 1, leave no pocket out.
        std::set<int32_t> seen(w.Order().begin(), w.Order().end());
        ASSERT_EQ(seen.size(), size_t(c.pockets));
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), c.pockets - 1);
        EXPECT_EQ(w.Zeros(), c.zeros);
        for (auto [pocket, index] : c.indexOf)
            EXPECT_EQ(w.WheelIndexOf(pocket), index) << pocket;
        EXPECT_EQ(w.WheelIndexOf(c.pockets), -1);
        EXPECT_EQ(w.WheelIndexOf(-1), -1);
        EXPECT_FALSE(w.IsPocket(c.pockets));
        // Red and black alternate round the wheel between the zeros.
        for (size_t i = 1; i < w.Order().size(); ++i) {
            const int32_t a = w.Order()[i - 1], b = w.Order()[i];
            // A zero has no red or black to alternate with. The pair of last and first is not
            // visited, and needs no visit, as index 0 holds a zero on both wheels.
            if (w.IsZero(a) || w.IsZero(b)) continue;
            EXPECT_NE(game::IsBlackNum(a), game::IsBlackNum(b)) << a << " beside " << b;
        }
    }
    EXPECT_EQ(game::Wheel::KindNamed("american"), std::nullopt);
}

TEST(Wheel, RedAndBlackTablesSplitOneTo36) {
    std::set<int32_t> all(game::RouletteTurntableRedNums.begin(),
                          game::RouletteTurntableRedNums.end());
    all.insert(game::RouletteTurntableBlackNums.begin(), game::RouletteTurntableBlackNums.end());
    // Together the tables reach each number from 1 to 36, and neither holds 0 or 37.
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
    // Parity alone does not give the colour: 19 is red but 11 and 29 are black, and 36 is red
    // while 10 and 28 are black.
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

TEST(Wheel, PocketAnglesAreCentredAndEvenlySpaced) {
    EXPECT_DOUBLE_EQ(game::Wheel::European().PocketAngle(0), 0.5 * 360.0 / 37);
    EXPECT_DOUBLE_EQ(game::Wheel::European().PocketAngle(36), 360.0 - 0.5 * 360.0 / 37);
    EXPECT_DOUBLE_EQ(game::Wheel::American().PocketAngle(0), 0.5 * 360.0 / 38);
    // The angle is (index + 0.5) x 360 / count, the middle of the sector. Index 19, where "00"
    // sits, gives about 184.7 degrees.
    EXPECT_DOUBLE_EQ(game::Wheel::American().PocketAngle(19), 19.5 * 360.0 / 38);
    EXPECT_DOUBLE_EQ(game::Wheel::American().PocketAngle(37), 360.0 - 0.5 * 360.0 / 38);
    for (int i = 1; i < 38; ++i)
        EXPECT_NEAR(
            game::Wheel::American().PocketAngle(i) - game::Wheel::American().PocketAngle(i - 1),
            360.0 / 38, 1e-12);
}

}  // namespace
