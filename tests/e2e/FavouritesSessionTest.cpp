// Favourite bets in the real program, headless and offline: the chips on the table saved and
// renamed, the table cleared, the favourite placed again with one tap and spun; a favourite
// over the balance and one over the room's limit refused with the table's notices; and after
// a relaunch the favourites are still there. Screenshots go to $P38_SHOT_DIR when it is set.
#include <cstdlib>
#include <string>
#include <vector>

#include "LaunchFixture.h"

namespace p38e2e {
namespace {

class FavouritesSession : public LaunchTest {
  protected:
    // The script with "@F/" standing for the favourites' node, "@S/" for the spots and
    // "@shot/" for the screenshot folder.
    std::string Script(std::string text) const {
        const char* keep = std::getenv("P38_SHOT_DIR");
        const std::string shots = (keep && *keep ? fs::path(keep) : dir_).string() + "/";
        for (auto [token, value] :
             {std::pair<std::string, std::string>{"@F/", "Canvas/TableParent/Favourites/"},
              {"@S/", "Canvas/TableParent/ColliderLayer/"},
              {"@shot/", shots}}) {
            for (size_t at = text.find(token); at != std::string::npos;
                 at = text.find(token, at + value.size()))
                text.replace(at, token.size(), value);
        }
        return text;
    }
};

TEST_F(FavouritesSession, SavedPlacedWithOneTapSpunAndStillThereAfterARelaunch) {
    game::GameData record = ReturningPlayer(200000);
    // Two favourites from before, with a damaged one between them (skipped, then dropped).
    record.FavouriteBetList = {"18_19:150000,1_36:60000|High roller", "1_5:x|damaged",
                               "1_5:25000|Over the top"};
    WriteRecord(record);

    // Room 1: chips 100, 500, 1000, 5000, 10000; limit 250000.
    const std::string backspaces = [] {
        std::string out;
        for (int i = 0; i < 17; ++i)  // the made-up name, character by character
            out += "key backspace\n";
        return out;
    }();
    Session first = Run(Script(R"(frames 12
tap Canvas/RoomItems/Viewport/Content/Room1
wait 2
tap Canvas/TableParent/chipBg/1chip
tap @S/Straight/1_17
tap Canvas/TableParent/chipBg/2chip
tap @S/Outside/red
tap Canvas/TableParent/chipBg/3chip
tap @S/Outside/column_1
expect Canvas/TableParent/betInfo/betText text "1,600"
tap @F/favBtn
expect @F/drawer visible
expect @F/drawer/slots/slot0/name text "High roller"
expect @F/drawer/slots/slot1/name text "Over the top"
expect @F/drawer/slots/slot2/name text "Empty slot"
tap @F/drawer/saveBtn
expect @F/drawer/slots/slot2/name text "17 · Red · +1"
expect @F/drawer/slots/slot2/total text "1,600"
expect @F/drawer/status text "Saved as “17 · Red · +1”"
wait 0.2
shot @shot/favourites-saved.png
tap @F/drawer/slots/slot2/rename
expect @F/drawer/field visible
)" + backspaces + R"(type "Lucky 17"
wait 0.3
shot @shot/favourites-rename.png
key return
expect @F/drawer/slots/slot2/name text "Lucky 17"
expect @F/drawer/status text "Renamed to “Lucky 17”"
tap @F/drawer/close
expect @F/drawer hidden
tap Canvas/TableParent/clearbetBtn
expect Canvas/TableParent/betInfo/betText text "0"
tap @F/favBtn
tap @F/drawer/saveBtn
expect @F/drawer/status text "Place chips on the table first, then save them"
tap @F/drawer/slots/slot0
expect Canvas/AlertPanel visible
expect Canvas/AlertPanel/panel/desc text "Not enough chips for that bet. Ways to get more:"
wait 0.5
shot @shot/favourites-balance.png
tap Canvas/AlertPanel/panel/okBtn
wait 1
expect Canvas/TableParent/betInfo/betText text "0"
tap @F/drawer/slots/slot2
expect @F/drawer hidden
expect Canvas/TableParent/betInfo/betText text "1,600"
expect Canvas/MoveLayer/stack_1_17 visible
expect Canvas/MoveLayer/stack_red visible
expect Canvas/MoveLayer/stack_column_1 visible
wait 0.5
shot @shot/favourites-placed.png
random 17
tap Canvas/TableParent/spinBtn
wait 12
quit
)"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("favourite 2 skipped"), std::string::npos) << first.output;
    auto afterFirst = ReadRecord();
    ASSERT_TRUE(afterFirst);
    // 100 on 17 paid 35 to 1 with its stake; red and the first dozen lost.
    EXPECT_EQ(afterFirst->PlayerChip, 200000 - 1600 + 3600);
    const std::vector<std::string> saved = {"18_19:150000,1_36:60000|High roller",
                                            "1_5:25000|Over the top",
                                            "1_17:100,red:500,column_1:1000|Lucky 17"};
    EXPECT_EQ(afterFirst->FavouriteBetList, saved);

    // A relaunch, in room 0: chips 10, 50, 100, 500, 1000; limit 20000.
    Session second = Run(Script(R"(frames 12
tap Canvas/RoomItems/Viewport/Content/Room0
wait 2
tap @F/favBtn
expect @F/drawer/slots/slot2/name text "Lucky 17"
tap @F/drawer/slots/slot1
expect Canvas/AlertPanel/panel/limit text "Table limit: 10-20000"
wait 0.5
shot @shot/favourites-limit.png
tap Canvas/AlertPanel/panel/okBtn
wait 1
expect Canvas/TableParent/betInfo/betText text "0"
tap @F/drawer/slots/slot2
expect Canvas/TableParent/betInfo/betText text "1,600"
tap Canvas/TableParent/Tools/undoBtn
expect Canvas/TableParent/betInfo/betText text "600"
tap @F/favBtn
tap @F/drawer/slots/slot1/del
expect @F/drawer/confirm/text text "Delete “Over the top”?"
wait 0.2
shot @shot/favourites-delete.png
tap @F/drawer/confirm/yes
expect @F/drawer/slots/slot1/name text "Lucky 17"
back
expect @F/drawer hidden
wait 1
expect @F/favBtn visible
expect Canvas/TableParent/betInfo/betText text "600"
quit
)"));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    auto afterSecond = ReadRecord();
    ASSERT_TRUE(afterSecond);
    EXPECT_EQ(afterSecond->FavouriteBetList, (std::vector<std::string>{saved[0], saved[2]}));
    EXPECT_EQ(afterSecond->PlayerChip, afterFirst->PlayerChip);  // nothing was spun
}

}  // namespace
}  // namespace p38e2e
