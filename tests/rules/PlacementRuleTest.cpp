// The one rule of putting chips on the table: each answer at its edge (exactly the limit and
// exactly the shown balance are allowed), the order in which reasons are told, and a whole
// stake judged from a cleared table.
#include <gtest/gtest.h>

#include "game/rules/PlacementRule.h"

namespace {

using game::Placement;
using game::TableMoney;

// The balance includes chips already on the table, so what is shown is balance less table: 1000
// with 900 down leaves exactly 100 to place. A turning wheel is told before any other reason, and
// a short balance before the limit. In the last case 3000000000 cut to 32 bits would be
// -1294967296 and slip under the limit.
TEST(PlacementRuleTest, EachAnswerAtItsEdge) {
    struct Case {
        const char* name;
        TableMoney table;  // wheel turning, balance, on the table, limit
        // Read in two ways by the same row: as chips added to those on the table, and as a full
        // stake that replaces them. With 1000 held and 700 down, 1000 more is refused since 300 is
        // left, yet a stake of 1000 is allowed.
        int64_t amount;
        Placement placement;  // CheckPlacement: amount more
        Placement stake;      // CheckStake: amount as the whole stake
    } cases[] = {
        {"a chip on an empty table",
         {false, 10000, 0, 5000},
         100,
         Placement::Allowed,
         Placement::Allowed},
        {"onto the limit exactly",
         {false, 10000, 4900, 5000},
         100,
         Placement::Allowed,
         Placement::Allowed},
        {"one past the limit",
         {false, 10000, 4901, 5000},
         100,
         Placement::OverLimit,
         Placement::Allowed},
        {"a stake of the limit",
         {false, 10000, 0, 5000},
         5000,
         Placement::Allowed,
         Placement::Allowed},
        {"a stake past the limit",
         {false, 10000, 0, 5000},
         5001,
         Placement::OverLimit,
         Placement::OverLimit},
        {"the last chip of the shown balance",
         {false, 1000, 900, 5000},
         100,
         Placement::Allowed,
         Placement::Allowed},
        {"one short of the shown balance",
         {false, 1000, 901, 5000},
         100,
         Placement::NotEnoughChips,
         Placement::Allowed},
        {"a stake the balance covers exactly",
         {false, 1000, 700, 5000},
         1000,
         Placement::NotEnoughChips,
         Placement::Allowed},
        {"a stake the balance does not cover",
         {false, 999, 0, 5000},
         1000,
         Placement::NotEnoughChips,
         Placement::NotEnoughChips},
        {"short and past the limit: the balance is told",
         {false, 1000, 4900, 5000},
         200,
         Placement::NotEnoughChips,
         Placement::Allowed},
        {"nothing asked for",
         {false, 10000, 300, 5000},
         0,
         Placement::NothingToPlace,
         Placement::NothingToPlace},
        {"the wheel turning comes first",
         {true, 0, 0, 5000},
         0,
         Placement::WheelTurning,
         Placement::WheelTurning},
        {"the wheel turning, with room",
         {true, 10000, 0, 5000},
         100,
         Placement::WheelTurning,
         Placement::WheelTurning},
        {"an empty record",
         {false, 0, 0, 5000},
         10,
         Placement::NotEnoughChips,
         Placement::NotEnoughChips},
        {"amounts past 32 bits do not wrap",
         {false, 5'000'000'000, 0, 2'147'483'647},
         3'000'000'000,
         Placement::OverLimit,
         Placement::OverLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Names are compared instead of enum values so that a failed case prints readable answers.
        EXPECT_EQ(game::PlacementName(game::CheckPlacement(c.table, c.amount)),
                  game::PlacementName(c.placement));
        // The amount on the table plays no part here: 100 passes as a stake with 4901 down and a
        // limit of 5000, where adding it would reach 5001.
        EXPECT_EQ(game::PlacementName(game::CheckStake(c.table, c.amount)),
                  game::PlacementName(c.stake));
    }
}

}  // namespace
