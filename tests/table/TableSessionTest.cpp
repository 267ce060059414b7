// The player's session as the table books it: every settled round once, a round cut short by
// the back key included, with what it staked and what it paid back.
#include <gtest/gtest.h>

#include "TableSceneFixture.h"
#include "game/table/SessionSummary.h"

namespace p38test {
namespace {

class TableSessionTest : public TableTest {
  protected:
    void SetUp() override {
        game::SessionSummary::Current() = {};
        TableTest::SetUp();
    }
    void TearDown() override {
        TableTest::TearDown();
        game::SessionSummary::Current() = {};
    }
    static const game::SessionSummary& session() { return game::SessionSummary::Current(); }
};

TEST_F(TableSessionTest, EachSettledRoundIsBookedOnceWithItsStakeAndPayout) {
    // 100 on 17 and 500 on red; 17 is black: 3600 back on 600.
    PickChip(3);
    TapSpot("1_17");
    PickChip(4);
    TapSpot("red");
    SpinTo(17);
    session_->Wait(6.0 + 1.6);
    EXPECT_EQ(session().Rounds, 0) << "booked when the round settles, not at the press";
    RunRound();
    EXPECT_EQ(session().Rounds, 1);
    EXPECT_EQ(session().Wagered, 600);
    EXPECT_EQ(session().Won, 3600);
    EXPECT_EQ(session().BiggestWin, 3000);
    // A losing round: 50 on 00, 3 comes.
    PickChip(2);
    TapSpot("1_37");
    SpinTo(3);
    RunRound();
    EXPECT_EQ(session().Rounds, 2);
    EXPECT_EQ(session().Wagered, 650);
    EXPECT_EQ(session().Won, 3600);
    EXPECT_EQ(session().Net(), 2950);
    EXPECT_EQ(session().Net(), record().PlayerChip - kStartChips);
}

TEST_F(TableSessionTest, ARoundCutShortCountsOnceToo) {
    PickChip(3);
    TapSpot("red");
    SpinTo(7);
    session_->Wait(3);
    ASSERT_TRUE(table_->Round.startRoll);
    table_->BackKeyPressed();
    EXPECT_EQ(session().Rounds, 1);
    EXPECT_EQ(session().Wagered, 100);
    EXPECT_EQ(session().Won, 200);
    session_->Wait(10);
    EXPECT_EQ(session().Rounds, 1) << "nothing is booked a second time";
    EXPECT_EQ(session().Won, 200);
}

}  // namespace
}  // namespace p38test
