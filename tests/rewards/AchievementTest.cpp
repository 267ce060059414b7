// Achievement claims and what the screens show: one press per step through the ledger, saved
// at once; the badge count; the order of the cards; the bar of the play-time achievement.
#include "game/rewards/AchievementRules.h"
#include "tests/rewards/RewardsFixture.h"

namespace {

using game::AchievementRules;

// These tests put achievement entries into a known state, call AchievementRules on the player's
// record and compare what it pays or lists with the loaded configuration. An entry's FinishStep
// tells how many steps are reached and its RewardStep how many are paid; the gap between them is
// what a claim may still pay. At() indexes the live list without a bounds check, so a test must
// not use it beyond a shortened list.
class AchievementTest : public RewardsTest {
  protected:
    game::AchieveCompleteInfo& At(int32_t i) { return Record().AchieveCompleteInfoList[size_t(i)]; }
    // The step counts from 0, so the claim made while RewardStep is 0 pays Reward(i, 0).
    int32_t Reward(int32_t i, int32_t step) {
        return config_->AchievementInfoList[size_t(i)].GoalRewardList()[size_t(step)];
    }
};

TEST_F(AchievementTest, ClaimsPayTheLowestUnclaimedStepOncePerPressAndSaveAtOnce) {
    // FinishCount past two goals at once: two steps finished, counted once by the badge.
    game::Tombstone::Instance().AchieveModify(game::AchievementStatus::LuckyDuck, 1e9f);
    const int32_t lucky = 21;
    // Everything below rests on three finished steps, so the test stops here if they are not
    // there. The badge still reads 1, since it counts entries and not steps.
    ASSERT_EQ(At(lucky).FinishStep, 3);
    EXPECT_EQ(AchievementRules::ClaimableCount(Record()), 1);
    const int64_t start = Record().PlayerChip;
    struct Step {
        int32_t paid;  // index of the reward paid, -1 none
    } presses[] = {{0}, {1}, {2}, {-1}, {-1}};
    int64_t expected = start;
    for (size_t p = 0; p < std::size(presses); ++p) {
        const int32_t amount = AchievementRules::Claim(lucky);
        const int32_t want = presses[p].paid < 0 ? 0 : Reward(lucky, presses[p].paid);
        EXPECT_EQ(amount, want) << "press " << p;
        expected += want;
        EXPECT_EQ(Record().PlayerChip, expected) << "press " << p;
        // Over the five presses the stored step must read 1, 2, 3, 3, 3: a press that pays nothing
        // must not raise it either.
        EXPECT_EQ(Saved().AchieveCompleteInfoList[size_t(lucky)].RewardStep,
                  std::min<int32_t>(int32_t(p) + 1, 3))
            << "the claim reached the store at once, press " << p;
    }
    EXPECT_EQ(AchievementRules::ClaimableCount(Record()), 0);
}

TEST_F(AchievementTest, NothingClaimableOrOutOfRangePaysNothing) {
    const int64_t chips = Record().PlayerChip;
    EXPECT_EQ(AchievementRules::Claim(3), 0);  // no finished step
    EXPECT_EQ(AchievementRules::Claim(-1), 0);
    EXPECT_EQ(AchievementRules::Claim(24), 0);  // past the configuration
    EXPECT_EQ(Record().PlayerChip, chips);
    EXPECT_EQ(At(3).RewardStep, 0);
}

TEST_F(AchievementTest, AShortRecordListIsReadAsZeroAndGrownBeforeAClaim) {
    // Index 20 now lies past the end of the list. Reading it must give zeros, and the claim,
    // though it pays nothing, must still bring the list back to 24 entries.
    Record().AchieveCompleteInfoList.resize(5);
    EXPECT_EQ(AchievementRules::Entry(Record(), 20).FinishStep, 0);
    EXPECT_EQ(AchievementRules::PanelOrder(Record(), 24).size(), 24u);
    EXPECT_EQ(AchievementRules::Claim(20), 0);
    EXPECT_EQ(Record().AchieveCompleteInfoList.size(), 24u);
}

TEST_F(AchievementTest, ClaimableCardsComeFirstThenTheRestInOrder) {
    // Entry 5 has 1 step finished and 0 paid, entry 12 has 2 and 1, so both lead. Entry 7 has 1
    // and 1 and keeps its place among the rest.
    At(5).FinishStep = 1;
    At(12).FinishStep = 2;
    At(12).RewardStep = 1;
    At(7).FinishStep = 1;
    At(7).RewardStep = 1;  // claimed: not claimable
    std::vector<int32_t> want = {5, 12};
    for (int32_t i = 0; i < 24; ++i)
        if (i != 5 && i != 12) want.push_back(i);
    EXPECT_EQ(AchievementRules::PanelOrder(Record(), 24), want);
}

TEST_F(AchievementTest, BarTextsInShortestFormAndPlayTimeInHoursWithTwoDecimals) {
    game::AchievementInfo hours;
    hours.Goal = "1_5_10";
    hours.GoalReward = "100_200_300";
    game::AchievementInfo spins;
    spins.Goal = "10_2.5_20000000";
    spins.GoalReward = "1_2_3";
    // Index 18 counts seconds: 5400 / 3600 gives 1.50 hours, and 1.5 of the goal 5 fills 0.3.
    // Index 19 uses the count as it is, so 2 of 2.5 fills 0.8.
    struct Case {
        int32_t index;
        const game::AchievementInfo* info;
        float count;
        int32_t step;
        const char* text;
        float fill;
    } cases[] = {
        {18, &hours, 5400, 1, "1.50/5", 0.3f},     {18, &hours, 0, 0, "0.00/1", 0},
        {19, &spins, 4, 0, "4/10", 0.4f},          {19, &spins, 2, 1, "2/2.5", 0.8f},
        {19, &spins, 3, 2, "3/20000000", 1.5e-7f},
    };
    for (const Case& c : cases) {
        game::AchieveCompleteInfo e;
        e.FinishCount = c.count;
        EXPECT_EQ(AchievementRules::BarText(c.index, e, *c.info, c.step), c.text);
        EXPECT_NEAR(AchievementRules::BarFill(c.index, e, *c.info, c.step), c.fill, 1e-6);
    }
}

}  // namespace
