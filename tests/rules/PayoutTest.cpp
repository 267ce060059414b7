/*
 * Follows a payout table from a single key's price, through settling a whole round, to the odds
 * listing built from the same prices. Prices are total-return multiples, stake included, and a
 * table is searched in order by key prefix, so the order of its records is part of what is tested.
 * Multiple times pockets covered gives the return out of the pocket count, which is how the
 * settlement and odds figures can be checked by hand.
 */
#include "game/rules/Payout.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/rules/BetLayout.h"
#include "game/rules/Odds.h"
#include "game/rules/SettleRound.h"
#include "rules/PayoutFixture.h"

namespace {

using p38test::Reward;

// The price of 3 for row_1 to row_3 replaces the price of an entry that matched. With an empty
// table the same keys pay 1, like any key without a match, and an empty prefix matches every key.
TEST(CalcPayout, FirstMatchingPrefixWinsAndRowsPayThree) {
    // "1" first shadows every key that begins with 1, the halves among them.
    const std::vector<Reward> shadowing = {{"1", 35},  {"18_", 2},     {"row_", 12},
                                           {"2_", 17}, {"column_", 3}, {"1_0", 99}};
    const std::vector<Reward> plain = {{"1_", 36}, {"row_", 12}};
    const std::vector<Reward> catchAll = {{"", 5}};
    const std::vector<Reward> none;
    struct Case {
        const std::vector<Reward>* table;
        const char* key;
        int32_t multiple;
    };
    const Case cases[] = {
        {&plain, "1_5", 36},
        {&plain, "row_1", 3},
        {&plain, "even", 1},
        {&none, "row_1", 1},
        {&none, "1_5", 1},
        {&shadowing, "18_1", 35},
        {&shadowing, "18_19", 35},
        {&shadowing, "1_0", 35},  // the later, longer "1_0" never gets a say
        {&shadowing, "row_2", 3},
        {&shadowing, "row_3", 3},
        {&shadowing, "row_4", 12},  // a row prefix that is not row 1-3 keeps the entry's price
        {&shadowing, "2_0_37", 17},
        {&shadowing, "column_13", 3},
        {&shadowing, "red", 1},
        {&shadowing, "", 1},
        {&catchAll, "red", 5},
        {&catchAll, "row_1", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(game::CalcPayout(c.key, *c.table), c.multiple);
    }
}

// A standard total-return table leaves the house 2/38 on every American spot but the top line,
// and 1/37 on every single-zero spot (its first four is a corner: 9 x 4 = 36).
TEST(CalcPayout, StandardTableReturns36OnEverySpotButTheTopLine) {
    const auto table = p38test::AmericanTable();
    for (const game::Wheel* wheel : {&game::Wheel::American(), &game::Wheel::European()}) {
        for (const std::string& key : wheel->LayoutKeys()) {
            const int64_t numerator =
                int64_t{game::CalcPayout(key, table)} * int64_t(wheel->WinningPockets(key).size());
            EXPECT_EQ(numerator, key == "5_0" ? 35 : 36) << wheel->Name() << " " << key;
        }
    }
}

TEST(SettleRound, PaysWinnersStakeIncludedAndSumsIn64Bits) {
    const auto table = p38test::AmericanTable();
    const std::vector<game::UserAction> bets = {{"1_17", 10},   {"red", 5},  {"row_2", 4},
                                                {"3_1_2", 100}, {"even", 7}, {"2_17_20", 3}};
    // The malformed "3_1_2" names two pockets for a trio. It loses, but its 100 still counts in
    // the total stake: 10 + 5 + 4 + 100 + 7 + 3 = 129.
    const game::RoundResult r = game::SettleRound(bets, 17, table);
    EXPECT_EQ(r.TotalStake, 129);
    // 17 is black and odd: the red and even bets lose with the bad trio key.
    EXPECT_EQ(r.TotalCredit, 360 + 12 + 54);
    // WinSum is the credit less the stake of the winning bets alone: 360 - 10, 12 - 4 and 54 - 3.
    // Losing stakes are not taken off it, so it is not the round's net result.
    EXPECT_EQ(r.WinSum, 350 + 8 + 51);
    EXPECT_FALSE(r.Outcomes[1].Won);
    ASSERT_EQ(r.Outcomes.size(), bets.size());
    EXPECT_FALSE(r.Outcomes[3].Won);
    EXPECT_EQ(r.Outcomes[3].Credit, 0);
    EXPECT_EQ(r.Outcomes[2].Multiple, 3);

    // Zero is neither red nor even and lies in no row, so the outside bets lose along with the
    // numbers.
    const game::RoundResult zero = game::SettleRound(bets, 0, table);
    EXPECT_EQ(zero.TotalCredit, 0);
    EXPECT_EQ(zero.WinSum, 0);

    // One credit of 36 times this stake is already beyond 32 bits, so the product has to be
    // widened before multiplying, not just the sums.
    const int32_t most = std::numeric_limits<int32_t>::max();
    const std::vector<game::UserAction> big(100, game::UserAction{"1_7", most});
    const game::RoundResult huge = game::SettleRound(big, 7, table);
    EXPECT_EQ(huge.TotalStake, int64_t{100} * most);
    EXPECT_EQ(huge.TotalCredit, int64_t{3600} * most);
    EXPECT_EQ(huge.WinSum, int64_t{3500} * most);
}

TEST(Odds, OneRowPerKindWithExactReturns) {
    const auto rows = game::ComputeOdds(p38test::AmericanTable(), game::Wheel::American());
    struct Case {
        game::BetKind kind;
        size_t keys;
        int32_t covered;
        int32_t multiple;
    };
    using K = game::BetKind;
    // The order of the rows is pinned too, since they are compared by index. Covered times
    // multiple is 36 in each case except the top line, 5 x 7 = 35.
    const Case cases[] = {
        {K::Straight, 38, 1, 36}, {K::Split, 62, 2, 18},   {K::Street, 12, 3, 12},
        {K::Trio, 3, 3, 12},      {K::TopLine, 1, 5, 7},   {K::Corner, 22, 4, 9},
        {K::SixLine, 11, 6, 6},   {K::Dozen, 3, 12, 3},    {K::Column, 3, 12, 3},
        {K::Half, 2, 18, 2},      {K::RedBlack, 2, 18, 2}, {K::OddEven, 2, 18, 2}};
    // Stops the test on a wrong count, because the loop below would index past the end of the
    // cases.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(game::BetKindName(cases[i].kind));
        EXPECT_EQ(rows[i].Kind, cases[i].kind);
        EXPECT_EQ(rows[i].Keys.size(), cases[i].keys);
        EXPECT_EQ(rows[i].Covered, cases[i].covered);
        EXPECT_EQ(rows[i].Multiple, cases[i].multiple);
    }
    const std::string text = game::FormatOdds(rows, game::Wheel::American());
    EXPECT_NE(text.find("36/38 = 0.947368"), std::string::npos);
    EXPECT_NE(text.find("35/38 = 0.921053"), std::string::npos);
}

// The single-zero wheel: no top line, the first four among the corners, every row 36/37.
TEST(Odds, SingleZeroRowsAllReturn36Of37) {
    const game::Wheel& wheel = game::Wheel::European();
    const auto rows = game::ComputeOdds(p38test::AmericanTable(), wheel);
    // One row fewer than on the American wheel, as the top line is gone. The corners rise from 22
    // to 23 because 0 to 3 is counted with them.
    ASSERT_EQ(rows.size(), 11u);
    for (const auto& row : rows) {
        SCOPED_TRACE(game::BetKindName(row.Kind));
        EXPECT_NE(row.Kind, game::BetKind::TopLine);
        EXPECT_EQ(row.ReturnNumerator(), 36);
        if (row.Kind == game::BetKind::Corner) {
            EXPECT_EQ(row.Keys.size(), 23u);
        }
    }
    const std::string text = game::FormatOdds(rows, wheel);
    EXPECT_NE(text.find("36/37 = 0.972973"), std::string::npos);
    EXPECT_NE(text.find("2.7027%"), std::string::npos);
    // "00" is a pocket of the American wheel, so it must not show up in this listing. The check
    // covers the whole text, so a figure containing two adjacent zeros would fail it as well.
    EXPECT_EQ(text.find("00"), std::string::npos) << text;
}

TEST(Odds, AKindPricedTwoWaysShowsBothPrices) {
    auto table = p38test::AmericanTable();
    // The entry must go in front: behind "column_" it would never be reached. The dozen at 25 now
    // pays 4 while the other two still pay 3, so the kind splits into a row of one key and a row
    // of two.
    table.insert(table.begin(), Reward{"column_25", 4});
    const auto rows = game::ComputeOdds(table, game::Wheel::American());
    int dozenRows = 0;
    for (const auto& row : rows)
        if (row.Kind == game::BetKind::Dozen) {
            ++dozenRows;
            EXPECT_EQ(row.Keys.size(), row.Multiple == 4 ? 1u : 2u);
        }
    EXPECT_EQ(dozenRows, 2);
}

}  // namespace
