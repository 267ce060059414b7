// The winning number is drawn from the engine's random source; with a fixed seed these runs
// are reproducible, and they fail for a biased reduction or a broken generator.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "game/rules/BetKind.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Payout.h"
#include "game/rules/Wheel.h"
#include "rules/PayoutFixture.h"

namespace {

TEST(Fairness, PocketsPassChiSquareAtOnePercent) {
    engine::Random random(20261222);
    constexpr int kDraws = 3'800'000;
    std::array<int64_t, game::kPocketCount> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int32_t num = game::DrawPocket(random);
        ASSERT_TRUE(game::IsPocket(num));
        ++counts[static_cast<size_t>(num)];
    }
    const double expected = double(kDraws) / game::kPocketCount;
    double chi2 = 0;
    for (int64_t c : counts)
        chi2 += (double(c) - expected) * (double(c) - expected) / expected;
    EXPECT_LT(chi2, 59.9) << "37 degrees of freedom, 1 % level";
}

// A million simulated one-chip bets of each kind return within 4 standard errors of the exact
// expected return.
TEST(Fairness, EachBetKindReturnsItsExpectedValue) {
    engine::Random random(38);
    const auto table = p38test::AmericanTable();
    constexpr int kRounds = 1'000'000;
    std::array<bool, 13> seenKind{};
    for (const std::string& key : game::LayoutKeys()) {
        const auto kind = static_cast<size_t>(game::KindOfKey(key));
        if (seenKind[kind]) continue;  // the first spot of each kind stands for the kind
        seenKind[kind] = true;
        SCOPED_TRACE(key);
        std::array<bool, game::kPocketCount> covers{};
        const auto pockets = game::WinningPockets(key);
        for (int32_t n : pockets)
            covers[static_cast<size_t>(n)] = true;
        const int32_t multiple = game::CalcPayout(key, table);
        int64_t returned = 0;
        for (int i = 0; i < kRounds; ++i)
            if (covers[static_cast<size_t>(game::DrawPocket(random))]) returned += multiple;
        const double p = double(pockets.size()) / game::kPocketCount;
        const double mean = double(returned) / kRounds;
        const double standardError = multiple * std::sqrt(p * (1 - p) / kRounds);
        EXPECT_NEAR(mean, p * multiple, 4 * standardError);
    }
}

}  // namespace
