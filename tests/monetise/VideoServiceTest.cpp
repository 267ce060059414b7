// The rewarded-video service and its offers over the simulated network: Playable follows the
// network and the daily limit, a start counts at once, only a video watched to the end pays
// (once, however often the network reports its end), the screen registered last gets the
// result, and the tips dialog commits the reward exactly once.
#include <gtest/gtest.h>

#include "MonetiseFixture.h"
#include "game/monetise/ShopVideoAdController.h"
#include "game/monetise/VideoTipsPanel.h"
#include "game/progress/Tombstone.h"

namespace {

using game::VideoTipsPanel;
using Outcome = game::SimulatedVideoNetwork::Outcome;

class VideoServiceTest : public MonetiseTest {
  protected:
    // The short times keep the tests fast and are set before the service starts. The frame at the
    // end lets the new components run once before a test uses them.
    void SetUp() override {
        MonetiseTest::SetUp();
        network_->initSeconds = 0.1;
        network_->loadSeconds = 0.5;
        network_->videoSeconds = 1;
        engine::Node* n = engine::Node::Create("VungleHelper");
        video_ = n->AddComponent<game::VungleHelper>();
        video_->InitStart();
        offer_ = canvas_->AddComponent<game::BaseVideoAdController>();
        Frame();
    }
    // Steps frames until a video is ready, and gives up after the given number so that a broken
    // service fails the test and does not hang it.
    bool WaitPlayable(int frames = 120) {
        for (int i = 0; i < frames && !video_->Playable(); ++i)
            Frame();
        return video_->Playable();
    }
    // Tells three states apart: an empty text when no dialog is open, "none" when one is open
    // without an active page, and otherwise the name of the first active page.
    std::string Shown() {
        auto* tips = VideoTipsPanel::Instance;
        if (!tips) return "";
        for (engine::Node* n : {tips->RewardPanel, tips->NoAdPanel, tips->WatchAllPanel})
            if (n->activeSelf()) return n->name();
        return "none";
    }
    int32_t Reward() const { return config_->VideoPlayReward; }

