// A player whose chips run out at the table: a bet they cannot cover opens the not-enough
// notice with the ways back there are then (the shop, a video while one is loaded, the gift
// box's chips; offline there is no free bonus), and the shop row leads there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "LaunchFixture.h"

namespace p38e2e {
namespace {

constexpr const char* kRows = "Canvas/AlertPanel/panel/offers/";

std::string ShotLine(const std::string& name) {
    const char* keep = std::getenv("P38_SHOT_DIR");
    return keep && *keep ? "shot " + (fs::path(keep) / name).string() + "\n" : "";
}

std::string Row(int i, const std::string& text) {
    return "expect " + std::string(kRows) + "row" + std::to_string(i) + "/label text \"" + text +
           "\"\n";
}

class BrokeSession : public LaunchTest {};

TEST_F(BrokeSession, NotEnoughChipsOffersEveryWayBackAndTheShopRowOpensTheShop) {
    game::GameData record = ReturningPlayer(5);  // less than the room's smallest chip, 10
    record.PlayerGift = 7;
    WriteRecord(record);
    const Session s =
        Run("frames 12\n"
            "tap Canvas/RoomItems/Viewport/Content/Room0\n"
            "wait 8\n"
            "tap Canvas/TableParent/ColliderLayer/Straight/1_17\n"
            "frames 3\n"
            "expect Canvas/AlertPanel/panel/ribbon/title text \"Out of Chips\"\n"
            "expect Canvas/AlertPanel/panel/desc text \"Not enough chips for that bet. Ways to get "
            "more:\"\n" +
            Row(0, "Visit the shop") + Row(1, "Watch a video: +1,500 chips") +
            Row(2, "Open the gift box: 700 chips") + "expect " + kRows + "row3 hidden\n" +
            ShotLine("broke_dialog.png") + "tap " + kRows +
            "row0\n"
            "frames 3\n"
            "expect Canvas/ShopPanel visible\n"
            "quit\n");
    EXPECT_EQ(s.exitCode, 0) << s.output;
}

}  // namespace
}  // namespace p38e2e
