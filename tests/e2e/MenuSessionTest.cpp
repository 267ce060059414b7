// The menu in the real program, headless and offline: a player past the tutorial sees the
// rooms with their limits and opens the settings; a player in the hand-over can only enter
// the first room, which ends the hand-over. Screenshots go to $P38_SHOT_DIR when it is set.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "game/rules/LedgerFormulas.h"
#include "game/rules/Wheel.h"

namespace p38e2e {
namespace {

// Each test seeds a player record in the data folder's store, runs the real program on a script of
// taps and expected texts, then reads the record back to see what the session saved. WritePlayer
// or WriteRecord therefore comes before Run or RunAndSignal, and ReadRecord after it, since the
// store is opened here only while the program is not running. Screen contents are checked inside
// the script; chips, level, tutorial index, language and spin history are checked on the saved
// record.
class MenuSession : public LaunchTest {
  protected:
    // A record of a player who has `tutorialIndex` and some chips.
    void WritePlayer(int32_t tutorialIndex) {
        game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        // 23 is a player past the tutorial and 22 one still in the hand-over; entering the first
        // room moves 22 to 23.
        record.TutorialIndex = tutorialIndex;
        // The menu shows this amount shortened, as "250K".
        record.PlayerChip = 250000;
        record.PlayerLevel = 7;
        record.PlayerExp = 40;
        record.Version = 120;
        WriteRecord(record);
    }
    // Where `name` is written: the shot folder when one is given, else the test's folder.
    std::string Shot(const std::string& name) const {
        const char* keep = std::getenv("P38_SHOT_DIR");
        // An empty variable counts as unset. Pictures written to the test's own folder disappear
        // with it in TearDown.
        return (keep && *keep ? fs::path(keep) : dir_) / name;
    }
};

// Ends in a slash so that a room's name can follow directly.
constexpr const char* kRooms = "Canvas/RoomItems/Viewport/Content/";

TEST_F(MenuSession, PastTheTutorialEveryEntryIsOpenAndTheSettingsShowTheRecord) {
    WritePlayer(23);
    // A std::string is needed here: a string literal and a plain char pointer cannot be joined
    // with +.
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
    // The single tap on the music button has to reach the saved record, not just the panel.
    EXPECT_FALSE(record->IsMusicOpen);
    EXPECT_EQ(record->TutorialIndex, 23);
}

// A language chosen in the settings is saved at once: a kill right after it keeps it.
TEST_F(MenuSession, ALanguageChosenIsKeptThroughAKill) {
    WritePlayer(23);
    // The log command comes after the tap on the language, so the signal cannot be sent before the
    // choice unless the minute's wait for that line runs out. The long wait at the end keeps the
    // program alive until the signal arrives; without it the session could end by itself.
    const int status = RunAndSignal(
        "frames 12\n"
        "tap Canvas/settingBtn\n"
        "frames 3\n"
        "tap Canvas/SettingPanel/panel/language/btn\n"
        "frames 2\n"
        "tap Canvas/SettingPanel/panel/LanguageChangeObj/Chinese\n"
        "log the language is switched\n"
        "wait 3600\n",
        "the language is switched", "KILL");
    // The shell reports 128 + 9 = 137 for a process ended by SIGKILL. That signal cannot be
    // caught, so no shutdown code ran and the language below must have been written before it.
    EXPECT_EQ(status, 128 + SIGKILL);
    auto record = ReadRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Language, "Chinese") << "a launch reads the record's language first";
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
    // The record started at 22, so this step comes from entering the first room.
    EXPECT_EQ(record->TutorialIndex, 23);
}

TEST_F(MenuSession, FromTheMenuIntoTheSecondRoomForARoundAndBack) {
    // The second room has seen 20 spins: 17 five times, 8 five times, 3 three times, ...
    const std::vector<int32_t> spins = {17, 8, 17, 3,  8, 17, 21, 8,  3, 17,
                                        0,  8, 37, 17, 3, 8,  21, 36, 5, 12};
    game::GameData record = ReturningPlayer(250000);
    // An entry is the room's index, a bar, then the numbers joined by underscores, here
    // "1|17_8_17_3" and so on, with 37 standing for 00.
    std::string text = "1|";
    for (size_t i = 0; i < spins.size(); ++i)
        text += (i ? "_" : "") + std::to_string(spins[i]);
    record.HistorySpinList = {text};
    WriteRecord(record);
    const std::string rooms = kRooms;
    // The expected places follow from the counts: 17 and 8 have five each, 3 has three and 21 two.
    // Five numbers came once (0, 5, 12, 36 and 37), and the highest, 37, takes the fifth hot place
    // as "00". 1 is the lowest number that never came, so it leads the cold ones.
    const std::string history = "Canvas/HistoryPanel/panel/numbers/";
    // With 38 pockets, 94.74 % is 36/38 and 92.11 % is 35/38.
    const std::string rows = "Canvas/PayTablePanel/panel/view/viewport/content/";
    // No random command fixes the number here, so the checks after the session must hold whichever
    // pocket comes.
    Session s =
        Run("frames 12\n"
            "tap " +
            rooms +
            "Room1\n"
            "wait 1\n"
            "expect Canvas/TableParent visible\n"
            "tap Canvas/InfoParent/historyBtn\n"
            "frames 3\n"
            // Ties: the higher number first among the hot, the lower among the cold.
            "expect " +
            history +
            "hot/hot0/Text text \"17\"\n"
            "expect " +
            history +
            "hot/hot1/Text text \"8\"\n"
            "expect " +
            history +
            "hot/hot2/Text text \"3\"\n"
            "expect " +
            history +
            "hot/hot3/Text text \"21\"\n"
            "expect " +
            history +
            "hot/hot4/Text text \"00\"\n"
            "expect " +
            history +
            "cold/cold0/Text text \"1\"\n"
            "expect " +
            history +
            "counts/n17/count text \"5\"\n"
            "expect " +
            history +
            "counts/n37/count text \"1\"\n"
            "shot " +
            Shot("history.png") +
            "\n"
            "back\n"
            "frames 2\n"
            "tap Canvas/InfoParent/payTableBtn\n"
            "wait 0.5\n"
            "expect " +
            rows +
            "row0/rtp text \"94.74 %\"\n"
            "expect " +
            rows +
            "row5/rtp text \"92.11 %\"\n"
            "expect " +
            rows +
            "row18/pays text \"1 to 1\"\n"
            "shot " +
            Shot("paytable.png") +
            "\n"
            "back\n"
            "frames 2\n"
            "tap Canvas/TableParent/ColliderLayer/Outside/red\n"
            "tap Canvas/TableParent/spinBtn\n"
            "wait 12\n"
            "shot " +
            Shot("round.png") +
            "\n"
            "tap Canvas/InfoParent/backBtn\n"
            "wait 1\n"
            "expect Canvas/RoomItems visible\n"
            "shot " +
            Shot("back-in-menu.png") + "\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto after = ReadRecord();
    ASSERT_TRUE(after);
    // The round reached the room's history; the 100 on red was won or lost.
    std::vector<std::string> warnings;
    std::optional<game::RoomHistory> room;
    for (const std::string& item : after->HistorySpinList) {
        auto h = game::ParseHistoryText(item, game::Wheel::American(), warnings);
        // Entries that do not parse and those of other rooms are passed over.
        if (h && h->Room == 1) room = h;
    }
    ASSERT_TRUE(room);
    // The 20 seeded spins plus this round. It has to be an ASSERT, because the comparison below
    // reads 20 elements of the list and back() needs at least one.
    ASSERT_EQ(room->Numbers.size(), 21u);
    // Older spins keep their order and the new one goes at the end, which is why back() is this
    // round's number.
    EXPECT_TRUE(std::equal(spins.begin(), spins.end(), room->Numbers.begin()));
    // 0 and 00 are not red, so they lose the bet just as black does.
    const bool red = game::ColourOf(room->Numbers.back()) == game::PocketColour::Red;
    EXPECT_EQ(after->PlayerChip, 250000 + (red ? 100 : -100));
}

TEST_F(MenuSession, ARoundThatReachesAPayingLevelOpensTheLevelUpDialogThenTheRating) {
    // Built by hand because WritePlayer would set level 7, while this test needs the level of a
    // new record.
    game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
    record.TutorialIndex = 23;
    record.PlayerChip = 50000;
    // One point short, so any experience from the single round is enough to level up.
    record.PlayerExp = 39;  // level 1 needs 40; level 2 pays 2000
    record.Version = 120;
    WriteRecord(record);
    const std::string rooms = kRooms;
    // The order of the dialogs is part of the test: the rating panel is expected only after the
    // reward is collected, and the level tip is opened once back has been sent to it.
    Session s =
        Run("frames 12\n"
            "tap " +
            rooms +
            "Room0\n"
            "wait 1\n"
            "tap Canvas/TableParent/ColliderLayer/Outside/red\n"
            "tap Canvas/TableParent/spinBtn\n"
            "wait 10\n"
            "expect Canvas/LevelUpPanel/panel/badge/level text \"2\"\n"
            "expect Canvas/LevelUpPanel/panel/reward/value text \"2000\"\n"
            "shot " +
            Shot("levelup.png") +
            "\n"
            "tap Canvas/LevelUpPanel/panel/collectBtn\n"
            "frames 3\n"
            "expect Canvas/RateUsPanel visible\n"
            "shot " +
            Shot("rateus.png") +
            "\n"
            "back\n"
            "frames 2\n"
            "tap Canvas/LevelInfo\n"
            "frames 2\n"
            "expect Canvas/LevelTipPanel/panel/next/level text \"3\"\n"
            "shot " +
            Shot("leveltip.png") + "\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto after = ReadRecord();
    ASSERT_TRUE(after);
    // A win leaves 52010 chips and a loss 51990; a reward paid twice would give 54010 or 53990 and
    // fail the check below.
    EXPECT_EQ(after->PlayerLevel, 2);
    // The level paid 2000 once, beside the 10 on red won or lost.
    EXPECT_TRUE(after->PlayerChip == 50000 - 10 + 2000 || after->PlayerChip == 50000 + 10 + 2000)
        << after->PlayerChip;
}

}  // namespace
}  // namespace p38e2e