    game::VungleHelper* video_ = nullptr;
    game::BaseVideoAdController* offer_ = nullptr;
};

TEST_F(VideoServiceTest, OnlyAVideoWatchedToTheEndPaysAndOnlyOnce) {
    struct Case {
        const char* name;
        Outcome outcome;
        bool reportedTwice;
        int paid;
    } cases[] = {
        {"watched", Outcome::Completed, false, 1},
        {"skipped", Outcome::Skipped, false, 0},
        {"end reported twice", Outcome::Completed, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round plays a video, so the next one has to wait until the service offers another.
        ASSERT_TRUE(WaitPlayable());
        network_->nextOutcomes = {c.outcome};
        network_->finishTwice = c.reportedTwice;
        const int32_t count = Record().DayVideoCount;
        const int64_t chips = Record().PlayerChip;
        offer_->OnClick();
        EXPECT_EQ(Record().DayVideoCount, count + 1) << "counted when it starts";
        // Covers the 1 second video and the dialog's 1.6 seconds, 2.6 in all, so a second payment
        // would have shown by now.
        Frames(90);  // the video, the reward dialog's 1.6 s
        EXPECT_EQ(Record().PlayerChip, chips + c.paid * Reward());
        EXPECT_EQ(Shown(), c.paid ? "RewardPanel" : "");
        // A skipped video opens no dialog, hence the test for null. Closing an open one keeps it
        // from being taken for the next round's.
        if (VideoTipsPanel::Instance) VideoTipsPanel::Instance->OnClick(0);
        Frames(2);
        EXPECT_EQ(Record().PlayerChip, chips + c.paid * Reward()) << "closing pays nothing more";
    }
}

TEST_F(VideoServiceTest, TheDailyLimitAndAMissingVideoOpenTheirTips) {
    ASSERT_TRUE(WaitPlayable());
    Record().DayVideoCount = config_->VideoPlayCount;
    // A video is available, so only the daily limit can hold Playable at false.
    network_->LoadAd(video_->PlacementName[0]);  // the network says "playable" again
    Frames(30);
    EXPECT_FALSE(video_->Playable()) << "today's videos are used up";
    offer_->OnClick();
    EXPECT_EQ(Shown(), "WatchAllPanel");
    VideoTipsPanel::Instance->OnClick(0);
    Frames(2);

    // Lifts the limit, so that the missing video is the only reason left. With fill off the
    // network has nothing new to load, and the call below reports the placement as empty.
    Record().DayVideoCount = 0;
    network_->fill = false;
    video_->OnAdPlayable(video_->PlacementName[0], false);
    offer_->OnClick();
    EXPECT_EQ(Shown(), "NoAdPanel");
    // Neither click may have started a video.
    EXPECT_EQ(network_->plays, 0);
}

TEST_F(VideoServiceTest, ClosingTheRewardAtOnceCommitsItOnce) {
    ASSERT_TRUE(WaitPlayable());
    const int64_t chips = Record().PlayerChip;
    offer_->OnClick();
    // Stops at the first frame that shows the reward page, before the dialog commits by itself.
    for (int i = 0; i < 60 && Shown() != "RewardPanel"; ++i)
        Frame();
    ASSERT_EQ(Shown(), "RewardPanel");
    EXPECT_EQ(Record().PlayerChip, chips) << "not before the commit";
    VideoTipsPanel::Instance->OnClick(1);
    // Runs on past the point where the dialog would have committed on its own, to show that
    // closing it early did not leave a second commit behind.
    Frames(90);
    EXPECT_EQ(Record().PlayerChip, chips + Reward());
    // The reward has left the pending pot, so there is nothing there to be paid a second time.
    EXPECT_EQ(game::Tombstone::Instance().PendingCoin(VideoTipsPanel::PotKey), 0);
}

TEST_F(VideoServiceTest, TheScreenOpenedLastGetsTheResultAndReRegisteringKeepsItsPlace) {
    std::vector<std::string> got;
    // Drops whatever registered during SetUp, so that only the two screens below take part.
    video_->VungleFinishActionList.clear();
    video_->Register("Menu", [&](bool) { got.push_back("menu"); });
    video_->Register("Shop", [&](bool) { got.push_back("shop"); });
    // Replaces the callback in place and does not move Menu to the end. The order stays Menu,
    // Shop, so the first video reports to Shop.
    video_->Register("Menu", [&](bool) { got.push_back("menu2"); });
    ASSERT_EQ(video_->VungleFinishActionList.size(), 2u);
    EXPECT_EQ(video_->VungleFinishActionList[0].Screen, "Menu");
    ASSERT_TRUE(WaitPlayable());
    video_->playAd();
    Frames(45);
    // Leaves Menu as the last entry. The second result must reach its newer callback, which is why
    // "menu2" is expected and "menu" never appears.
    video_->UnRegister("Shop");
    ASSERT_TRUE(WaitPlayable(200));
    video_->playAd();
    Frames(45);
    EXPECT_EQ(got, (std::vector<std::string>{"shop", "menu2"}));
}

TEST_F(VideoServiceTest, APlayFailurePaysNothingAndTheMusicSwitchSetsTheSound) {
    ASSERT_TRUE(WaitPlayable());
    network_->failPlay = true;
    const int64_t chips = Record().PlayerChip;
    video_->playAd();
    // The count rises with the attempt and is not given back when playing fails.
    EXPECT_EQ(Record().DayVideoCount, 1) << "the day's count already rose";
    Frames(60);
    EXPECT_EQ(Record().PlayerChip, chips);
    // The music switch decides the video's sound.
    network_->failPlay = false;
    // Changed before the call, because the sound is decided when a video starts.
    Record().IsMusicOpen = false;
    video_->playAd();
    EXPECT_FALSE(network_->soundEnabled);
}

}  // namespace
