// The table tools in the real program, headless and offline: neighbour bets from the
// racetrack, undo and double from the tools row, and a spin on 00 that pays the straight ups
// as any straight up is paid. Screenshots go to $P38_SHOT_DIR when it is set.
#include <cstdlib>
#include <string>

#include "LaunchFixture.h"

namespace p38e2e {
namespace {

class TableToolsSession : public LaunchTest {
  protected:
    std::string Shot(const std::string& name) const {
        const char* keep = std::getenv("P38_SHOT_DIR");
        return (keep && *keep ? fs::path(keep) : dir_) / name;
    }
};

TEST_F(TableToolsSession, NeighboursUndoAndDoubleThenAnOrdinaryRound) {
    game::GameData record = ReturningPlayer(250000);
    WriteRecord(record);
    const std::string tools = "Canvas/TableParent/Tools/";
    const std::string stacks = "Canvas/MoveLayer/stack_";
    Session s =
        Run("frames 12\n"
            "tap Canvas/RoomItems/Viewport/Content/Room1\n"
            "wait 2\n"
            "tap " +
            tools +
            "trackBtn\n"
            "expect " +
            tools +
            "track visible\n"
            "expect Canvas/TableParent/chipBg/1chip/Text text \"100\"\n"
            "tap Canvas/TableParent/chipBg/1chip\n"
            "tap " +
            tools +
            "track/n1\n"
            "tap " +
            tools +
            "track/cells/num00\n"
            "expect " +
            stacks +
            "1_1 visible\n"
            "expect " +
            stacks +
            "1_37 visible\n"
            "expect " +
            stacks +
            "1_27 visible\n"
            "wait 0.2\n"
            "shot " +
            Shot("tools-track.png") +
            "\n"
            "tap " +
            tools +
            "track/close\n"
            "expect " +
            tools +
            "track hidden\n"
            // The back key closes an open track and stays at the table.
            "tap " +
            tools +
            "trackBtn\n"
            "back\n"
            "frames 2\n"
            "expect " +
            tools +
            "track hidden\n"
            "expect Canvas/TableParent/spinBtn visible\n"
            "tap " +
            tools +
            "undoBtn\n"
            "frames 2\n"
            "tap " +
            tools +
            "doubleBtn\n"
            "wait 1.5\n"
            "shot " +
            Shot("tools-double.png") +
            "\n"
            "random 37\n"
            "tap Canvas/TableParent/spinBtn\n"
            "wait 12\n"
            "shot " +
            Shot("tools-round.png") +
            "\n"
            "quit\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto after = ReadRecord();
    ASSERT_TRUE(after);
    // Two chips of 100 each on 1 and 00 (27 was taken back before the double): 400 staked,
    // the 200 on 00 paid 35 to 1 with its stake.
    EXPECT_EQ(after->PlayerChip, 250000 - 400 + 200 * 36);
}

}  // namespace
}  // namespace p38e2e
