// The controller on the shipped table scene "PlayScene": every part it looks up is there, and
// a full round of straight, split, corner, dozen and red on a fixed number pays exactly.
// The scene's own controller gives way to the test's, which counts the notices; the test
// binds the spots and buttons to it.
#include <gtest/gtest.h>

#include "RealTableSceneFixture.h"

namespace p38test {
namespace {

TEST_F(RealTableSceneTest, FullRoundOnTheShippedScenePaysExactly) {
    ASSERT_NE(table_->xmlPlayMode, nullptr);
    EXPECT_EQ(table_->ColliderLayerObjects.size(), game::LayoutKeys().size());
    for (const std::string& key : game::LayoutKeys())
        EXPECT_TRUE(table_->ColliderLayerObjects.contains(key)) << key;
    EXPECT_NE(table_->spinResult, nullptr);
    EXPECT_NE(table_->spinShowResultBg, nullptr);
    session_->Wait(1.6);  // the tray hop
    struct Placed {
        int tray;
        const char* key;
    } bets[] = {{2, "1_17"}, {2, "2_17_20"}, {3, "4_13_16"}, {3, "column_13"}, {4, "red"}};
    for (const Placed& b : bets) {
        PickChip(b.tray);
        ASSERT_TRUE(session_->Tap(RealSpot(b.key))) << b.key;
    }
    ASSERT_EQ(table_->UserTotalBetMoney, 800);
    EXPECT_EQ(table_->BetInfos.size(), 5u);
    EXPECT_TRUE(table_->SpinBtn->interactable);
    Shot("before_spin");
    SpinTo(17);
    EXPECT_EQ(record().PlayerChip, kStartChips - 800);
    session_->Wait(3);
    Shot("mid_spin");
    session_->Wait(3.0 + 1.8);
    Shot("result");
    session_->Wait(3.9 + 0.5 - 1.8);
    EXPECT_EQ(record().PlayerChip, kStartChips - 800 + 36 * 50 + 18 * 50 + 9 * 100 + 3 * 100);
    EXPECT_TRUE(table_->BetInfos.empty());
    EXPECT_FALSE(table_->startRoll);
}

}  // namespace
}  // namespace p38test
