/*
 * Feeds edited copies of the fixture configuration through the three stages that a document passes
 * on its way into the game. ReadXmlConfig turns text into an XmlConfig and throws engine::XmlError
 * for broken XML or a value of the wrong type. ValidateXmlConfig then returns a list of problems,
 * each a refusal or a warning. ParseConfigDocument does both: it throws ConfigError when a problem
 * is a refusal, and otherwise hands back the document with its warnings. The expectations quote
 * fixture text and message text literally, so a change to either must be matched here.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShellDataFixture.h"
#include "engine/codec/XmlError.h"
#include "game/shell/ConfigDocument.h"
#include "game/shell/XmlConfigReader.h"
#include "game/shell/XmlConfigValidator.h"

namespace game {
namespace {

class ConfigValidatorTest : public ShellDataTest {
  public:
    // The fixture with the first `from` replaced by `to`.
    static std::string Edit(const std::string& from, const std::string& to) {
        // Starts from the whole fixture on each call, so edits made by separate calls do not add
        // up.
        std::string xml = FixtureConfigXml();
        // Only the first match changes, and that decides which element a case expects:
        // "<MinBet>1</MinBet>" is first found in room 0, so its problems are named PlayMode[0].
        // The match is byte for byte, line breaks and indentation included.
        size_t at = xml.find(from);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a string. The check on the next line is still needed,
        // as replace() throws std::out_of_range when given npos.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) xml.replace(at, from.size(), to);
        return xml;
    }
    // One line for each problem, in the form "StoreItem[0]: TotalCoin -46000 is not positive".
    // Warnings are listed like refusals, so comparing the result with "" demands a document with
    // neither, and a mismatch prints the whole list.
    static std::string Problems(const std::vector<ConfigProblem>& problems) {
        std::string out;
        for (const ConfigProblem& p : problems)
            out += p.Text() + "\n";
        return out;
    }
};

TEST_F(ConfigValidatorTest, TheFixtureAndTheShippedDocumentPass) {
    EXPECT_EQ(Problems(ValidateXmlConfig(ReadXmlConfig(FixtureConfigXml()))), "");
    // The shipped document can only be found through this variable. GTEST_SKIP returns from the
    // test, so the fixture check has to come first to run on machines without the assets.
    const char* source = std::getenv("P38_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "P38_SOURCE_DIR is not set";
    auto shipped = std::filesystem::path(source) / "assets/Data/config.xml";
    if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped configuration";
    // Held to the same standard as the fixture: even a warning in the shipped document fails here.
    EXPECT_EQ(Problems(ValidateXmlConfig(ReadXmlConfig(ReadFile(shipped)))), "");
}

// Each problem names its element, and is refused (R) only where the game would break or take
// chips; the rest are warnings (W) the game plays through.
TEST_F(ConfigValidatorTest, EachProblemNamesItsElementAndWhetherTheGameRefusesIt) {
    // Must equal the fixture's text for room 0 exactly. Cutting it leaves three of the four rooms,
    // and the case expects the problem on the plain name "PlayMode", without an index, because it
    // concerns the list and not one entry.
    const std::string room0 =
        "<PlayMode><Id>0</Id><Bets>1_5_10_50_100</Bets><MinBet>1</MinBet><MaxBet>1000</MaxBet></"
        "PlayMode>";
    // Short names for the values of ConfigProblem::Warning, to keep the table readable: false is a
    // refusal, true a warning.
    const bool R = false, W = true;
    // The edits run while the array is being built, so a search text that is no longer in the
    // fixture is reported before the first case is checked.
    struct Case {
        // Indexes count positions after the edit. The entry "2_1" inserted behind "1_" and "2_" is
        // BetReward[2], and it never applies because whatever starts with "2_1" already matched
        // "2_". In the same way an Action "1" without its underscore also matches "18_1", which
        // "1_" does not.
        std::string xml;
        // Compared as a whole, index and child path included, so a problem reported on the wrong
        // entry does not satisfy the case.
        const char* element;  // of the problem expected
        // Some parts carry a computed number. MaxBet 60000000 times the largest payout 36 is
        // 2160000000, which is beyond the largest signed 32-bit integer, 2147483647. Moving one
        // item out of favo group 0 leaves 9 there, and cutting the last tutorial step, Id 21,
        // leaves 21 steps, since Ids start at 0.
        const char* message;  // part of its message
        bool warning;
    } cases[] = {
        {Edit(room0, ""), "PlayMode", "3 rooms", R},
        {Edit("<Id>1</Id>", "<Id>7</Id>"), "PlayMode[1]/Id", "equal the position 1", R},
        {Edit("<Bets>1_5_10_50_100</Bets>", "<Bets></Bets>"), "PlayMode[0]/Bets", "empty", R},
        {Edit("<Bets>1_5_10_50_100</Bets>", "<Bets>1_5_ten_50_100</Bets>"), "PlayMode[0]/Bets",
         "not decimal integers", R},
        {Edit("<Bets>1_5_10_50_100</Bets>", "<Bets>1_5_10_50</Bets>"), "PlayMode[0]/Bets",
         "at least 5", R},
        {Edit("<Bets>1_5_10_50_100</Bets>", "<Bets>1_5_10_0_100</Bets>"), "PlayMode[0]/Bets",
         "not positive", R},
        {Edit("<MinBet>1</MinBet>", "<MinBet>5000</MinBet>"), "PlayMode[0]",
         "MinBet 5000 is above MaxBet 1000", R},
        {Edit("<MaxBet>1000000</MaxBet>", "<MaxBet>60000000</MaxBet>"), "PlayMode[3]/MaxBet",
         "x the largest payout multiple 36", R},
        {Edit("Action=\"1_\" Payout=\"36\"", "Action=\"1_\" Payout=\"0\""), "BetReward[0]",
         "Payout 0 is not positive", R},
        {Edit("<BetReward Action=\"1_\" Payout=\"36\" />",
              "<BetReward Action=\"1\" Payout=\"36\" />"),
         "BetReward[0]", "also prices \"18_1\"", W},
        {Edit(
             "<BetReward Action=\"2_\" Payout=\"18\" />",
             "<BetReward Action=\"2_\" Payout=\"18\" /><BetReward Action=\"2_1\" Payout=\"20\" />"),
         "BetReward[2]", "never applies", W},
        {Edit("<BetReward Action=\"5_\" Payout=\"7\" />", ""), "BetReward",
         "no entry prices \"5_0\"", W},
        {Edit("<BetReward Action=\"1_\" Payout=\"36\" />",
              "<BetReward Action=\"\" Payout=\"36\" />"),
         "BetReward[0]", "Action is empty", W},
        {Edit("Action=\"row_\" Payout=\"3\"", "Action=\"row_\" Payout=\"4\""), "BetReward[11]",
         "Payout 4 for \"row_1\" is not paid: a column always returns 3", W},
        {Edit("<MaxBet>1000</MaxBet>", "<MaxBet>1000</MaxBet><Wheel>Triple</Wheel>"),
         "PlayMode[0]/Wheel", "\"Triple\" is no wheel", W},
        {Edit("<LevelExp Interval=\"100\" Formula=\"3\">",
              "<LevelExp Interval=\"100\" Formula=\"4\">"),
         "LevelExp", "Formula 4 needs", R},
        {Edit("<LevelItem Id=\"1\" Exp=\"20\" />", "<LevelItem Id=\"1\" Exp=\"0\" />"),
         "LevelExp/LevelItem[1]", "not positive", R},
        {Edit("<LevelReward Interval=\"5\"", "<LevelReward Interval=\"0\""), "LevelReward",
         "Interval 0 is not positive", R},
        {Edit("<LevelRewardItem Level=\"3\"", "<LevelRewardItem Level=\"2\""),
         "LevelReward/LevelRewardItem[1]", "not above", W},
        {Edit("<TutorialItem Id=\"5\"", "<TutorialItem Id=\"6\""), "TutorialItem[5]",
         "equal the position 5", R},
        {Edit("Target=\"3_4\"", "Target=\"3_40\""), "TutorialItem[10]",
         "not a spot of the betting layout", R},
        {Edit("<TutorialItem Id=\"21\" Title=\"21\" Target=\"\" NextButton=\"false\" />", ""),
         "TutorialItem", "21 steps", W},
        {Edit("<BoxRewardItem Id=\"1\" Type=\"1\" Amount=\"1000\" Prop=\"50\" />",
              "<BoxRewardItem Id=\"1\" Type=\"1\" Amount=\"1000\" Prop=\"0\" />"),
         "BoxReward/BoxRewardItem[1]", "Prop 0 is not positive", R},
        {Edit("<BoxNotReward>\n    <BoxRewardItem Id=\"0\" Type=\"1\" Amount=\"500\" Prop=\"1\" "
              "/>\n  </BoxNotReward>",
              ""),
         "BoxNotReward", "is missing", R},
        {Edit("<FavoInfo Id=\"7\" Name=\"item7\" Group=\"0\"",
              "<FavoInfo Id=\"7\" Name=\"item7\" Group=\"20\""),
         "FavoInfo[7]", "outside 0 to 19", R},
        {Edit("<FavoInfo Id=\"7\" Name=\"item7\" Group=\"0\"",
              "<FavoInfo Id=\"7\" Name=\"item7\" Group=\"1\""),
         "FavoInfo", "group 0 has 9 items", W},
        {Edit("<FavoInfo Id=\"3\" Name=\"item3\" Group=\"0\" Star=\"3\"",
              "<FavoInfo Id=\"3\" Name=\"item3\" Group=\"0\" Star=\"4\""),
         "FavoInfo[3]", "Star 4 is not a position in StarReward", R},
        {Edit("Star=\"1\" Prop=\"9\"", "Star=\"1\" Prop=\"-2\""), "FavoInfo[1]",
         "Prop -2 is not positive", R},
        {Edit("<FavoInfo Id=\"199\" Name=\"item9\" Group=\"19\" Star=\"3\" Prop=\"7\" />", ""),
         "FavoInfo", "199 favo items", W},
        {Edit("<FavoGroupReward Id=\"19\" Reward=\"20000\" />", ""), "FavoGroupReward",
         "19 group rewards", W},
        {Edit("<AchievementInfo Id=\"23\" Goal=\"24_33_123\" GoalReward=\"100_1000_10000\" />", ""),
         "AchievementInfo", "23 achievements", W},
        {Edit("Goal=\"3_12_102\"", "Goal=\"3_12\""), "AchievementInfo[2]", "not 3 numbers", R},
        {Edit("Goal=\"3_12_102\"", "Goal=\"3_x_102\""), "AchievementInfo[2]", "not 3 numbers", R},
        {Edit("Goal=\"3_12_102\" GoalReward=\"100_1000_10000\"",
              "Goal=\"3_12_102\" GoalReward=\"100_1000\""),
         "AchievementInfo[2]", "GoalReward", R},
        // Values that would take chips from players or break a rule of the game.
        {Edit("TotalCoin=\"1000\"", "TotalCoin=\"-46000\""), "StoreItem[0]",
         "TotalCoin -46000 is not positive", R},
        {Edit("<InitCoin>5000</InitCoin>", "<InitCoin>-1000000</InitCoin>"), "InitCoin",
         "-1000000 is negative", R},
        {Edit("<FavoBoxLimit>100</FavoBoxLimit>", "<FavoBoxLimit>0</FavoBoxLimit>"), "FavoBoxLimit",
         "0 is not positive", R},
        {Edit("<BonusTime>3600</BonusTime>", "<BonusTime>0</BonusTime>"), "BonusTime",
         "0 is not positive", R},
        {Edit("<BonusReward>1000</BonusReward>", "<BonusReward>-5</BonusReward>"), "BonusReward",
         "-5 is not positive", R},
        {Edit("<VideoPlayReward>500</VideoPlayReward>", "<VideoPlayReward>0</VideoPlayReward>"),
         "VideoPlayReward", "0 is not positive", R},
        {Edit("<MinBet>1</MinBet>", "<MinBet>-1</MinBet>"), "PlayMode[0]/MinBet",
         "-1 is not positive", R},
        {Edit("<MinBet>1</MinBet>", "<MinBet>0</MinBet>"), "PlayMode[0]/MinBet",
         "0 is not positive", R},
        {Edit("Coin=\"2000\" Bouns=\"+10%\" TotalCoin=\"2100\"",
              "Coin=\"40000\" Bouns=\"+10%\" TotalCoin=\"1\""),
         "StoreItem[1]", "TotalCoin 1 is below Coin 40000", R},
        {Edit("<StarReward Id=\"0\" Reward=\"100\" />", "<StarReward Id=\"0\" Reward=\"-100\" />"),
         "StarReward[0]", "Reward -100 is negative", R},
        {Edit("<LevelRewardItem Level=\"2\" RewardChip=\"200\" />",
              "<LevelRewardItem Level=\"2\" RewardChip=\"-200\" />"),
         "LevelReward/LevelRewardItem[0]", "RewardChip -200 is negative", R},
        {Edit("GoodsId=\"p38.chips.1\"", "GoodsId=\"\""), "StoreItem[1]", "GoodsId is empty", R},
        {Edit("GoodsId=\"p38.chips.1\"", "GoodsId=\"p38.chips.0\""), "StoreItem[1]",
         "names an earlier pack too", R},
        // First match wins: a longer prefix after a shorter one is legal, and named.
        {Edit(
             "<BetReward Action=\"1_\" Payout=\"36\" />",
             "<BetReward Action=\"1_\" Payout=\"36\" /><BetReward Action=\"1_0\" Payout=\"40\" />"),
         "BetReward[1]", "\"1_0\" never applies: BetReward[0] \"1_\" comes first", W},
    };
    for (const Case& c : cases) {
        // The cases have to get through the reader. A text such as "1_5_ten_50_100" is still a
        // plain string at that stage, and only the validator takes it apart. An exception here
        // would end the test and leave the remaining cases unchecked.
        auto problems = ValidateXmlConfig(ReadXmlConfig(c.xml));
        // One match is enough. An edit may raise further problems, and those neither fail the case
        // nor hide the expected one. Element, message and severity must all agree on the same
        // problem.
        bool found = false;
        for (const ConfigProblem& p : problems)
            found =
                found || (p.Element == c.element &&
                          p.Message.find(c.message) != std::string::npos && p.Warning == c.warning);
        EXPECT_TRUE(found) << "expected " << (c.warning ? "warning " : "refusal ") << c.element
                           << ": ..." << c.message << "...\ngot:\n"
                           << Problems(problems);
    }
}

// The edges of the rules are legal: a room whose limits are one amount, a pack that credits
// exactly what it shows.
TEST_F(ConfigValidatorTest, EdgesOfTheRulesPass) {
    // The comparisons must be strict. MinBet 1000 with MaxBet 1000 is not "above", and TotalCoin
    // 2100 with Coin 2100 is not "below". Comparing with "" also rules out a warning at these
    // edges.
    for (const std::string& xml : {Edit("<MinBet>1</MinBet><MaxBet>1000</MaxBet>",
                                        "<MinBet>1000</MinBet><MaxBet>1000</MaxBet>"),
                                   Edit("Coin=\"2000\" Bouns=\"+10%\" TotalCoin=\"2100\"",
                                        "Coin=\"2100\" Bouns=\"+10%\" TotalCoin=\"2100\"")})
        EXPECT_EQ(Problems(ValidateXmlConfig(ReadXmlConfig(xml))), "");
}

TEST_F(ConfigValidatorTest, AnEmptyDocumentListsEverythingItLacks) {
    // A bare root element is readable, so the gaps are for the validator to find. It has to cope
    // with sections that were never set, and to carry on after the first problem so that one run
    // lists them all.
    std::string all = Problems(ValidateXmlConfig(ReadXmlConfig("<XmlConfig />")));
    for (const char* part :
         {"PlayMode: there are 0 rooms", "BetReward: the payout table is empty",
          "LevelExp: is missing", "LevelReward: is missing", "TutorialItem: there are no steps",
          "BoxReward: is missing", "BoxNotReward: is missing", "FavoInfo: there are 0 favo items",
          "StarReward: the list is empty", "AchievementInfo: there are 0 achievements"})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
}

// What the game plays by although it differs from the shipped tuning: the run-time check takes
// it and keeps the warnings; a value that takes chips is refused.
TEST_F(ConfigValidatorTest, OtherCountsAndShadowedPayoutsArePlayedByWithWarnings) {
    // Includes the indentation and the line break, so the cut takes out the whole line.
    std::string lastFavo =
        "  <FavoInfo Id=\"199\" Name=\"item9\" Group=\"19\" Star=\"3\" Prop=\"7\" />\n";
    std::string xml = Edit(lastFavo, "");
    // Works on the same string each time, so the cuts add up, which Edit could not do. The ASSERT
    // inside leaves only the lambda: after a miss the test goes on with the text unchanged, but is
    // already marked as failed.
    auto cut = [&xml](const std::string& part) {
        const size_t at = xml.find(part);
        ASSERT_NE(at, std::string::npos) << part;
        xml.erase(at, part.size());
    };
    cut("<TutorialItem Id=\"21\" Title=\"21\" Target=\"\" NextButton=\"false\" />");
    cut("<AchievementInfo Id=\"23\" Goal=\"24_33_123\" GoalReward=\"100_1000_10000\" />");
    // Erases the payout entries one by one until none is found. The length runs from "<" through
    // "/>": for the entry "1_" with payout 36, "/>" is found 35 characters in, and adding 2 gives
    // 37 characters to erase.
    for (size_t at; (at = xml.find("<BetReward ")) != std::string::npos;)
        xml.erase(at, xml.find("/>", at) + 2 - at);
    // Declared outside the macro, which wraps its statement in a block of its own, so that the
    // parsed document can be examined afterwards.
    ConfigDocument doc;
    ASSERT_NO_THROW(doc = ParseConfigDocument(xml));
    // The document is kept as it was written: the missing favo item is not filled in, and the
    // empty payout table stays empty.
    EXPECT_EQ(doc.XmlConfig->FavoItemList.size(), 199u);
    EXPECT_TRUE(doc.XmlConfig->BetRewardList.empty());
    std::string warnings = Problems(doc.Warnings);
    for (const char* part :
         {"FavoInfo: there are 199 favo items", "TutorialItem: there are 21 steps",
          "AchievementInfo: there are 23 achievements", "BetReward: the payout table is empty"})
        EXPECT_NE(warnings.find(part), std::string::npos) << part << "\n" << warnings;

    ConfigDocument shadowed = ParseConfigDocument(Edit(
        "<BetReward Action=\"1_\" Payout=\"36\" />",
        "<BetReward Action=\"1_\" Payout=\"36\" /><BetReward Action=\"1_0\" Payout=\"40\" />"));
    // The shadowed entry is not dropped from the list. It stays at index 1, where the warning
    // points, although "1_" at index 0 matches first.
    EXPECT_EQ(shadowed.XmlConfig->BetRewardList.at(1).Action, "1_0");
    EXPECT_NE(Problems(shadowed.Warnings).find("BetReward[1]: Action \"1_0\" never applies"),
              std::string::npos);

    // A try block instead of EXPECT_THROW, because the problems inside the exception are checked
    // too. The failure line is reached only if nothing was thrown.
    try {
        ParseConfigDocument(Edit("TotalCoin=\"1000\"", "TotalCoin=\"-46000\""));
        ADD_FAILURE() << "a pack that takes chips was accepted";
    } catch (const ConfigError& e) {
        // Exactly one, as the rest of the fixture is free of problems. Being fatal, the check also
        // guards the access to the first element below.
        ASSERT_EQ(e.Problems.size(), 1u);
        EXPECT_EQ(e.Problems[0].Text(), "StoreItem[0]: TotalCoin -46000 is not positive");
    }
}

// These inputs never reach the validator: the reader itself throws. Numbers must be used up to the
// last character, so "36x" and "1.5" are both refused where an integer is expected.
TEST_F(ConfigValidatorTest, ValuesOfTheWrongTypeDoNotParse) {
    struct Case {
        std::string xml;
        // Part of the exception's text. For a value it is the path from the root, with " @" before
        // an attribute's name. The document without its closing tag has no such path, so only the
        // word "line" is looked for.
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
            // The result is dropped, since only the exception matters. Another type of exception
            // would not be caught below and would fail the test.
            ReadXmlConfig(c.xml);
            ADD_FAILURE() << "parsed: " << c.where;
        } catch (const engine::XmlError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST_F(ConfigValidatorTest, ReadingSkipsUnknownNamesAndKeepsDocumentOrder) {
    // The unknown element has an attribute and a child of its own, and must be passed over as a
    // whole without disturbing the InitCoin that follows it.
    XmlConfig c = ReadXmlConfig(Edit("<InitCoin>5000</InitCoin>",
                                     "<Retired a=\"1\"><x /></Retired><InitCoin>5000</InitCoin>"));
    EXPECT_EQ(c.InitCoin, 5000);
    // Order matters here because the first matching payout entry wins. Checking both ends of the
    // list would expose a reader that sorted or reversed it.
    ASSERT_EQ(c.BetRewardList.size(), 13u);
    EXPECT_EQ(c.BetRewardList[0].Action, "1_");
    EXPECT_EQ(c.BetRewardList[12].Action, "column_");
    // A bare ampersand is not allowed in XML text, so this also shows that the reader decodes the
    // escaped form.
    EXPECT_EQ(c.MoreGameList.at(0).Name, "Other & Game");
    EXPECT_TRUE(c.MoreGameList[0].Amazon);
    EXPECT_EQ(c.LevelExp->LevelItemList.size(), 3u);
    EXPECT_EQ(c.BoxReward->BoxRewardItemList.at(1).Amount, 1000);
    // The list is split from one text at the underscores: the fixture's entry 3 gives 4, 13 and
    // 103.
    EXPECT_EQ(c.AchievementInfoList.at(3).GoalList(), (std::vector<float>{4, 13, 103}));
    // An achievement that was not read from a document gives an empty list, not a list with a zero
    // or an exception.
    AchievementInfo none;
    EXPECT_TRUE(none.GoalRewardList().empty());
    PlayMode two;
    two.Bets = "100_500";
    EXPECT_EQ(two.BetList(), (std::vector<int32_t>{100, 500}));
}

}  // namespace
}  // namespace game
