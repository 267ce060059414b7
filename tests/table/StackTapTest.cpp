// A tap on a spot that already holds chips lands on its stack (the stack covers the spot's
// centre): it bets one more of the picked chip there, through the same rule as a tap on the
// spot, with the bet sound, and shows the new amount; dragging the stack still moves it whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RealTableSceneFixture.h"
#include "engine/ui/Text.h"
#include "game/table/BetInfo.h"

namespace p38test {
namespace {

class StackTap : public RealTableSceneTest {
  protected:
    int BetSounds() const {
        const auto played = PlayedSounds();
        return static_cast<int>(std::count(played.begin(), played.end(), "Audios/bet"));
    }
    game::BetInfo* StackOn(const std::string& key) const {
        for (game::BetInfo* stack : table_->Bets.BetInfos)
            if (stack->userAction.Action == key) return stack;
        return nullptr;
    }
};

TEST_F(StackTap, ThreeTapsOnOneSpotMakeThreeChipsAndADragMovesThemAll) {
    session_->Wait(1.6);  // the tray hop
    PickChip(1);          // 10
    recorder_->ClearPlayed();
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(session_->Tap(RealSpot("1_5")));
        game::BetInfo* stack = StackOn("1_5");
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->userAction.Bet, 10 * tap);
        EXPECT_EQ(table_->Bets.UserTotalBetMoney, 10 * tap);
        EXPECT_EQ(table_->Bets.UserActions.size(), static_cast<size_t>(tap));
        EXPECT_EQ(BetSounds(), tap);
        EXPECT_TRUE(stack->numbg->activeInHierarchy());
        EXPECT_EQ(stack->numText->text, std::to_string(10 * tap));
    }
    EXPECT_EQ(table_->Bets.BetInfos.size(), 1u);
    if (std::getenv("P38_SHOT_DIR")) Shot("three_taps");

    // The rule still holds: with the whole balance on the table the chip is refused with
    // its notice, and the tap only shows the amount.
    for (int32_t chip : {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 500, 100, 100, 100,
                         100, 50, 10, 10})  // 9,970: the balance's last 10 chips are on 1_5
        table_->BetSth("red", chip, table_->CalcClickArea("red"));
    const size_t notices = table_->alerts.size();
    ASSERT_TRUE(session_->Tap(RealSpot("1_5")));
    EXPECT_EQ(StackOn("1_5")->userAction.Bet, 30);
    ASSERT_EQ(table_->alerts.size(), notices + 1);
    EXPECT_EQ(table_->alerts.back(), 1) << "not enough chips";
    EXPECT_TRUE(StackOn("1_5")->numbg->activeInHierarchy());
    table_->OnBaseClick(9);
    session_->Frames(1);

    // A drag moves the stack, adding nothing.
    ASSERT_TRUE(session_->Tap(RealSpot("1_5")));
    ASSERT_TRUE(session_->Tap(RealSpot("1_5")));
    game::BetInfo* stack = StackOn("1_5");
    ASSERT_NE(stack, nullptr);
    DragStack("1_5", Centre(RealSpot("1_8")));
    EXPECT_EQ(StackOn("1_5"), nullptr);
    ASSERT_NE(StackOn("1_8"), nullptr);
    EXPECT_EQ(StackOn("1_8")->userAction.Bet, 20);
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 20);
}

}  // namespace
}  // namespace p38test
