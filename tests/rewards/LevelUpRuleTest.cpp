// The level-up rule on the fixture's curve: needs 40, 70, 110, 160 for levels 1-4, then
// 160 + 500 per level from Formula 5; rewards at 2, 5 and 10, then 100000 every 5th level
// past 50.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "progress/LedgerFixture.h"
#include "game/rewards/LevelUpRule.h"

namespace {

using p38test::LedgerTest;

// A start, the passes expected from it and the record they leave. Experience counts within the
// current level, so each pass takes the need off: level 1 with 40 + 70 + 109 spends 40 and 70 and
// stays at level 3 with 109, one short of 110.
struct PassCase {
    const char* name;
    int32_t level, exp;
    std::vector<game::LevelUpPass> passes;  // what the chained passes reach
    int32_t endLevel, endExp;
};

class LevelUpRuleTest : public LedgerTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(LevelUpRuleTest, ChainedPassesReachTheLevelsWithTheirRewards) {
    const PassCase& c = GetParam();
    record().PlayerLevel = c.level;
    record().PlayerExp = c.exp;
    std::vector<game::LevelUpPass> seen;
    // Pass climbs one level at a time and changes the record itself; an empty result, once the
    // experience is short of the need, ends the loop.
    while (auto pass = game::LevelUpRule::Pass(record(), ledger()))
        seen.push_back(*pass);
    // A wrong count must stop the test here, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(seen.size(), c.passes.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].Level, c.passes[i].Level) << "pass " << i;
        EXPECT_EQ(seen[i].Reward, c.passes[i].Reward) << "pass " << i;
    }
    EXPECT_EQ(record().PlayerLevel, c.endLevel);
    EXPECT_EQ(record().PlayerExp, c.endExp);
}

INSTANTIATE_TEST_SUITE_P(
    Curve, LevelUpRuleTest,
    ::testing::Values(
        PassCase{"ExactlyTheNeed", 1, 40, {{2, 2000}}, 2, 0},
        PassCase{"OneShort", 1, 39, {}, 1, 39},
        PassCase{
            "ThreeLevelsOnlyTheFirstPays", 1, 40 + 70 + 110, {{2, 2000}, {3, 0}, {4, 0}}, 4, 0},
        PassCase{"SurplusCarriesOver", 1, 40 + 70 + 109, {{2, 2000}, {3, 0}}, 3, 109},
        PassCase{"IntoFormula", 4, 160, {{5, 15000}}, 5, 0},
        PassCase{"AtFormulaTheLastItemsNeed", 5, 160 + 660 + 5, {{6, 0}, {7, 0}}, 7, 5},
        PassCase{"PastFormulaTheIntervalGrows", 6, 659, {}, 6, 659},
        PassCase{"PastTheRewardFormula",
                 54,
                 24660 + 25160 + 25660,
                 {{55, 100000}, {56, 0}, {57, 0}},
                 57,
                 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LedgerTest, LevelUpRuleRunsTheNextPassOnlyWhenTheShownOneEnds) {
    // Three levels of which only the second pays: badge, dialog, badge, one after another.
    record().PlayerLevel = 3;
    record().PlayerExp = 110 + 160 + 160;
    int reports = 0;
    const auto realReport = game::LevelUpRule::ReportUserInfo;
    game::LevelUpRule::ReportUserInfo = [&] { ++reports; };
    std::vector<int32_t> shown;
    std::function<void()> pending;
    // Storing the continuation instead of calling it holds the chain open, like a dialog still on
    // screen.
    game::LevelUpRule::Run([&](int32_t reward, std::function<void()> next) {
        shown.push_back(reward);
        pending = std::move(next);
    });
    ASSERT_EQ(shown, (std::vector<int32_t>{0}));
    EXPECT_EQ(record().PlayerLevel, 4);  // the second pass waits for the first to end
    // The bound of three keeps a chain that never runs out from hanging the test; a fourth
    // continuation would be left in pending and fail the last check.
    for (int i = 0; i < 3 && pending; ++i) {
        auto next = std::move(pending);
        // A moved-from std::function has an unspecified state, so it is emptied by hand, and
        // before next() because that call may store a new continuation.
        pending = nullptr;
        next();
    }
    game::LevelUpRule::ReportUserInfo = realReport;
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 15000, 0}));
    EXPECT_EQ(record().PlayerLevel, 6);
    EXPECT_EQ(record().PlayerExp, 0);
    EXPECT_EQ(reports, 3);
    EXPECT_FALSE(pending) << "no fourth pass after the experience ran out";
}

TEST_F(LedgerTest, LevelUpRuleWithoutALevelTableNeverClimbs) {
    // The table is removed from a copy, so whoever else holds the configuration object keeps its
    // levels.
    auto config = std::make_shared<game::XmlConfig>(*game::XmlConfigManager::Instance()->XmlConfig);
    config->LevelExp.reset();
    game::XmlConfigManager::Instance()->XmlConfig = config;
    // Zero is the telling value: a missing table read as a need of 0 would be met by it.
    record().PlayerExp = 0;
    EXPECT_FALSE(game::LevelUpRule::Pass(record(), ledger()));
}

}  // namespace
