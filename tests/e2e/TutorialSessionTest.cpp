// The tutorial in the real program, headless and offline: a new player taps through all 22
// steps, lands in the menu's hand-over and enters the first room; the next launch opens the
// menu; a replay from the settings keeps the record's stage and its chips; quitting during a
// first tutorial skips it for good. Screenshots go to $P38_SHOT_DIR when it is set.
#include <cstdlib>
#include <string>

#include "InProcessLaunch.h"
#include "LaunchFixture.h"
#include "game/progress/Tombstone.h"
#include "game/shell/SaveDataHelper.h"
#include "game/tutorial/TutorialPanel.h"

namespace p38e2e {
namespace {

constexpr const char* kGuide = "Canvas/TutorialPanel/";
constexpr const char* kRooms = "Canvas/RoomItems/Viewport/Content/";

// Script lines that take a player from the first step to the one numbered `to` (0 to 22,
// 22 being the finish), tapping what each step asks; `shots` names a folder for pictures of
// four steps, or is empty.
std::string Steps(int to, const std::string& shots = "") {
    std::string s;
    auto shot = [&](const char* name) {
        if (!shots.empty()) s += "shot " + shots + "/" + name + "\n";
    };
    const std::string large = std::string(kGuide) + "FirstPanel/card/nextBtn";
    const std::string small = std::string(kGuide) + "NextPanel/nextBtn";
    s += "expect " + std::string(kGuide) + "FirstPanel visible\n";
    shot("tutorial_step00.png");
    for (int step = 0; step < to; ++step) {
        if (step == 0 || step == 21) {
            s += "tap " + large + "\nframes 2\n";
        } else if (step == 2) {
            s += "wait 1.5\n";
            shot("tutorial_step02.png");
            s += "drag Canvas/TableParent/chipBg/1chip "
                 "Canvas/TableParent/ColliderLayer/Outside/red\n"
                 "frames 2\n"
                 "expect " +
                 small + " hidden\n";
        } else if (step == 3) {
            s += "tap Canvas/TableParent/spinBtn\nwait 10\n";
        } else if (step >= 8 && step <= 20) {
            s += "wait 1.9\n";
            if (step == 12) {
                // the chip on the trio; its numbers blink, so one of two pictures half a
                // second apart shows them lit
                shot("tutorial_step12.png");
                s += "wait 0.5\n";
                shot("tutorial_step12b.png");
            }
            s += "tap " + small + "\nframes 2\n";
        } else {
            s += "tap " + small + "\nframes 2\n";
        }
        if (step == 3) shot("tutorial_step04.png");
    }
    return s;
}

class TutorialSession : public LaunchTest {
  protected:
    std::string ShotDir() const {
        const char* keep = std::getenv("P38_SHOT_DIR");
        return keep && *keep ? std::string(keep) : dir_.string();
    }
    void WritePlayer(int32_t tutorialIndex) {
        game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        record.TutorialIndex = tutorialIndex;
        record.PlayerChip = 5000;
        record.Version = 120;
        WriteRecord(record);
    }
};

TEST_F(TutorialSession, ANewPlayerTapsThroughEveryStepIntoTheHandOverAndTheFirstRoom) {
    const std::string rooms = kRooms;
    Session s = Run("frames 12\n" + Steps(22, ShotDir()) +
                    "wait 1\n"
                    "expect " +
                    rooms +
                    "Room0/hand visible\n"
                    "tap " +
                    rooms +
                    "Room1\n"
                    "frames 3\n"
                    "expect " +
                    rooms +
                    "Room0/hand visible\n"
                    "tap " +
                    rooms +
                    "Room0\n"
                    "wait 1\n"
                    "expect Canvas/TableParent visible\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto record = ReadRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TutorialIndex, 23) << "the first room ends the hand-over";
    EXPECT_EQ(record->PlayerChip, 20000 - 10 + 20) << "the bet on red was charged and paid";
    EXPECT_EQ(record->PlayerExp, 0);

    s = Run("frames 12\nexpect " + rooms + "Room0/hand hidden\nexpect Canvas/RoomItems visible\n");
    EXPECT_EQ(s.exitCode, 0) << "the next launch opens the menu\n" << s.output;
    EXPECT_EQ(ReadRecord()->TutorialIndex, 23);
}

TEST_F(TutorialSession, AReplayFromTheSettingsKeepsTheRecordAndItsChips) {
    WritePlayer(23);
    Session s =
        Run("frames 12\n"
            "tap Canvas/settingBtn\n"
            "frames 3\n"
            "tap Canvas/SettingPanel/panel/tutorial/btn\n"
            "frames 3\n" +
            Steps(5) + "expect " + std::string(kGuide) +
            "NextPanel/title text \"Inside Bets\"\n"
            "tap " +
            std::string(kGuide) +
            "skipBtn\n"
            "wait 1\n"
            "expect Canvas/RoomItems visible\n"
            "expect " +
            std::string(kRooms) + "Room0/hand hidden\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto record = ReadRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TutorialIndex, 23);
    EXPECT_EQ(record->PlayerChip, 5000) << "a replay moves no chips";
}

TEST_F(TutorialSession, QuittingAtAStepStoresWhatTheNextStartNeeds) {
    struct Case {
        int32_t before;  // the record's stage at launch
        int reach;       // the step the player quits at (22: after finishing, in the menu)
        const char* extra;
        int32_t stored;
    } cases[] = {
        {0, 0, "", 23},
        {0, 2, "", 23},
        {0, 3, "tap Canvas/TableParent/spinBtn\nwait 2\n", 23},  // mid-spin
        {0, 8, "", 23},
        {0, 21, "", 23},
        {0, 22, "wait 1\n", 22},  // finished: the hand-over waits for the next start
        {23, 9, "", 23},          // a replay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.before) + ", step " + std::to_string(c.reach));
        fs::remove_all(DataDir());
        fs::create_directories(DataDir());
        std::string script = "frames 12\n";
        if (c.before != 0) {
            WritePlayer(c.before);
            script +=
                "tap Canvas/settingBtn\nframes 3\ntap "
                "Canvas/SettingPanel/panel/tutorial/btn\nframes 3\n";
        }
        Session s = Run(script + Steps(c.reach) + c.extra + "quit\n");
        ASSERT_EQ(s.exitCode, 0) << s.output;
        auto record = ReadRecord();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->TutorialIndex, c.stored);
    }
}

class TutorialLifecycle : public InProcessLaunch {};

TEST_F(TutorialLifecycle, GoingToTheBackgroundMidWayKeepsTheTutorialForTheNextStart) {
    Launch();
    ASSERT_TRUE(StillFramesUntil(InTutorial));
    ASSERT_TRUE(FramesUntil([] { return game::TutorialPanel::Instance != nullptr; }, 10));
    game::TutorialPanel::Instance->OnClick(1);
    game::TutorialPanel::Instance->OnClick(1);
    Frame();
    EXPECT_EQ(game::Tombstone::Instance().TutorialIndex, 2);
    engine::World::SendApplicationPause(true);
    auto stored = game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->TutorialIndex, 0);
    engine::World::SendApplicationPause(false);
    engine::World::SendApplicationQuit();
    stored = game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->TutorialIndex, 23);
}

}  // namespace
}  // namespace p38e2e
