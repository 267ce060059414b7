// The favourites in the player record: an optional list after the credited orders, left out
// while empty, so a record written before favourites reads and writes back unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellDataFixture.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"

namespace game {
namespace {

class FavouriteRecordTest : public ShellDataTest {};

TEST_F(FavouriteRecordTest, ARecordWrittenBeforeFavouritesReadsAndWritesBackByteForByte) {
    const std::string old = TestData("record_before_favourites.xml");
    ASSERT_FALSE(old.empty());
    const GameData read = XmlHelper::DeserializeStringToObject<GameData>(old);
    EXPECT_TRUE(read.FavouriteBetList.empty());
    EXPECT_EQ(read.PlayerChip, 987654321);
    EXPECT_EQ(read.CreditedOrderList, std::vector<std::string>{"GPA.1234-5678"});
    EXPECT_EQ(XmlHelper::SerializeObjectToString(read), old);
}

TEST_F(FavouriteRecordTest, FavouritesFollowTheCreditedOrdersAndReadBackThroughTheStore) {
    GameData d =
        XmlHelper::DeserializeStringToObject<GameData>(TestData("record_before_favourites.xml"));
    d.FavouriteBetList = {"1_17:100,red:50|17 \xC2\xB7 Red", "column_1:10|<&> \"mine\""};
    const std::string xml = XmlHelper::SerializeObjectToString(d);
    const std::string tail =
        "<CreditedOrderList><string>GPA.1234-5678</string></CreditedOrderList>"
        "<FavouriteBetList><string>1_17:100,red:50|17 \xC2\xB7 Red</string>"
        "<string>column_1:10|&lt;&amp;&gt; \"mine\"</string></FavouriteBetList></GameData>";
    ASSERT_GE(xml.size(), tail.size());
    EXPECT_EQ(xml.substr(xml.size() - tail.size()), tail);

    ASSERT_TRUE(SaveDataHelper::SaveData("GameData", d));
    OpenStore();  // a new launch
    const auto back = SaveDataHelper::Get<GameData>("GameData");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FavouriteBetList, d.FavouriteBetList);
    EXPECT_TRUE(*back == d);

    // Emptied again, the record has its old form once more.
    d.FavouriteBetList.clear();
    EXPECT_EQ(XmlHelper::SerializeObjectToString(d), TestData("record_before_favourites.xml"));
    EXPECT_EQ(log_->ErrorCount(), 0);
}

}  // namespace
}  // namespace game
