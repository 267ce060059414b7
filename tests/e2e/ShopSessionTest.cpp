// Headless sessions of the shop on the real program, as ./play runs it (the development
// settings, no key given): a pack bought with the simulated store goes through the whole
// receipt check, lands on the balance once with the thank-you notice naming its chips; the shop
// as the player sees it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LaunchFixture.h"

namespace p38e2e {
namespace {

class ShopSession : public LaunchTest {
  protected:
    void SeedMenuPlayer(int64_t chips) {
        game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        record.TutorialIndex = 23;
        record.Version = 120;
        record.PlayerChip = chips;
        WriteRecord(record);
    }
    static std::string ShotPath(const std::string& name) {
        const std::string dir = std::string(std::getenv("P38_BUILD_DIR")) + "/shots";
        std::filesystem::create_directories(dir);
        return dir + "/" + name;
    }
};

TEST_F(ShopSession, APackBoughtInTheShopReachesTheBalanceWithTheNotice) {
    SeedMenuPlayer(1000);
    const std::string script =
        "wait 3\n"
        "tap Canvas/shopBtn\n"
        "wait 3\n"
        "expect Canvas/ShopPanel/panel/rows/row5/amount text \"46,000\"\n"
        "expect Canvas/ShopPanel/panel/rows/row5/price/label text \"$1.99\"\n"
        "shot " +
        ShotPath("shop.png") +
        "\n"
        "tap Canvas/ShopPanel/panel/rows/row5\n"
        "frames 5\n"
        "expect IAPHelper/IAPCanvas/MessagePanel/panel/desc text "
        "\"Thank you! 46,000 chips have been added to your balance.\"\n"
        "shot " +
        ShotPath("shop_bought.png") +
        "\n"
        "tap IAPHelper/IAPCanvas/MessagePanel/panel/okBtn\n"
        "frames 3\n"
        "expect Canvas/ShopPanel visible\n"
        "back\n"
        "wait 3\n"
        "expect Canvas/ChipInfo/ChipText text \"47,000\"\n"
        "quit\n";
    const Session s = Run(script, "P38_StoreTestKey= ");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_NE(s.output.find("#### Instance_OnProcessPurchase,GPA."), std::string::npos) << s.output;
    EXPECT_EQ(s.output.find("refused"), std::string::npos) << s.output;
    auto record = ReadRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->PlayerChip, 1000 + 46000);
    ASSERT_EQ(record->CreditedOrderList.size(), 1u);
    EXPECT_TRUE(record->CreditedOrderList[0].starts_with("GPA."));
}

}  // namespace
}  // namespace p38e2e
