// The controller on the shipped table scene "PlayScene": every part it looks up is there, and
// a full round of straight, split, corner, dozen and red on a fixed number pays exactly.
// The scene's own controller gives way to the test's, which counts the notices; the test
// binds the spots and buttons to it.
#include <gtest/gtest.h>

#include <functional>

#include "RealTableSceneFixture.h"
#include "engine/ui/Image.h"
#include "game/monetise/BaseVideoAdController.h"
#include "game/rewards/FavoBoxController.h"
#include "game/rewards/GiftBoxController.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/ParticlesChipCollect.h"
#include "presentation/ChipFlight.h"

namespace p38test {
namespace {

TEST_F(RealTableSceneTest, FullRoundOnTheShippedScenePaysExactly) {
    ASSERT_NE(table_->xmlPlayMode, nullptr);
    EXPECT_EQ(table_->ColliderLayerObjects.size(), game::Wheel::American().LayoutKeys().size());
    for (const std::string& key : game::Wheel::American().LayoutKeys())
        EXPECT_TRUE(table_->ColliderLayerObjects.contains(key)) << key;
    EXPECT_NE(table_->Round.spinResult, nullptr);
    EXPECT_NE(table_->Round.spinShowResultBg, nullptr);
    session_->Wait(1.6);  // the tray hop
    struct Placed {
        int tray;
        const char* key;
    } bets[] = {{2, "1_17"}, {2, "2_17_20"}, {3, "4_13_16"}, {3, "column_13"}, {4, "red"}};
    for (const Placed& b : bets) {
        PickChip(b.tray);
        ASSERT_TRUE(session_->Tap(RealSpot(b.key))) << b.key;
    }
    ASSERT_EQ(table_->Bets.UserTotalBetMoney, 800);
    EXPECT_EQ(table_->Bets.BetInfos.size(), 5u);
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
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
    EXPECT_FALSE(table_->Round.startRoll);
}

// What a round asks of the controls of other features beside the table, through their
// interfaces: the balance display shows the chips on the table, every control is locked while
// the wheel turns and unlocked after, and the level bar sparkles at the gain.
TEST_F(RealTableSceneTest, ARoundReachesTheControlsBesideTheTable) {
    struct Control {
        const char* path;
        std::function<bool()> canClick;
    };
    const Control controls[] = {
        {"Canvas/ChipInfo", [] { return game::ChipInfo::Instance->canClick; }},
        {"Canvas/LevelInfo",
         [this] { return table_->LevelInfo->GetComponent<game::LevelInfo>()->canClick; }},
        {"Canvas/GiftBoxController",
         [this] {
             return table_->GiftBoxController->GetComponent<game::GiftBoxController>()->canClick;
         }},
        {"Canvas/FavoBoxController",
         [this] {
             return table_->FavoBoxController->GetComponent<game::FavoBoxController>()->canClick;
         }},
        {"Canvas/VideoAdController",
         [this] {
             return table_->VideoAdController->GetComponent<game::BaseVideoAdController>()
                 ->canClick;
         }},
    };
    auto* bar = table_->LevelInfo->GetComponent<game::LevelInfo>();
    ASSERT_NE(bar->LevelParticleMeteor, nullptr);
    // Half way to the next level, so the bar is full enough to show its sparkle.
    record().PlayerExp = game::Tombstone::Instance().GetLevelExp(record().PlayerLevel) / 2;
    session_->Wait(1.6);  // the tray hop
    bar->LevelParticleMeteor->SetActive(false);

    PickChip(4);
    ASSERT_TRUE(session_->Tap(RealSpot("red")));
    EXPECT_EQ(game::ChipInfo::Instance->totalBet, table_->Bets.UserTotalBetMoney);
    SpinTo(1);
    session_->Wait(1);
    for (const Control& c : controls)
        EXPECT_FALSE(c.canClick()) << c.path << " while the wheel turns";
    EXPECT_FALSE(bar->LevelParticleMeteor->activeSelf());
    bool sparkled = false;
    for (int i = 0; i < 80 && !sparkled; ++i) {
        session_->Wait(0.1);
        sparkled = bar->LevelParticleMeteor->activeSelf();
    }
    EXPECT_TRUE(sparkled) << "the level bar's sparkle after the round's experience";
    session_->Wait(6);
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
    for (const Control& c : controls)
        EXPECT_TRUE(c.canClick()) << c.path << " after the round";
    EXPECT_EQ(game::ChipInfo::Instance->totalBet, 0);
}

}  // namespace
}  // namespace p38test

namespace p38test {
namespace {

TEST_F(RealTableSceneTest, TheGiftBoxsChipsEndOnTheBalanceIcon) {
    session_->Wait(1.6);  // the tray hop
    auto* gift =
        engine::World::Find("Canvas/GiftBoxController")->GetComponent<game::GiftBoxController>();
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(gift->CurParticlesChipCollect, nullptr);
    gift->AddCoinEffect();
    const engine::Vector3 icon = game::ChipInfo::Instance->Icon->rect().position();
    for (const engine::Vector3& end : ChipFlightEnds(*gift->CurParticlesChipCollect->node(), 3,
                                                     [this] { session_->Frames(1); })) {
        EXPECT_NEAR(end.x, icon.x, 2) << "x of a chip's end";
        EXPECT_NEAR(end.y, icon.y, 2) << "y of a chip's end";
    }
}

}  // namespace
}  // namespace p38test
