/*
 * Pins the step formulas that turn a bet into experience and energy, and the text forms in which
 * room histories and counts are stored. The formulas are probed on both sides of the bets where
 * their slope changes. The texts are written, read back and then damaged. Parsers report damage
 * through a warnings list that the caller passes in and that accumulates across calls, so a test
 * that checks for silence has to do so before it feeds in bad text.
 */
#include "game/rules/LedgerFormulas.h"
#include "game/rules/Wheel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The expected values fit one point per 100 up to 1000, then one per 500 up to 20000, then one per
// 2500, with a floor of 1. For example 19999 gives 10 + 18999 / 500 = 47, and 20000 gives 48.
TEST(CalcExp, PiecesJoinAtTheirBoundaries) {
    struct Case {
        int32_t bet;
        int32_t exp;
    };
    const Case cases[] = {
        {0, 1},      {-5, 1},     {99, 1},      {150, 1},       {200, 2},    {250, 2},
        {999, 9},    {1000, 10},  {1001, 10},   {1500, 11},     {19999, 47}, {20000, 48},
        {20001, 48}, {22500, 49}, {100000, 80}, {1000000, 440},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::CalcExp(c.bet), c.exp) << c.bet;
}

// Bets are 64-bit here but the result is 32-bit, so the last case requires the largest bet to
// saturate instead of wrapping.
TEST(CalcEnergy, PiecesJoinAtTheirBoundaries) {
    struct Case {
        int64_t bet;
        int32_t energy;
    };
    const Case cases[] = {
        {0, 1},
        {199, 1},
        {400, 2},
        {1000, 5},
        {1001, 5},
        {1500, 6},
        {10000, 23},
        {10001, 23},
        {15000, 25},
        {100000, 59},
        {100001, 59},
        {1000000, 113},
        {1000001, 113},
        {2000000, 121},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::CalcEnergy(c.bet), c.energy) << c.bet;
}

TEST(HistoryText, RoundTripsAndSkipsWhatIsNotAHistory) {
    std::vector<std::string> warnings;
    const game::RoomHistory history{2, {0, 37, 5}};
    EXPECT_EQ(game::HistoryText(history), "2|0_37_5");
    const auto back = game::ParseHistoryText("2|0_37_5", game::Wheel::American(), warnings);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Room, 2);
    EXPECT_EQ(back->Numbers, (std::vector<int32_t>{0, 37, 5}));
    EXPECT_EQ(game::HistoryText({1, {}}), "1|");
    ASSERT_TRUE(game::ParseHistoryText("1|", game::Wheel::American(), warnings));
    EXPECT_TRUE(game::ParseHistoryText("1|", game::Wheel::American(), warnings)->Numbers.empty());
    EXPECT_TRUE(warnings.empty());

    // Without exactly one "|" the item is skipped silently, as it always was.
    EXPECT_FALSE(game::ParseHistoryText("1_2_3", game::Wheel::American(), warnings));
    EXPECT_FALSE(game::ParseHistoryText("1|2|3", game::Wheel::American(), warnings));
    EXPECT_TRUE(warnings.empty());
}

// A bad number costs just itself: 38 and -1 are no American pockets, yet 5 and 7 around them stay.
// A bad room number costs the whole item, since its numbers would belong to no room. Either way
// there must be a warning.
TEST(HistoryText, BadEntriesAreDroppedWithAWarningNotAnError) {
    struct Case {
        const char* text;
        bool kept;
        std::vector<int32_t> numbers;
    };
    const Case cases[] = {
        {"0|5_x_7", true, {5, 7}}, {"0|5__7", true, {5, 7}}, {"0|5_38_-1_7", true, {5, 7}},
        {"0|1.5", true, {}},       {"x|1_2", false, {}},     {"|1_2", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> warnings;
        const auto parsed = game::ParseHistoryText(c.text, game::Wheel::American(), warnings);
        EXPECT_EQ(parsed.has_value(), c.kept);
        if (parsed) {
            EXPECT_EQ(parsed->Numbers, c.numbers);
        }
        EXPECT_FALSE(warnings.empty());
    }
}

TEST(Counts, RoundTripAndBadPartsKeepTheirPosition) {
    std::vector<std::string> warnings;
    EXPECT_EQ(game::JoinCounts({3, 0, 1}), "3_0_1");
    EXPECT_EQ(game::JoinCounts({}), "");
    EXPECT_EQ(game::ParseCounts("3_0_1", warnings), (std::vector<int32_t>{3, 0, 1}));
    EXPECT_TRUE(warnings.empty());
    // A count's meaning lies in its position, so a bad part becomes 0 where a history would drop
    // it. Both "x" and the empty part after the last "_" become 0, with one warning each.
    EXPECT_EQ(game::ParseCounts("3_x_1_", warnings), (std::vector<int32_t>{3, 0, 1, 0}));
    EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
