// The gift box at the table: the badge follows the counted spins, and its panel collects them
// as chips through the table's gift-box payout, once.
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/GiftBoxController.h"
#include "game/rewards/GiftBoxPanel.h"
#include "game/rewards/GiftBoxRule.h"
#include "tests/rewards/RewardsFixture.h"

namespace {

// The tests load the gift box button and its panel from their layouts and set the counted spins in
// PlayerGift directly. The badge is expected to follow that count from frame to frame. Collecting
// turns the spins into chips, sets PlayerGift to 0 and leaves the amount in PlayerRunGift, since
// no table is present to pay it out.
class GiftBoxPanelTest : public RewardsTest {};

TEST_F(GiftBoxPanelTest, TheBadgeFollowsTheCountedSpinsAndIsHiddenWithoutAny) {
    engine::Node* box = engine::Resources::LoadLayout("Prefabs/UI/GiftBoxController", canvas_);
    ASSERT_NE(box, nullptr);
    Frame();
    engine::Node* badge = box->Find("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->activeSelf());
    // 1 is the smallest count that shows the badge, and 20 is the full box.
    for (int32_t spins : {1, 20}) {
        Record().PlayerGift = spins;
        Frame();
        EXPECT_TRUE(badge->activeSelf());
        EXPECT_EQ(box->Find("badge/count")->GetComponent<engine::Text>()->text,
                  std::to_string(spins));
    }
}

TEST_F(GiftBoxPanelTest, ThePanelShowsTheSpinsAndCollectingEmptiesTheBoxIntoTheRunGift) {
    Record().PlayerGift = 12;
    engine::Node* panel = engine::Resources::LoadLayout("Prefabs/UI/FBNativePanel", canvas_);
    ASSERT_NE(panel, nullptr);
    Frame();
    auto* gift = panel->GetComponent<game::GiftBoxPanel>();
    ASSERT_NE(gift, nullptr);
    // 12 of 20 spins at 100 chips each make 1,200.
    EXPECT_EQ(gift->CountText->text, "12/20");
    EXPECT_EQ(gift->ChipsText->text, "1,200");
    EXPECT_EQ(BackKeys().back(), "FBNativePanel");
    gift->OnClick(1);
    Frame();
    EXPECT_EQ(Record().PlayerGift, 0);
    EXPECT_EQ(Record().PlayerRunGift, 1200) << "no table here: kept for the table to pay";
    EXPECT_EQ(engine::World::Find("Canvas/FBNativePanel"), nullptr);
}

TEST_F(GiftBoxPanelTest, AnEmptyBoxOffersNothingToCollect) {
    engine::Node* panel = engine::Resources::LoadLayout("Prefabs/UI/FBNativePanel", canvas_);
    ASSERT_NE(panel, nullptr);
    Frame();
    auto* gift = panel->GetComponent<game::GiftBoxPanel>();
    EXPECT_FALSE(gift->CollectBtn->IsInteractable());
    // Calls the handler past the disabled button: an empty box must add nothing even then.
    gift->OnClick(1);
    EXPECT_EQ(Record().PlayerRunGift, 0);
}

}  // namespace
