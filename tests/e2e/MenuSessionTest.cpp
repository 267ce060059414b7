// The menu in the real program, headless and offline: a player past the tutorial sees the
// rooms with their limits and opens the settings; a player in the hand-over can only enter
// the first room, which ends the hand-over. Screenshots go to $P38_SHOT_DIR when it is set.
#include <cstdlib>

#include "LaunchFixture.h"

namespace p38e2e {
namespace {

class MenuSession : public LaunchTest {
  protected:
    // A record of a player who has `tutorialIndex` and some chips.
    void WritePlayer(int32_t tutorialIndex) {
        game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        record.TutorialIndex = tutorialIndex;
        record.PlayerChip = 250000;
        record.PlayerLevel = 7;
        record.PlayerExp = 40;
        record.Version = 120;
        WriteRecord(record);
    }
    // Where `name` is written: the shot folder when one is given, else the test's folder.
    std::string Shot(const std::string& name) const {
        const char* keep = std::getenv("P38_SHOT_DIR");
        return (keep && *keep ? fs::path(keep) : dir_) / name;
    }
};

constexpr const char* kRooms = "Canvas/RoomItems/Viewport/Content/";

TEST_F(MenuSession, PastTheTutorialEveryEntryIsOpenAndTheSettingsShowTheRecord) {
    WritePlayer(23);
    const std::string rooms = kRooms;
    Session s =
        Run("frames 12\n"
            "expect Canvas/ChipInfo/ChipText text \"250K\"\n"
            "expect Canvas/LevelInfo/badge/LevelText text \"7\"\n"
            "expect " +
            rooms +
            "Room1/bets text \"100-250K\"\n"
            "expect " +
            rooms +
            "Room0/hand hidden\n"
            "shot " +
            Shot("menu.png") +
            "\n"
            "tap Canvas/settingBtn\n"
            "frames 3\n"
            "expect Canvas/SettingPanel/panel/version/value text \"1.2.3\"\n"
            "shot " +
            Shot("settings.png") +
            "\n"
            "tap Canvas/SettingPanel/panel/music/btn\n"
            "tap Canvas/SettingPanel/panel/language/btn\n"
            "frames 2\n"
            "expect Canvas/SettingPanel/panel/LanguageChangeObj visible\n"
            "shot " +
            Shot("languages.png") +
            "\n"
            "back\n"
            "frames 2\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto record = ReadRecord();
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->IsMusicOpen);
    EXPECT_EQ(record->TutorialIndex, 23);
}

TEST_F(MenuSession, TheHandOverLeadsOnlyIntoTheFirstRoom) {
    WritePlayer(22);
    const std::string rooms = kRooms;
    // The settings stay shut and the second room locked; the first room opens the table.
    Session s =
        Run("frames 12\n"
            "expect " +
            rooms +
            "Room0/hand visible\n"
            "shot " +
            Shot("handover.png") +
            "\n"
            "tap Canvas/settingBtn\n"
            "tap " +
            rooms +
            "Room1\n"
            "frames 3\n"
            "tap " +
            rooms +
            "Room0\n"
            "frames 5\n"
            "expect Canvas/TableParent visible\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_NE(s.output.find("Loading Scene:"), std::string::npos) << s.output;
    auto record = ReadRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TutorialIndex, 23);
}

}  // namespace
}  // namespace p38e2e
