// A single-zero table in the real program, headless and offline: the wheel chosen in the menu,
// two rounds in the first room (0 comes, then 36), the history dialog's counts and shares and
// the pay table on that wheel, and what the record keeps: the choice, and histories apart from
// the American ones. A later launch opens the same wheel. Screenshots go to $P38_SHOT_DIR when
// it is set.
#include <cstdlib>
#include <string>

#include "LaunchFixture.h"
#include "game/rules/LedgerFormulas.h"
#include "game/rules/Wheel.h"

namespace p38e2e {
namespace {

class SingleZeroSession : public LaunchTest {
  protected:
    std::string Shot(const std::string& name) const {
        const char* keep = std::getenv("P38_SHOT_DIR");
        return ((keep && *keep ? fs::path(keep) : dir_) / name).string();
    }
};

constexpr const char* kRooms = "Canvas/RoomItems/Viewport/Content/";
constexpr const char* kPanel = "Canvas/HistoryPanel/panel/";

TEST_F(SingleZeroSession, ChosenInTheMenuPlayedPaidAndKeptApart) {
    game::GameData record = ReturningPlayer(10000);
    // An American history of the first room that the single-zero table must not touch.
    record.HistorySpinList = {"0|37_37_5"};
    WriteRecord(record);
    const std::string rooms = kRooms;
    const std::string panel = kPanel;
    const std::string script =
        "frames 12\n"
        "expect " +
        rooms +
        "Room0/wheel/label text \"Double zero\"\n"
        "tap Canvas/WheelChoice/european\n"
        "frames 2\n"
        "expect " +
        rooms +
        "Room0/wheel/label text \"Single zero\"\n"
        "shot " +
        Shot("single-zero-menu.png") +
        "\n"
        "tap " +
        rooms +
        "Room0\n"
        "wait 2\n"
        "expect Canvas/TableParent/board/cell0 visible\n"
        // 10 on 0 and 10 on red; 0 comes: 0 pays 35 to 1 (360 back), red loses.
        "tap Canvas/TableParent/ColliderLayer/Straight/1_0\n"
        "tap Canvas/TableParent/ColliderLayer/Outside/red\n"
        "random 0\n"
        "tap Canvas/TableParent/spinBtn\n"
        "wait 6.3\n"
        "shot " +
        Shot("single-zero-landed.png") +
        "\n"
        "wait 6\n"
        "expect Canvas/ChipInfo/text text \"10,340\"\n"
        // 10 on red; 36 comes: 20 back.
        "tap Canvas/TableParent/ColliderLayer/Outside/red\n"
        "random 36\n"
        "tap Canvas/TableParent/spinBtn\n"
        "wait 12\n"
        "expect Canvas/ChipInfo/text text \"10,350\"\n"
        "shot " +
        Shot("single-zero-table.png") +
        "\n"
        "tap Canvas/InfoParent/historyBtn\n"
        "frames 3\n"
        "expect " +
        panel +
        "numbers/counts/n37 hidden\n"
        "expect " +
        panel +
        "numbers/counts/n0 visible\n"
        "shot " +
        Shot("single-zero-history.png") +
        "\n"
        "tap " +
        panel +
        "tabs/shares\n"
        "frames 2\n"
        // Red holds 18 of the 37 pockets, the one zero 1.
        "expect " +
        panel +
        "shares/row0/class0/expected text \"expected 48.6%\"\n"
        "expect " +
        panel +
        "shares/row0/class2/expected text \"expected 2.7%\"\n"
        "shot " +
        Shot("single-zero-shares.png") +
        "\n"
        "back\n"
        "frames 2\n"
        "tap Canvas/InfoParent/payTableBtn\n"
        "frames 12\n"
        "shot " +
        Shot("single-zero-paytable.png") +
        "\n"
        "back\n"
        "frames 2\n"
        "quit\n";
    Session s = Run(script);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto after = ReadRecord();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->PlayerChip, 10350);
    EXPECT_EQ(after->TableWheel, std::optional<std::string>("European"));
    // The American history is as it was; the single-zero one ends with the two rounds and
    // holds no 00.
    ASSERT_FALSE(after->HistorySpinList.empty());
    EXPECT_EQ(after->HistorySpinList.front(), "0|37_37_5");
    ASSERT_EQ(after->EuropeanHistorySpinList.size(), 1u);
    std::vector<std::string> warnings;
    auto spins = game::ParseHistoryText(after->EuropeanHistorySpinList[0], game::Wheel::European(),
                                        warnings);
    ASSERT_TRUE(spins);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(spins->Room, 0);
    ASSERT_GE(spins->Numbers.size(), 2u);
    EXPECT_EQ(spins->Numbers.end()[-2], 0);
    EXPECT_EQ(spins->Numbers.back(), 36);

    // The choice is remembered: the next launch's first room is the single-zero table.
    const std::string again =
        "frames 12\n"
        "expect " +
        rooms +
        "Room0/wheel/label text \"Single zero\"\n"
        "tap " +
        rooms +
        "Room0\n"
        "wait 2\n"
        "expect Canvas/TableParent/ColliderLayer/Corner/4_0_2 visible\n"
        // The racetrack runs round the single-zero wheel's 37 pockets.
        "tap Canvas/TableParent/Tools/trackBtn\n"
        "frames 2\n"
        "expect Canvas/TableParent/Tools/track/cells/num0 visible\n"
        "shot " +
        Shot("single-zero-track.png") +
        "\n"
        "quit\n";
    Session s2 = Run(again);
    ASSERT_EQ(s2.exitCode, 0) << s2.output;
}

}  // namespace
}  // namespace p38e2e
