// Rewarded videos across launches, in-process on the virtual clock: the menu's video button
// pays VideoPlayReward per video watched to the end up to the day's VideoPlayCount, the next
// tap shows "all watched", and a launch after midnight offers videos again.
#include <gtest/gtest.h>

#include <memory>

#include "InProcessLaunch.h"
#include "engine/ui/Button.h"
#include "game/monetise/SimulatedVideoNetwork.h"
#include "game/monetise/VideoTipsPanel.h"
#include "game/monetise/VungleHelper.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/XmlConfigManager.h"

namespace p38e2e {
namespace {

class VideoSession : public InProcessLaunch {
  protected:
    void SetUp() override {
        InProcessLaunch::SetUp();
        network_ = std::make_shared<game::SimulatedVideoNetwork>();
        network_->loadSeconds = 1;
        network_->videoSeconds = 3;
        game::SetVideoNetwork(network_);
        clock_->SetUtcOffsetMinutes(0);
        // 22 December 2026, 22:00 UTC.
        clock_->SetUtcUnixMillis(1797976800000LL);
    }
    void TearDown() override {
        InProcessLaunch::TearDown();
        game::SetVideoNetwork(nullptr);
    }
    void Relaunch() {
        engine::World::SendApplicationQuit();
        engine::World::Clear();
        engine::Routines::Clear();
        game::GameDataManager::GameData.reset();
        Launch();
    }
    void TapVideoButton() {
        engine::Node* n = engine::World::Find("Canvas/VideoAdController");
        ASSERT_NE(n, nullptr);
        n->GetComponent<engine::Button>()->Press();
        Frame();
    }
    static bool Playable() {
        return game::VungleHelper::Instance && game::VungleHelper::Instance->Playable();
    }
    // The tips dialog's shown part ("RewardPanel", ...), or "" without a dialog.
    static std::string TipsShown() {
        auto* tips = game::VideoTipsPanel::Instance;
        if (!tips) return "";
        for (engine::Node* n : {tips->RewardPanel, tips->NoAdPanel, tips->WatchAllPanel})
            if (n && n->activeSelf()) return n->name();
        return "none";
    }
    void CloseTips() {
        engine::Node* ok = engine::World::Find("Canvas/VideoTipsPanel/panel/okBtn");
        ASSERT_NE(ok, nullptr);
        ok->GetComponent<engine::Button>()->Press();
        Frame();
        Frame();
    }

    std::shared_ptr<game::SimulatedVideoNetwork> network_;
};

TEST_F(VideoSession, VideosPayUpToTheDailyLimitAndComeBackAfterMidnight) {
    game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
    record.TutorialIndex = 23;
    record.Version = 120;
    record.PlayerChip = 1000;
    ASSERT_TRUE(game::SaveDataHelper::SaveData(game::GameDataManager::DataKey, record));
    Launch();
    ASSERT_TRUE(FramesUntil(InMenu, 60));
    const auto config = game::XmlConfigManager::Instance()->XmlConfig;
    const int32_t limit = config->VideoPlayCount;
    const int32_t reward = config->VideoPlayReward;
    ASSERT_GT(limit, 0);

    for (int32_t i = 0; i < limit; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(FramesUntil(Playable, 30 * 40)) << "the network loads the next video";
        const int64_t before = game::GameDataManager::GameData->PlayerChip;
        TapVideoButton();
        EXPECT_EQ(game::GameDataManager::GameData->DayVideoCount, i + 1) << "counted at the start";
        ASSERT_TRUE(FramesUntil([] { return TipsShown() == "RewardPanel"; }, 30 * 5));
        EXPECT_EQ(game::GameDataManager::GameData->PlayerChip, before) << "committed later";
        for (int f = 0; f < 60; ++f)
            Frame();  // 2 s: past the commit
        EXPECT_EQ(game::GameDataManager::GameData->PlayerChip, before + reward);
        CloseTips();
        EXPECT_EQ(game::GameDataManager::GameData->PlayerChip, before + reward) << "paid once";
    }
    // The network has another video, but today's are used up.
    for (int f = 0; f < 30 * 5; ++f)
        Frame();
    EXPECT_FALSE(Playable());
    const int64_t chips = game::GameDataManager::GameData->PlayerChip;
    EXPECT_EQ(chips, 1000 + int64_t{limit} * reward);
    TapVideoButton();
    EXPECT_EQ(TipsShown(), "WatchAllPanel");
    EXPECT_EQ(network_->plays, limit);
    CloseTips();

    // Past midnight, with the app still running: the old count holds until the next launch.
    for (int f = 0; f < 3 * 3600; ++f)
        Frame(1);  // three hours of one-second frames
    EXPECT_EQ(game::GameDataManager::GameData->DayVideoCount, limit);
    Relaunch();
    ASSERT_TRUE(FramesUntil(InMenu, 60));
    EXPECT_EQ(game::GameDataManager::GameData->DayVideoCount, 0);
    EXPECT_EQ(game::GameDataManager::GameData->PlayerChip, chips);
    ASSERT_TRUE(FramesUntil(Playable, 30 * 40)) << "videos are offered again";
    TapVideoButton();
    ASSERT_TRUE(FramesUntil([] { return TipsShown() == "RewardPanel"; }, 30 * 5));
    CloseTips();  // closed at once: committed by the closing
    EXPECT_EQ(game::GameDataManager::GameData->PlayerChip, chips + reward);
}

}  // namespace
}  // namespace p38e2e
