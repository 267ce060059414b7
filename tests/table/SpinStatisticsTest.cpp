// The history strip's filling and colours, and the hot and cold ranking of the history dialog.
#include <gtest/gtest.h>

#include "game/rules/Wheel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/table/SpinStatistics.h"

namespace {

// slots is the length to fill up to, not the number of draws: "Shorter" keeps its two entries and
// draws three for five slots.
struct FillCase {
    const char* name;
    std::vector<int32_t> history;
    size_t slots;
    std::vector<int32_t> expected;  // draws are 30, 31, 32, ...
};

class FillHistoryTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillHistoryTest, PadsAtTheEndWithDrawnNumbers) {
    const FillCase& c = GetParam();
    std::vector<int32_t> history = c.history;
    // A counter stands in for the random draw, so the expected list also shows how many draws were
    // made and in which order.
    int32_t next = 30;
    game::FillHistory(history, c.slots, [&] { return next++; });
    EXPECT_EQ(history, c.expected);
}

// "Full" and "LongerIsKept" must draw nothing, and a history longer than the strip is not cut.
INSTANTIATE_TEST_SUITE_P(Strip, FillHistoryTest,
                         ::testing::Values(FillCase{"NewRoom", {}, 4, {30, 31, 32, 33}},
                                           FillCase{"Shorter", {7, 0}, 5, {7, 0, 30, 31, 32}},
                                           FillCase{"Full", {1, 2, 3}, 3, {1, 2, 3}},
                                           FillCase{"LongerIsKept", {1, 2, 3, 4}, 2, {1, 2, 3, 4}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The two zeros share the green text but not the offset: -11 for 0 and 0 for 37. Red pockets stand
// at -22, black ones at 12 in yellow.
TEST(StripStyle, ThreeColumnsByColour) {
    struct Case {
        int32_t x;
        engine::Color color;
        float offset;
    } cases[] = {{0, {0, 255, 0, 255}, -11},   {37, {0, 255, 0, 255}, 0},
                 {10, {255, 255, 0, 255}, 12}, {9, {255, 0, 0, 255}, -22},
                 {36, {255, 0, 0, 255}, -22},  {35, {255, 255, 0, 255}, 12}};
    for (const Case& c : cases) {
        const game::StripStyle s = game::StripStyleOf(c.x);
        EXPECT_EQ(s.OffsetX, c.offset) << c.x;
        EXPECT_EQ(s.TextColor.r, c.color.r) << c.x;
        EXPECT_EQ(s.TextColor.g, c.color.g) << c.x;
        EXPECT_EQ(s.TextColor.b, c.color.b) << c.x;
    }
    // Tile colours differ from the strip's text colours: black 2 has no red in its tile, while
    // black 10 and 35 are written with red at 255.
    EXPECT_EQ(game::TileColorOf(37).g, 171);
    EXPECT_EQ(game::TileColorOf(0).r, 41);
    EXPECT_EQ(game::TileColorOf(2).r, 0);
    EXPECT_EQ(game::TileColorOf(1).r, 255);
}

struct RankCase {
    const char* name;
    std::vector<int32_t> spins;
    std::array<int32_t, 5> hot, cold;
};

class RankTest : public ::testing::TestWithParam<RankCase> {};

// The expected lists fit a single order, by count and then by number, with Cold read from its low
// end and Hot from its high end. That is why a tie puts the lower number first in Cold and the
// higher first in Hot.
TEST_P(RankTest, TiesKeepNumberOrder) {
    const RankCase& c = GetParam();
    const game::HotCold r = game::RankHotCold(c.spins, game::Wheel::American());
    EXPECT_EQ(r.Hot, c.hot);
    EXPECT_EQ(r.Cold, c.cold);
}

// Leaving out two numbers gives 36 spins; the order within missing has no effect.
std::vector<int32_t> EveryNumberOnceBut(std::vector<int32_t> missing) {
    std::vector<int32_t> out;
    for (int32_t n = 0; n < 38; ++n)
        if (std::find(missing.begin(), missing.end(), n) == missing.end()) out.push_back(n);
    return out;
}

// In "HotTie", 3 came up twice and 21 once, so the fifth hot tile falls to 37, the highest number
// with no hits; the cold tiles pass over 3 for the same reason.
INSTANTIATE_TEST_SUITE_P(
    HotCold, RankTest,
    ::testing::Values(
        // No spins: every count 0, so the order is the number order.
        RankCase{"NoSpins", {}, {37, 36, 35, 34, 33}, {0, 1, 2, 3, 4}},
        // 17 and 8 five times each: the higher number leads the hot tiles.
        RankCase{"HotTie",
                 {17, 8, 17, 8, 17, 8, 17, 8, 17, 8, 3, 3, 21},
                 {17, 8, 3, 21, 37},
                 {0, 1, 2, 4, 5}},
        // Everything once but 30 and 3: the cold tiles start with the lower of them.
        RankCase{"ColdTie", EveryNumberOnceBut({30, 3}), {37, 36, 35, 34, 33}, {3, 30, 0, 1, 2}},
        // Numbers that are no pockets are not counted.
        RankCase{"OutOfRange", {38, -1, 5}, {5, 37, 36, 35, 34}, {0, 1, 2, 3, 4}}),
    [](const auto& p) { return std::string(p.param.name); });

// Counts is indexed by pocket number, with 00 at 37.
TEST(RankHotCold, CountsEveryPocket) {
    const game::HotCold r = game::RankHotCold({37, 37, 0, 12}, game::Wheel::American());
    EXPECT_EQ(r.Counts[37], 2);
    EXPECT_EQ(r.Counts[0], 1);
    EXPECT_EQ(r.Counts[12], 1);
    EXPECT_EQ(r.Counts[1], 0);
}

}  // namespace
