// The comfort switches in the real program, headless and offline: a round with every switch
// off, then the three switches turned on in the settings dialog and the same round at a table
// in reduced motion (the result shown at once, the same balance), then a relaunch that finds
// them kept, and the table in high contrast with larger numbers on other screen shapes.
// Screenshots go to $P38_SHOT_DIR when it is set.
#include <cstdlib>
#include <string>

#include "LaunchFixture.h"

namespace p38e2e {
namespace {

constexpr int64_t kStart = 250000;
const std::string kPanel = "Canvas/SettingPanel/panel/";
const std::string kLabel = "Canvas/TableParent/Wheel/roulettebg/SpinResult";

class ComfortSession : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        game::GameData record = ReturningPlayer(kStart);
        WriteRecord(record);
    }
    std::string Shot(const std::string& name) const {
        const char* keep = std::getenv("P38_SHOT_DIR");
        return (keep && *keep ? fs::path(keep) : dir_) / name;
    }
    // Into the second room (chips of 100 up), 100 on 17 and 100 on red, and a spin on 17.
    static std::string PlayOnSeventeen() {
        const std::string spots = "Canvas/TableParent/ColliderLayer/";
        return "tap Canvas/RoomItems/Viewport/Content/Room1\n"
               "wait 2\n"
               "expect Canvas/TableParent/chipBg/1chip/Text text \"100\"\n"
               "tap Canvas/TableParent/chipBg/1chip\n"
               "tap " +
               spots +
               "Straight/1_17\n"
               "tap " +
               spots +
               "Outside/red\n"
               "random 17\n"
               "tap Canvas/TableParent/spinBtn\n";
    }
    static std::string ExpectSwitches(const char* state) {
        std::string out;
        for (const char* name : {"motion", "contrast", "numbers"})
            out += "expect " + kPanel + name + "/state text \"" + state + "\"\n";
        return out;
    }
};

TEST_F(ComfortSession, SwitchesFromTheSettingsShapeTheTableAndAreKept) {
    // Every switch off: the full run; at 2.6 s the ball is still rolling.
    Session plain = Run("frames 12\n" + PlayOnSeventeen() +
                        "wait 2.6\n"
                        "expect " +
                        kLabel +
                        " hidden\n"
                        "wait 10\n"
                        "quit\n");
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    const auto afterPlain = ReadRecord();
    ASSERT_TRUE(afterPlain);
    const int64_t won = afterPlain->PlayerChip - kStart;
    EXPECT_EQ(won, 36 * 100 - 200);  // the straight up paid with its stake, red lost

    // The switches on in the dialog, then the same round: the wheel stops at 2.4 s with the
    // number shown at once and the bets settled; the tray opens again 2 s later.
    Session comfort =
        Run("frames 12\n"
            "tap Canvas/settingBtn\n"
            "frames 3\n" +
            ExpectSwitches("Off") + "shot " + Shot("comfort-settings-off.png") +
            "\n"
            "tap " +
            kPanel +
            "motion\n"
            "tap " +
            kPanel +
            "contrast\n"
            "tap " +
            kPanel +
            "numbers\n"
            "frames 2\n" +
            ExpectSwitches("On") + "shot " + Shot("comfort-settings-on.png") +
            "\n"
            "back\n"
            "frames 2\n" +
            PlayOnSeventeen() +
            "wait 1.2\n"
            "shot " +
            Shot("comfort-table-spin.png") +
            "\n"
            "wait 1.4\n"
            "expect " +
            kLabel +
            " visible\n"
            "expect " +
            kLabel +
            "/Text text \"17\"\n"
            "expect Canvas/TableParent/MaskLayer/mask_17 visible\n"
            "shot " +
            Shot("comfort-table-result.png") +
            "\n"
            "wait 2.4\n"
            "expect " +
            kLabel +
            " hidden\n"
            "expect Canvas/TableParent/chipBgMask hidden\n"
            "shot " +
            Shot("comfort-table.png") +
            "\n"
            "wait 1\n"
            "tap Canvas/TableParent/Tools/trackBtn\n"
            "expect Canvas/TableParent/Tools/track visible\n"
            "shot " +
            Shot("comfort-track.png") +
            "\n"
            "quit\n");
    ASSERT_EQ(comfort.exitCode, 0) << comfort.output;
    const auto afterComfort = ReadRecord();
    ASSERT_TRUE(afterComfort);
    EXPECT_TRUE(afterComfort->ReducedMotion);
    EXPECT_TRUE(afterComfort->HighContrast);
    EXPECT_TRUE(afterComfort->LargerNumbers);
    EXPECT_EQ(afterComfort->PlayerChip - afterPlain->PlayerChip, won);
    EXPECT_EQ(afterComfort->PlayerExp - afterPlain->PlayerExp, afterPlain->PlayerExp);
    EXPECT_EQ(afterComfort->FavoBoxCount - afterPlain->FavoBoxCount, afterPlain->FavoBoxCount);

    // A new launch shows them on.
    Session again =
        Run("frames 12\n"
            "tap Canvas/settingBtn\n"
            "frames 3\n" +
            ExpectSwitches("On") + "quit\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;

    // The dialog and the high-contrast table with larger numbers on a 2:1 and a 4:3 screen,
    // mid-result.
    for (const char* size : {"1440x720", "1024x768"}) {
        Session shaped =
            Run("frames 12\n"
                "tap Canvas/settingBtn\n"
                "frames 3\n" +
                    ExpectSwitches("On") + "shot " +
                    Shot(std::string("comfort-settings-") + size + ".png") +
                    "\n"
                    "back\n"
                    "frames 2\n" +
                    PlayOnSeventeen() +
                    "wait 2.6\n"
                    "expect " +
                    kLabel +
                    " visible\n"
                    "shot " +
                    Shot(std::string("comfort-table-") + size + ".png") +
                    "\n"
                    "quit\n",
                "", std::string("--size ") + size);
        ASSERT_EQ(shaped.exitCode, 0) << size << "\n" << shaped.output;
    }
}

TEST_F(ComfortSession, WithReducedMotionALevelUpDialogOpensStill) {
    game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
    record.TutorialIndex = 23;
    record.PlayerChip = 50000;
    record.PlayerExp = 39;  // level 1 needs 40; level 2 pays 2000
    record.Version = 120;
    record.ReducedMotion = true;
    WriteRecord(record);
    // The round settles when the wheel stops (2.4 s) and its result shows for 2 s; then the
    // dialog is up at once with its banner in place, where the full show keeps it hidden for
    // half a second.
    Session s =
        Run("frames 12\n"
            "tap Canvas/RoomItems/Viewport/Content/Room0\n"
            "wait 1\n"
            "tap Canvas/TableParent/ColliderLayer/Outside/red\n"
            "random 7\n"
            "tap Canvas/TableParent/spinBtn\n"
            "wait 2.6\n"
            "expect Canvas/TableParent/Wheel/roulettebg/ResultBanner visible\n"
            "wait 2\n"
            "expect Canvas/LevelUpPanel/panel/badge/level text \"2\"\n"
            "expect Canvas/LevelUpPanel/topBg visible\n"
            "shot " +
            Shot("comfort-levelup.png") +
            "\n"
            "wait 1\n"
            "tap Canvas/LevelUpPanel/panel/collectBtn\n"
            "frames 3\n"
            "back\n"
            "frames 2\n"
            "quit\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const auto after = ReadRecord();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->PlayerLevel, 2);
    // The first room's 10 on red won, and the level's reward.
    EXPECT_EQ(after->PlayerChip, 50000 + 10 + 2000);
}

}  // namespace
}  // namespace p38e2e
