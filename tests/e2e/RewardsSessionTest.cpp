// The reward features end to end in the running game, on a clock synchronised with the local
// time service: an achievement step claimed and saved, a favo box opened at the table and its
// item found in the album, the free bonus collected, the game clock moved on by BonusTime and
// the bonus collected again. A scripted session of the program shoots the screens.
#include <gtest/gtest.h>

#include <fstream>

#include "InProcessLaunch.h"
#include "LaunchFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/TimeManager.h"
#include "game/shell/XmlConfigManager.h"
#include "platform/ServicesProcess.h"
#include "platform/TempFolder.h"

namespace p38e2e {
namespace {

constexpr int32_t kSpinFever = 19;

// A player past the tutorial with one achievement step to claim and a full favo box.
game::GameData RewardsRecord() {
    game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
    record.TutorialIndex = 23;
    record.Version = 120;
    record.PlayerChip = 50000;
    record.FavoBoxCount = 300;
    record.AchieveCompleteInfoList.resize(24);
    for (int32_t i = 0; i < 24; ++i)
        record.AchieveCompleteInfoList[size_t(i)].Id = i;
    record.AchieveCompleteInfoList[kSpinFever].FinishCount = 120;
    record.AchieveCompleteInfoList[kSpinFever].FinishStep = 1;
    return record;
}

class RewardsSession : public InProcessLaunch {
  protected:
    void SetUp() override {
        InProcessLaunch::SetUp();
        services_ = std::make_unique<p38test::ServicesProcess>(temp_ / "requests.db");
        ::setenv("P38_TimeUrl", services_->Url("/time").c_str(), 1);
        ASSERT_TRUE(
            game::SaveDataHelper::SaveData(game::GameDataManager::DataKey, RewardsRecord()));
    }
    void TearDown() override {
        InProcessLaunch::TearDown();
        services_.reset();
    }
    void Press(const std::string& path) {
        engine::Node* n = engine::World::Find(path);
        ASSERT_NE(n, nullptr) << path;
        auto* b = n->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->IsInteractable()) << path;
        b->Press();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30)
            Frame();
    }
    bool Shown(const std::string& path) {
        engine::Node* n = engine::World::Find(path);
        return n && n->activeInHierarchy();
    }
    game::GameData& Record() { return *game::GameDataManager::GameData; }
    const game::XmlConfig& Config() { return *game::XmlConfigManager::Instance()->XmlConfig; }
    // The screen as it is now, drawn offscreen into build/shots/rewards/`name`.
    static void Shoot(const std::string& name) {
        const char* build = std::getenv("P38_BUILD_DIR");
        const fs::path dir = fs::path(build ? build : "build") / "shots" / "rewards";
        fs::create_directories(dir);
        engine::OffscreenRenderer r(engine::Screen::width, engine::Screen::height,
                                    std::getenv("P38_ASSETS"));
        engine::UiPass::Layout();
        r.BeginFrame({0, 0, 0, 255});
        engine::UiPass::Draw(r);
        r.EndFrame();
        EXPECT_TRUE(r.SaveScreenshot((dir / name).string())) << name;
    }

    p38test::TempFolder temp_;
    std::unique_ptr<p38test::ServicesProcess> services_;
};

