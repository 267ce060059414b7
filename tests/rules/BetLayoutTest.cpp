/*
 * Checks how a bet spot's text key becomes the list of squares it covers, which squares light up
 * for a winning number, and which bets win on it. Small helpers build the expected lists, and
 * since lists are compared element by element, their order counts as much as their content. Tables
 * of fixed cases come first; two tests then walk every key of a wheel and hold the covering,
 * lighting and judging against each other. Pocket 37 is the double zero throughout. The tests
 * share no state and can run in any order.
 */
#include "game/rules/BetLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/rules/BetKind.h"
#include "game/rules/BetLayoutError.h"
#include "game/rules/Wheel.h"

namespace {

using Masks = std::vector<std::string>;

Masks Numbers(std::initializer_list<int> nums) {
    Masks out;
    for (int n : nums)
        out.push_back("mask_" + std::to_string(n));
    return out;
}

// Both ends are included when the step reaches them: Range(1, 34, 3) gives 1, 4, 7 and so on up to
// 34, twelve squares.
Masks Range(int from, int to, int step = 1) {
    Masks out;
    for (int n = from; n <= to; n += step)
        out.push_back("mask_" + std::to_string(n));
    return out;
}

// An outside spot also lights its own square, which comes last, after its numbers. Other tests
// rely on that place to tell outside spots from inside ones.
Masks WithOwn(Masks masks, const std::string& key) {
    masks.push_back("mask_" + key);
    return masks;
}

TEST(CalcClickArea, EveryKeyFormGivesItsNumbersInOrder) {
    // Red and black are taken from the game's own tables, so this test checks their use and order
    // but not which numbers they hold.
    Masks red, black;
    for (int n : game::RouletteTurntableRedNums)
        red.push_back("mask_" + std::to_string(n));
    for (int n : game::RouletteTurntableBlackNums)
        black.push_back("mask_" + std::to_string(n));
    struct Case {
        const char* key;
        Masks expected;
    };
    // The first token picks the kind and the rest place it. "3_4" is the street from 4 to 6, while
    // four tokens name a trio's numbers outright. "4_1_4" takes each number and the one after it:
    // 1, 2, 4, 5. "6_1_4" joins the streets starting at 1 and 4. A "row" key holds twelve numbers
    // three apart, a "column" key twelve in sequence.
    const Case cases[] = {
        {"1_0", Numbers({0})},
        {"1_17", Numbers({17})},
        {"1_37", Numbers({37})},
        {"2_0_37", Numbers({0, 37})},
        {"2_0_1", Numbers({0, 1})},
        {"2_2_37", Numbers({2, 37})},
        {"2_5_8", Numbers({5, 8})},
        {"3_4", Numbers({4, 5, 6})},
        {"3_34", Numbers({34, 35, 36})},
        {"3_0_1_2", Numbers({0, 1, 2})},
        {"3_0_2_37", Numbers({0, 2, 37})},
        {"3_2_3_37", Numbers({2, 3, 37})},
        {"3_1_2", {}},      // three tokens: neither street nor trio
        {"3", {}},          // one token
        {"3_1_2_3_4", {}},  // five tokens
        {"4_1_4", Numbers({1, 2, 4, 5})},
        {"4_32_35", Numbers({32, 33, 35, 36})},
        {"5_0", Numbers({0, 1, 2, 3, 37})},
        {"6_1_4", Range(1, 6)},
        {"6_31_34", Range(31, 36)},
        {"18_1", WithOwn(Range(1, 18), "18_1")},
        {"18_19", WithOwn(Range(19, 36), "18_19")},
        {"even", WithOwn(Range(2, 36, 2), "even")},
        {"odd", WithOwn(Range(1, 35, 2), "odd")},
        {"red", WithOwn(red, "red")},
        {"black", WithOwn(black, "black")},
        {"row_1", WithOwn(Range(1, 34, 3), "row_1")},
        {"row_2", WithOwn(Range(2, 35, 3), "row_2")},
        {"row_3", WithOwn(Range(3, 36, 3), "row_3")},
        {"column_1", WithOwn(Range(1, 12), "column_1")},
        {"column_13", WithOwn(Range(13, 24), "column_13")},
        {"column_25", WithOwn(Range(25, 36), "column_25")},
        // A first token that names no kind covers nothing and lights nothing.
        {"7_1", {}},
        {"", {}},
        {"dozen_1", {}},
        {"Red", {}},
        {"mask_1", {}},
        {"_1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(game::CalcClickArea(c.key), c.expected);
    }
}

TEST(CalcClickArea, MalformedKeysOfAKnownKindAreLayoutErrors) {
    // Unlike an unknown first token, which quietly covers nothing, a known kind with an unusable
    // rest must throw. The cases include missing numbers, trailing text as in "1_5a", a value too
    // large for 32 bits, and a row outside 1 to 3.
    const char* const cases[] = {
        "1",        "1_",    "1_x",  "1_5a",      "1_ 5",  "1_+-5",  "1_99999999999",
        "2_1",      "2_1_b", "3_x",  "3_0_1_two", "4_1",   "5",      "6_1",
        "18",       "row",   "row_", "row_4",     "row_0", "row_-3", "column",
        "column_x",
    };
    for (const char* key : cases) {
        SCOPED_TRACE(key);
        // The exact type matters: an exception that escaped from the standard number parsing would
        // fail here.
        EXPECT_THROW(game::CalcClickArea(key), game::BetLayoutError);
    }
}

TEST(CheckNum, WinningSquaresInOrder) {
    struct Case {
        int32_t num;
        Masks expected;
    };
    // The order is parity, half, dozen, row, the number itself, then colour. For 10 that is even,
    // 18_1, column_1, row_1 (10 leaves 1 when divided by 3), mask_10 and black. The cases sit on
    // both sides of the borders at 12, 18 and 24. A zero lights only its own square, and a number
    // off the wheel lights nothing.
    const Case cases[] = {
        {36, {"mask_even", "mask_18_19", "mask_column_25", "mask_row_3", "mask_36", "mask_red"}},
        {10, {"mask_even", "mask_18_1", "mask_column_1", "mask_row_1", "mask_10", "mask_black"}},
        {1, {"mask_odd", "mask_18_1", "mask_column_1", "mask_row_1", "mask_1", "mask_red"}},
        {12, {"mask_even", "mask_18_1", "mask_column_1", "mask_row_3", "mask_12", "mask_red"}},
        {13, {"mask_odd", "mask_18_1", "mask_column_13", "mask_row_1", "mask_13", "mask_black"}},
        {18, {"mask_even", "mask_18_1", "mask_column_13", "mask_row_3", "mask_18", "mask_red"}},
        {19, {"mask_odd", "mask_18_19", "mask_column_13", "mask_row_1", "mask_19", "mask_red"}},
        {24, {"mask_even", "mask_18_19", "mask_column_13", "mask_row_3", "mask_24", "mask_black"}},
        {25, {"mask_odd", "mask_18_19", "mask_column_25", "mask_row_1", "mask_25", "mask_red"}},
        {35, {"mask_odd", "mask_18_19", "mask_column_25", "mask_row_2", "mask_35", "mask_black"}},
        {0, {"mask_0"}},
        {37, {"mask_37"}},
        {38, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(game::CheckNum(c.num, game::Wheel::American()), c.expected);
    }
}

// What lights up for a winning number must be exactly the outside spots that pay on it.
TEST(CheckNum, OutsideSquaresAgreeWithJudging) {
    // The American wheel has 38 pockets, numbered 0 to 37, so the loop also covers both zeros.
    for (int32_t num = 0; num < game::Wheel::American().PocketCount(); ++num) {
        const Masks lit = game::CheckNum(num, game::Wheel::American());
        for (const std::string& key : game::Wheel::American().LayoutKeys()) {
            const Masks area = game::CalcClickArea(key);
            // Only an outside spot ends with its own key: "red" ends with mask_red, but "1_17"
            // ends with mask_17 and not mask_1_17. The empty check must come first, since back()
            // on an empty list is undefined.
            if (area.empty() || area.back() != "mask_" + key) continue;  // inside spot
            const bool litUp = std::find(lit.begin(), lit.end(), "mask_" + key) != lit.end();
            EXPECT_EQ(litUp, game::CheckBetWin(area, num)) << key << " on " << num;
        }
    }
}

TEST(Judging, BetsWinOnExactlyTheirNumbers) {
    struct Case {
        const char* key;
        std::vector<int32_t> wins;
    };
    // Winning pockets come as plain numbers in rising order, without the spot's own square. A key
    // that covers nothing wins on nothing.
    const Case cases[] = {
        {"1_37", {37}},
        {"1_0", {0}},
        {"2_0_37", {0, 37}},
        {"5_0", {0, 1, 2, 3, 37}},
        {"3_1_2", {}},
        {"nothing", {}},
        {"row_2", {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}},
        {"18_19", {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(game::Wheel::American().WinningPockets(c.key), c.wins);
    }
    EXPECT_FALSE(game::CheckBetWin(Masks{}, 5));
    // Every outside spot loses on 0 and on 00.
    for (const std::string& key : game::Wheel::American().LayoutKeys()) {
        const game::BetKind kind = game::KindOfKey(key);
        // Relies on the order of the BetKind values: inside kinds come before Dozen, outside kinds
        // from Dozen on. A new kind put in the wrong place would be skipped or wrongly tested
        // here.
        if (kind < game::BetKind::Dozen) continue;
        const std::vector<int32_t> wins = game::Wheel::American().WinningPockets(key);
        EXPECT_EQ(std::count(wins.begin(), wins.end(), 0), 0) << key;
        EXPECT_EQ(std::count(wins.begin(), wins.end(), 37), 0) << key;
    }
}

TEST(LayoutKeys, EverySpotOnceWithItsKindsAndOnlyRealPockets) {
    using K = game::BetKind;
    const std::map<K, int> american = {{K::Straight, 38}, {K::Split, 62},   {K::Street, 12},
                                       {K::Trio, 3},      {K::TopLine, 1},  {K::Corner, 22},
                                       {K::SixLine, 11},  {K::Dozen, 3},    {K::Column, 3},
                                       {K::Half, 2},      {K::RedBlack, 2}, {K::OddEven, 2}};
    // One zero: three splits and two trios beside it, and the first four is a corner.
    const std::map<K, int> european = {{K::Straight, 37}, {K::Split, 60},  {K::Street, 12},
                                       {K::Trio, 2},      {K::Corner, 23}, {K::SixLine, 11},
                                       {K::Dozen, 3},     {K::Column, 3},  {K::Half, 2},
                                       {K::RedBlack, 2},  {K::OddEven, 2}};
    const struct {
        const game::Wheel* wheel;
        const std::map<K, int>* perKind;
    } wheels[] = {{&game::Wheel::American(), &american}, {&game::Wheel::European(), &european}};
    for (const auto& [wheel, expected] : wheels) {
        SCOPED_TRACE(wheel->Name());
        const auto& keys = wheel->LayoutKeys();
        // A repeated key would make the set smaller than the list.
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
        std::map<K, int> perKind;
        std::map<K, size_t> coverage;
        std::set<std::vector<int32_t>> distinctCoverage;
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            const K kind = game::KindOfKey(key);
            ++perKind[kind];
            // Every number on the list is a pocket of the wheel; nothing names a square that
            // does not exist.
            for (const std::string& mask : game::CalcClickArea(key)) {
                const std::string rest = mask.substr(5);
                // Skips the spot's own square, whose name is not a number: stoi would throw on
                // "red" and would read "18_1" as 18.
                if (rest == key) continue;
                EXPECT_TRUE(wheel->IsPocket(std::stoi(rest))) << rest;
            }
            const std::vector<int32_t> wins = wheel->WinningPockets(key);
            // insert() reports false for a list already present, so two different keys for the
            // same bet are caught as well as equal ones.
            EXPECT_TRUE(distinctCoverage.insert(wins).second) << "two spots cover the same numbers";
            // The first spot of a kind sets the expected size, and each later spot must cover as
            // many numbers.
            if (coverage.count(kind)) {
                EXPECT_EQ(coverage[kind], wins.size());
            }
            coverage[kind] = wins.size();
            // Every outside spot loses on the zeros.
            for (int32_t zero : wheel->Zeros()) {
                if (kind >= K::Dozen) {
                    EXPECT_EQ(std::count(wins.begin(), wins.end(), zero), 0);
                }
            }
        }
        // Compares whole maps, so a kind that should not be there, such as a top line on the
        // European wheel, fails just like a wrong count.
        EXPECT_EQ(perKind, *expected);
    }
    // The first four follows the usual corner pattern: 0 and 2, each with the number after it,
    // give 0, 1, 2, 3.
    EXPECT_EQ(game::Wheel::European().WinningPockets("4_0_2"), (std::vector<int32_t>{0, 1, 2, 3}));
}

}  // namespace
