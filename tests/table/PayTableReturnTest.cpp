// The pay table's return column: each row's representative key is a spot of the row's kind,
// and its return comes from the payout table, so a change there shows in the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/rules/BetKind.h"
#include "game/shell/ConfigDocument.h"
#include "game/table/PayTableReturn.h"
#include "rules/PayoutFixture.h"

namespace {

// Checks the pay table's rows against the wheel's rules, then the percentage worked out for each
// row from a payout list, first the shipped one and then a fixture with one payout changed. The
// row index ties everything together: the kinds, the covered counts and kPayTableRowKeys must keep
// the same order, so a row moved in one has to move in the others.
TEST(PayTableReturn, RowKeysAreSpotsOfTheRowsKind) {
    using K = game::BetKind;
    const K kinds[game::kPayTableRows] = {
        K::Straight, K::Split,   K::Street,  K::Trio,     K::Corner,  K::TopLine, K::SixLine,
        K::Column,   K::Column,  K::Column,  K::Dozen,    K::Dozen,   K::Dozen,   K::Half,
        K::Half,     K::OddEven, K::OddEven, K::RedBlack, K::RedBlack};
    const size_t covered[game::kPayTableRows] = {1,  2,  3,  3,  4,  5,  6,  12, 12, 12,
                                                 12, 12, 12, 18, 18, 18, 18, 18, 18};
    const auto& keys = game::Wheel::American().LayoutKeys();
    for (int32_t row = 0; row < game::kPayTableRows; ++row) {
        const std::string key(game::kPayTableRowKeys[static_cast<size_t>(row)]);
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
        EXPECT_EQ(game::KindOfKey(key), kinds[row]) << key;
        EXPECT_EQ(game::Wheel::American().WinningPockets(key).size(), covered[row]) << key;
    }
}

TEST(PayTableReturn, ShippedTableReads9474ButTheTopLine) {
    const char* source = std::getenv("P38_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream file(std::string(source) + "/assets/Data/config.xml", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const auto doc = game::ParseConfigDocument(text.str());
    for (int32_t row = 0; row < game::kPayTableRows; ++row) {
        const std::string shown = game::FormatReturnPercent(game::PayTableReturnPercent(
            row, doc.XmlConfig->BetRewardList, game::Wheel::American()));
        // Row 5 is the top line, whose five pockets at 7 return 35/38, or 92.11 %. The other rows
        // return 36/38, or 94.74 %.
        EXPECT_EQ(shown, row == 5 ? "92.11 %" : "94.74 %") << "row " << row;
    }
}

TEST(PayTableReturn, FollowsThePayoutTable) {
    auto table = p38test::AmericanTable();
    // Payout counts the stake itself, so 35 gives 35/38, or 92.11 %, on the straight up in row 0.
    // Row 17, red or black, must stay at 94.74 %.
    table[0].Payout = 35;  // a straight up paying 34 to 1
    EXPECT_EQ(
        game::FormatReturnPercent(game::PayTableReturnPercent(0, table, game::Wheel::American())),
        "92.11 %");
    EXPECT_EQ(
        game::FormatReturnPercent(game::PayTableReturnPercent(17, table, game::Wheel::American())),
        "94.74 %");
    // Rows run from 0 to 18; an index past either end gives 0.
    EXPECT_EQ(game::PayTableReturnPercent(19, table, game::Wheel::American()), 0);
    EXPECT_EQ(game::PayTableReturnPercent(-1, table, game::Wheel::American()), 0);
}

}  // namespace