TEST_F(RewardsSession, ClaimOpenABoxFindTheItemAndCollectTheBonusTwice) {
    Launch();
    ASSERT_TRUE(StillFramesUntil(InMenu));
    ASSERT_TRUE(game::TimeManager::Init->Sync());
    Run(0.5);

    // Achievements: the one claimable card comes first; its claim pays and is saved at once.
    Press("Canvas/AchieveController");
    Run(1);
    const std::string card = "AchievementPanel/Items/Viewport/Content/Item0";
    ASSERT_TRUE(Shown(card + "/UnCompleteGo/RewardGo"));
    const int32_t stepReward = Config().AchievementInfoList[kSpinFever].GoalRewardList()[0];
    EXPECT_EQ(engine::World::Find(card + "/UnCompleteGo/rewardLine/RewardText")
                  ->GetComponent<engine::Text>()
                  ->text,
              std::to_string(stepReward))
        << "the reward as a plain number";
    const int64_t beforeClaim = Record().PlayerChip;
    Press(card + "/UnCompleteGo/RewardGo");
    EXPECT_EQ(Record().PlayerChip - beforeClaim, stepReward);
    const auto saved = game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->AchieveCompleteInfoList[kSpinFever].RewardStep, 1);
    Run(1);
    EXPECT_TRUE(Shown(card + "/UnCompleteGo/BarGo"));
    Press("AchievementPanel/Btn_Close");
    Run(0.5);
    EXPECT_EQ(engine::World::Find("AchievementPanel"), nullptr);

    // The free bonus, then BonusTime later on the game clock, again. The menu opened with the
    // bonus ready shows its frame; the chips fly onto the balance.
    EXPECT_TRUE(Shown("Canvas/BonusController/frame"));
    Shoot("bonus_ready.png");
    const int64_t beforeBonus = Record().PlayerChip;
    Press("Canvas/BonusController/collect");
    Run(0.7);
    Shoot("bonus_flight.png");
    Run(0.5);
    Shoot("bonus_landing.png");
    Run(2.3);
    EXPECT_FALSE(Shown("Canvas/BonusController/frame")) << "waiting again";
    EXPECT_EQ(Record().PlayerChip - beforeBonus, Config().BonusReward);
    EXPECT_TRUE(Shown("Canvas/BonusController/countdown"));
    EXPECT_FALSE(Shown("Canvas/BonusController/collect"));
    Frame(Config().BonusTime);
    Frame();
    ASSERT_TRUE(Shown("Canvas/BonusController/collect"));
    Press("Canvas/BonusController/collect");
    Run(3.5);
    EXPECT_EQ(Record().PlayerChip - beforeBonus, 2 * Config().BonusReward);

    // The table: open the favo box, pick the middle box, which holds a favo item.
    Press("Canvas/RoomItems/Viewport/Content/Room0");
    ASSERT_TRUE(
        FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "PlayScene"; }, 300));
    Run(0.5);
    const std::vector<int32_t> countsBefore = game::Tombstone::Instance().FavoItemList;
    Press("Canvas/FavoBoxController");
    EXPECT_EQ(Record().FavoBoxCount, 0);
    Run(1.5);
    int64_t itemPrize = 0;  // the uniform draw value that lands on the first item prize
    for (const auto& prize : Config().BoxReward->BoxRewardItemList) {
        if (prize.Type == 0) break;
        itemPrize += prize.Prop;
    }
    engine::GetRandom().ForceNext(itemPrize);
    Press("Canvas/FavoBoxPanel/boxes/Box1");
    Run(4);
    EXPECT_EQ(engine::World::Find("Canvas/FavoBoxPanel"), nullptr);
    const std::vector<int32_t>& counts = game::Tombstone::Instance().FavoItemList;
    int32_t won = -1;
    for (size_t i = 0; i < counts.size(); ++i)
        if (counts[i] != countsBefore[i]) won = int32_t(i);
    ASSERT_GE(won, 0) << "a favo item was won";
    EXPECT_EQ(counts[size_t(won)], countsBefore[size_t(won)] + 1);

    // Back in the menu, the album shows it on its group's page.
    Press("Canvas/InfoParent/backBtn");
    ASSERT_TRUE(FramesUntil(InMenu, 300));
    Run(0.5);
    Press("Canvas/RoomItems/Viewport/Content/Favo");
    Run(0.5);
    ASSERT_TRUE(Shown("FavoPanel/GroupPanel"));
    const int32_t group = won / 10, slot = won % 10;
    Press("FavoPanel/GroupPanel/Scroll/Content/Group" + std::to_string(group));
    Frame();
    const std::string item = "FavoPanel/GroupDetailPanel/items/Item" + std::to_string(slot);
    ASSERT_TRUE(Shown(item + "/count"));
    EXPECT_EQ(engine::World::Find(item + "/count/Text")->GetComponent<engine::Text>()->text,
              std::to_string(counts[size_t(won)]));
}

// The program itself, offline, with the record above: the achievements screen, the album and
// a group page, and the favo box opening, each shot. The pictures are kept under
// build/shots/rewards for a look.
class RewardShots : public LaunchTest {};

TEST_F(RewardShots, AchievementsAlbumAndBoxOpeningAreShot) {
    WriteRecord(RewardsRecord());
    const char* build = std::getenv("P38_BUILD_DIR");
    const fs::path shots = fs::path(build ? build : "build") / "shots" / "rewards";
    fs::create_directories(shots);
    const std::string at = shots.string() + "/";
    // The favo entry lies off the screen to the right: the list is dragged to it first.
    const Session s =
        Run("frames 10\n"
            "tap Canvas/AchieveController\nwait 1.2\nexpect AchievementPanel visible\n"
            "shot " +
            at +
            "achievements.png\n"
            "tap AchievementPanel/Items/Viewport/Content/Item0/UnCompleteGo/RewardGo\nwait 0.3\n"
            "shot " +
            at +
            "achievements_claim.png\nwait 1\nback\nframes 3\n"
            "drag Canvas/RoomItems/Viewport/Content/Room2 Canvas/RoomItems/Viewport/Content/Room1\n"
            "wait 1\nshot " +
            at +
            "menu_dragged.png\ntap Canvas/RoomItems/Viewport/Content/Favo\nwait 0.6\n"
            "expect FavoPanel visible\nshot " +
            at +
            "album.png\n"
            "tap FavoPanel/GroupPanel/Scroll/Content/Group0\nwait 0.5\n"
            "shot " +
            at +
            "album_page.png\nback\nframes 3\nback\nframes 3\n"
            "quit\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const Session box =
        Run("frames 10\ntap Canvas/RoomItems/Viewport/Content/Room0\nwait 2\n"
            "tap Canvas/FavoBoxController\nwait 1.6\nexpect Canvas/FavoBoxPanel visible\n"
            "shot " +
            at +
            "box.png\n"
            "tap Canvas/FavoBoxPanel/boxes/Box1\nwait 0.9\nshot " +
            at +
            "box_pick.png\n"
            "wait 1.5\nshot " +
            at +
            "box_others.png\n"
            "expect Canvas/FavoBoxPanel/boxes/Box0/ResultGo visible\n"
            "expect Canvas/FavoBoxPanel/boxes/Box2/ResultGo visible\nwait 2\n"
            "quit\n");
    ASSERT_EQ(box.exitCode, 0) << box.output;
    for (const char* name : {"achievements", "album", "album_page", "box", "box_others"})
        EXPECT_TRUE(fs::exists(shots / (std::string(name) + ".png"))) << name;
    const auto record = ReadRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->AchieveCompleteInfoList[kSpinFever].RewardStep, 1);
}

}  // namespace
}  // namespace p38e2e
