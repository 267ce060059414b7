#include <gtest/gtest.h>

#include <string>

#include "ShellDataFixture.h"
#include "engine/codec/XmlError.h"
#include "game/shell/XmlConfigReader.h"
#include "game/shell/XmlConfigValidator.h"

namespace game {
namespace {

class ConfigValidatorTest : public ShellDataTest {
  public:
    // The fixture with the first `from` replaced by `to`.
    static std::string Edit(const std::string& from, const std::string& to) {
        std::string xml = FixtureConfigXml();
        size_t at = xml.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) xml.replace(at, from.size(), to);
        return xml;
    }
    static std::string Problems(const std::vector<ConfigProblem>& problems) {
        std::string out;
        for (const ConfigProblem& p : problems)
            out += p.Text() + "\n";
        return out;
    }
};

TEST_F(ConfigValidatorTest, TheFixtureAndTheShippedDocumentPass) {
    EXPECT_EQ(Problems(ValidateXmlConfig(ReadXmlConfig(FixtureConfigXml()))), "");
    const char* source = std::getenv("P38_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "P38_SOURCE_DIR is not set";
    auto shipped = std::filesystem::path(source) / "assets/Data/config.xml";
    if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped configuration";
    EXPECT_EQ(Problems(ValidateXmlConfig(ReadXmlConfig(ReadFile(shipped)))), "");
}

TEST_F(ConfigValidatorTest, BrokenDocumentsFailNamingTheElement) {
    const std::string room0 =
        "<PlayMode><Id>0</Id><Bets>1_5_10_50_100</Bets><MinBet>1</MinBet><MaxBet>1000</MaxBet></"
        "PlayMode>";
    struct Case {
        std::string xml;
        const char* element;  // of the problem expected
        const char* message;  // part of its message
    } cases[] = {
        {Edit(room0, ""), "PlayMode", "3 rooms"},
        {Edit("<Id>1</Id>", "<Id>7</Id>"), "PlayMode[1]/Id", "equal the position 1"},
        {Edit("<Bets>1_5_10_50_100</Bets>", "<Bets></Bets>"), "PlayMode[0]/Bets", "empty"},
        {Edit("<Bets>1_5_10_50_100</Bets>", "<Bets>1_5_ten_50_100</Bets>"), "PlayMode[0]/Bets",
         "not decimal integers"},
        {Edit("<Bets>1_5_10_50_100</Bets>", "<Bets>1_5_10_50</Bets>"), "PlayMode[0]/Bets",
         "at least 5"},
        {Edit("<Bets>1_5_10_50_100</Bets>", "<Bets>1_5_10_0_100</Bets>"), "PlayMode[0]/Bets",
         "not positive"},
        {Edit("<MinBet>1</MinBet>", "<MinBet>5000</MinBet>"), "PlayMode[0]",
         "MinBet 5000 is above MaxBet 1000"},
        {Edit("<MaxBet>1000000</MaxBet>", "<MaxBet>60000000</MaxBet>"), "PlayMode[3]/MaxBet",
         "x the largest payout multiple 36"},
        {Edit("Action=\"1_\" Payout=\"36\"", "Action=\"1_\" Payout=\"0\""), "BetReward[0]",
         "not a positive multiple"},
        {Edit("<BetReward Action=\"1_\" Payout=\"36\" />",
              "<BetReward Action=\"1\" Payout=\"36\" />"),
         "BetReward[0]", "also prices \"18_1\""},
        {Edit(
             "<BetReward Action=\"2_\" Payout=\"18\" />",
             "<BetReward Action=\"2_\" Payout=\"18\" /><BetReward Action=\"2_1\" Payout=\"20\" />"),
         "BetReward[2]", "never applies"},
        {Edit("<BetReward Action=\"5_\" Payout=\"7\" />", ""), "BetReward",
         "no entry prices \"5_0\""},
        {Edit("<BetReward Action=\"1_\" Payout=\"36\" />",
              "<BetReward Action=\"\" Payout=\"36\" />"),
         "BetReward[0]", "Action is empty"},
        {Edit("<LevelExp Interval=\"100\" Formula=\"3\">",
              "<LevelExp Interval=\"100\" Formula=\"4\">"),
         "LevelExp", "Formula 4 needs"},
        {Edit("<LevelItem Id=\"1\" Exp=\"20\" />", "<LevelItem Id=\"1\" Exp=\"0\" />"),
         "LevelExp/LevelItem[1]", "not positive"},
        {Edit("<LevelReward Interval=\"5\"", "<LevelReward Interval=\"0\""), "LevelReward",
         "Interval 0 is not positive"},
        {Edit("<LevelRewardItem Level=\"3\"", "<LevelRewardItem Level=\"2\""),
         "LevelReward/LevelRewardItem[1]", "not above"},
        {Edit("<TutorialItem Id=\"5\"", "<TutorialItem Id=\"6\""), "TutorialItem[5]",
         "equal the position 5"},
        {Edit("Target=\"3_4\"", "Target=\"3_40\""), "TutorialItem[10]",
         "not a spot of the betting layout"},
        {Edit("<TutorialItem Id=\"21\" Title=\"21\" Target=\"\" NextButton=\"false\" />", ""),
         "TutorialItem", "21 steps"},
        {Edit("<BoxRewardItem Id=\"1\" Type=\"1\" Amount=\"1000\" Prop=\"50\" />",
              "<BoxRewardItem Id=\"1\" Type=\"1\" Amount=\"1000\" Prop=\"0\" />"),
         "BoxReward/BoxRewardItem[1]", "not a positive weight"},
        {Edit("<BoxNotReward>\n    <BoxRewardItem Id=\"0\" Type=\"1\" Amount=\"500\" Prop=\"1\" "
              "/>\n  </BoxNotReward>",
              ""),
         "BoxNotReward", "is missing"},
        {Edit("<FavoInfo Id=\"7\" Name=\"item7\" Group=\"0\"",
              "<FavoInfo Id=\"7\" Name=\"item7\" Group=\"20\""),
         "FavoInfo[7]", "outside 0 to 19"},
        {Edit("<FavoInfo Id=\"7\" Name=\"item7\" Group=\"0\"",
              "<FavoInfo Id=\"7\" Name=\"item7\" Group=\"1\""),
         "FavoInfo", "group 0 has 9 items"},
        {Edit("<FavoInfo Id=\"3\" Name=\"item3\" Group=\"0\" Star=\"3\"",
              "<FavoInfo Id=\"3\" Name=\"item3\" Group=\"0\" Star=\"4\""),
         "FavoInfo[3]", "Star 4 is not a position in StarReward"},
        {Edit("Star=\"1\" Prop=\"9\"", "Star=\"1\" Prop=\"-2\""), "FavoInfo[1]",
         "not a positive weight"},
        {Edit("<FavoInfo Id=\"199\" Name=\"item9\" Group=\"19\" Star=\"3\" Prop=\"7\" />", ""),
         "FavoInfo", "199 favo items"},
        {Edit("<FavoGroupReward Id=\"19\" Reward=\"20000\" />", ""), "FavoGroupReward",
         "19 group rewards"},
        {Edit("<AchievementInfo Id=\"23\" Goal=\"24_33_123\" GoalReward=\"100_1000_10000\" />", ""),
         "AchievementInfo", "23 achievements"},
        {Edit("Goal=\"3_12_102\"", "Goal=\"3_12\""), "AchievementInfo[2]", "not 3 numbers"},
        {Edit("Goal=\"3_12_102\"", "Goal=\"3_x_102\""), "AchievementInfo[2]", "not 3 numbers"},
        {Edit("Goal=\"3_12_102\" GoalReward=\"100_1000_10000\"",
              "Goal=\"3_12_102\" GoalReward=\"100_1000\""),
         "AchievementInfo[2]", "GoalReward"},
    };
    for (const Case& c : cases) {
        auto problems = ValidateXmlConfig(ReadXmlConfig(c.xml));
        bool found = false;
        for (const ConfigProblem& p : problems)
            found =
                found || (p.Element == c.element && p.Message.find(c.message) != std::string::npos);
        EXPECT_TRUE(found) << "expected " << c.element << ": ..." << c.message << "...\ngot:\n"
                           << Problems(problems);
    }
}

TEST_F(ConfigValidatorTest, AnEmptyDocumentListsEverythingItLacks) {
    std::string all = Problems(ValidateXmlConfig(ReadXmlConfig("<XmlConfig />")));
    for (const char* part :
         {"PlayMode: there are 0 rooms", "BetReward: the payout table is empty",
          "LevelExp: is missing", "LevelReward: is missing", "TutorialItem: there are 0 steps",
          "BoxReward: is missing", "BoxNotReward: is missing", "FavoInfo: there are 0 favo items",
          "StarReward: the list is empty", "AchievementInfo: there are 0 achievements"})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
}

TEST_F(ConfigValidatorTest, ValuesOfTheWrongTypeDoNotParse) {
    struct Case {
        std::string xml;
        const char* where;
    } cases[] = {
        {Edit("<InitCoin>5000</InitCoin>", "<InitCoin>lots</InitCoin>"), "XmlConfig/InitCoin"},
        {Edit("<MinBet>1</MinBet>", "<MinBet>1.5</MinBet>"), "XmlConfig/PlayMode[0]/MinBet"},
        {Edit("Payout=\"36\"", "Payout=\"36x\""), "XmlConfig/BetReward[0] @Payout"},
        {Edit("NextButton=\"true\"", "NextButton=\"yes\""), "@NextButton"},
        {"<Config><InitCoin>1</InitCoin></Config>", "not <XmlConfig>"},
        {Edit("</XmlConfig>", ""), "line"},
    };
    for (const Case& c : cases) {
        try {
            ReadXmlConfig(c.xml);
            ADD_FAILURE() << "parsed: " << c.where;
        } catch (const engine::XmlError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST_F(ConfigValidatorTest, ReadingSkipsUnknownNamesAndKeepsDocumentOrder) {
    XmlConfig c = ReadXmlConfig(Edit("<InitCoin>5000</InitCoin>",
                                     "<Retired a=\"1\"><x /></Retired><InitCoin>5000</InitCoin>"));
    EXPECT_EQ(c.InitCoin, 5000);
    ASSERT_EQ(c.BetRewardList.size(), 13u);
    EXPECT_EQ(c.BetRewardList[0].Action, "1_");
    EXPECT_EQ(c.BetRewardList[12].Action, "column_");
    EXPECT_EQ(c.MoreGameList.at(0).Name, "Other & Game");
    EXPECT_TRUE(c.MoreGameList[0].Amazon);
    EXPECT_EQ(c.LevelExp->LevelItemList.size(), 3u);
    EXPECT_EQ(c.BoxReward->BoxRewardItemList.at(1).Amount, 1000);
    EXPECT_EQ(c.AchievementInfoList.at(3).GoalList(), (std::vector<float>{4, 13, 103}));
    AchievementInfo none;
    EXPECT_TRUE(none.GoalRewardList().empty());
    PlayMode two;
    two.Bets = "100_500";
    EXPECT_EQ(two.BetList(), (std::vector<int32_t>{100, 500}));
}

}  // namespace
}  // namespace game
