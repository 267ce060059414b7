// The favo box's weighted draws: where each value of the uniform draw lands, the all-zero
// and empty tables, and the shares of many draws against the shipped weights.
#include <cmath>

#include "engine/core/Random.h"
#include "game/rewards/RewardDraw.h"
#include "tests/rewards/RewardsFixture.h"

namespace {

// The tests check RewardDraw::Weighted in two ways: with forced values, where the entry drawn is
// known exactly, and with many draws, where only the shares can be compared. Table builds entries
// that differ only in id and weight, so the index drawn tells which weight was hit. The shares
// test uses the loaded configuration, counts the draws per entry and hands the counts to
// ExpectShares.
std::vector<game::BoxRewardItem> Table(std::initializer_list<int32_t> weights) {
    std::vector<game::BoxRewardItem> items;
    int32_t id = 0;
    for (int32_t w : weights)
        items.push_back({id++, 1, 100, w});
    return items;
}

TEST(RewardDraw, EachUniformValueLandsOnTheEntryWhoseWeightCoversIt) {
    // The weights 3, 0, 5 add up to 8: values 0 to 2 fall on entry 0 and 3 to 7 on entry 2. Entry
    // 1 covers no value and can't be drawn.
    struct Case {
        std::initializer_list<int32_t> weights;
        int64_t forced;  // the uniform value in [0, S)
        size_t drawn;
    } cases[] = {
        {{3, 0, 5}, 0, 0}, {{3, 0, 5}, 2, 0}, {{3, 0, 5}, 3, 2}, {{3, 0, 5}, 7, 2},
        {{1, 1, 1}, 1, 1}, {{0, 4}, 0, 1},    {{0, 4}, 3, 1},
    };
    for (const Case& c : cases) {
        engine::Random random(1);
        random.ForceNext(c.forced);
        EXPECT_EQ(game::RewardDraw::Weighted(Table(c.weights), random), c.drawn)
            << "forced " << c.forced;
    }
}

TEST(RewardDraw, AllZeroWeightsGiveTheFirstEntryAndAnEmptyTableNothing) {
    engine::Random random(2);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(game::RewardDraw::Weighted(Table({0, 0, 0}), random), 0u);
    // A negative weight counts as 0, so this table has no weight at all and gives its first entry.
    EXPECT_EQ(game::RewardDraw::Weighted(Table({-5, 0}), random), 0u);
    EXPECT_FALSE(game::RewardDraw::Weighted({}, random).has_value());
    // A negative weight does not shift the draw onto the entries after it.
    random.ForceNext(0);
    EXPECT_EQ(game::RewardDraw::Weighted(Table({-5, 2, 3}), random), 1u);
}

// Each share of `draws` lies within 4 standard errors of weight / total.
void ExpectShares(const std::vector<int64_t>& counts, const std::vector<int32_t>& weights,
                  int draws) {
    int64_t total = 0;
    for (int32_t w : weights)
        total += w;
    ASSERT_GT(total, 0);
    for (size_t i = 0; i < weights.size(); ++i) {
        const double p = double(weights[i]) / double(total);
        // The standard error of a share. For p = 0.5 and 200000 draws it is about 0.0011, which
        // allows a deviation of about 0.0045. The 1e-12 below leaves room for rounding where p is
        // 0 or 1 and the error is 0.
        const double se = std::sqrt(p * (1 - p) / draws);
        const double share = double(counts[i]) / draws;
        EXPECT_LE(std::abs(share - p), 4 * se + 1e-12)
            << "entry " << i << ": share " << share << ", weight share " << p;
    }
}

class DrawSharesTest : public RewardsTest {};

TEST_F(DrawSharesTest, BoxAndFavoDrawsFollowTheShippedWeights) {
    constexpr int kDraws = 200000;
    // A fixed seed repeats the same draws on each run, so the statistical check does not fail now
    // and then by chance.
    engine::GetRandom().Seed(20261222);

    const auto& box = config_->BoxReward->BoxRewardItemList;
    std::vector<int32_t> boxWeights;
    for (const auto& item : box)
        boxWeights.push_back(item.Prop);
    std::vector<int64_t> boxCounts(box.size());
    // The result is dereferenced unchecked, which needs a table with at least one entry.
    for (int i = 0; i < kDraws; ++i)
        ++boxCounts[*game::RewardDraw::Weighted(box, engine::GetRandom())];
    ExpectShares(boxCounts, boxWeights, kDraws);

    const auto& items = config_->FavoItemList;
    std::vector<int32_t> favoWeights;
    for (const auto& item : items)
        favoWeights.push_back(item.Prop);
    std::vector<int64_t> favoCounts(items.size());
    for (int i = 0; i < kDraws; ++i)
        ++favoCounts[size_t(game::Tombstone::Instance().FavoItemRandom())];
    ExpectShares(favoCounts, favoWeights, kDraws);
}

}  // namespace
