// The winning number is drawn from the seed pair (game/shell/FairSeeds): a million nonces of
// fixed seeds, so the runs are reproducible. They fail for a draw that favours some pockets
// (a byte or a short word reduced by the pocket count, a digest that repeats); the limit that
// removes the last 2^32 mod N bias is checked word by word in FairDrawTest.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/rules/BetKind.h"
#include "game/rules/BetLayout.h"
#include "game/rules/FairDraw.h"
#include "game/rules/Payout.h"
#include "game/rules/Wheel.h"
#include "game/shell/FairSeeds.h"
#include "rules/PayoutFixture.h"

namespace {

constexpr int kDraws = 1'000'000;

// Nonces 0 .. kDraws - 1 of one seed pair on a wheel of `pockets` pockets.
std::vector<int32_t> Draws(int32_t pockets) {
    const std::string server = game::HexText(game::FairSeeds::Sha256("pocket 38 fairness"));
    std::vector<int32_t> out(kDraws);
    for (int i = 0; i < kDraws; ++i)
        out[static_cast<size_t>(i)] =
            game::DrawFairPocket(server, "chi-square", i, pockets, &game::FairSeeds::Hmac);
    return out;
}

const std::vector<int32_t>& AmericanDraws() {
    static const std::vector<int32_t> draws = Draws(game::Wheel::American().PocketCount());
    return draws;
}

TEST(Fairness, PocketsPassChiSquareAtOnePercent) {
    struct Case {
        int32_t pockets;
        double critical;  // chi-square at the 1 % level for pockets - 1 degrees of freedom
    };
    for (const Case c : {Case{game::Wheel::American().PocketCount(), 59.89},
                         Case{game::Wheel::European().PocketCount(), 58.62}}) {
        SCOPED_TRACE(c.pockets);
        const std::vector<int32_t> draws =
            c.pockets == game::Wheel::American().PocketCount() ? AmericanDraws() : Draws(c.pockets);
        std::vector<int64_t> counts(static_cast<size_t>(c.pockets));
        for (int32_t num : draws) {
            ASSERT_TRUE(num >= 0 && num < c.pockets);
            ++counts[static_cast<size_t>(num)];
        }
        const double expected = double(kDraws) / c.pockets;
        double chi2 = 0;
        for (int64_t n : counts)
            chi2 += (double(n) - expected) * (double(n) - expected) / expected;
        EXPECT_LT(chi2, c.critical) << kDraws << " draws";
        std::printf("chi-square over %d draws of %d pockets: %.2f (1 %% level %.2f)\n", kDraws,
                    c.pockets, chi2, c.critical);
    }
}

// A million one-chip bets of each kind return within 4 standard errors of the exact expected
// return.
TEST(Fairness, EachBetKindReturnsItsExpectedValue) {
    const auto table = p38test::AmericanTable();
    const std::vector<int32_t>& draws = AmericanDraws();
    std::array<bool, 13> seenKind{};
    for (const std::string& key : game::Wheel::American().LayoutKeys()) {
        const auto kind = static_cast<size_t>(game::KindOfKey(key));
        if (seenKind[kind]) continue;  // the first spot of each kind stands for the kind
        seenKind[kind] = true;
        SCOPED_TRACE(key);
        std::vector<bool> covers(size_t(game::Wheel::American().PocketCount()));
        const auto pockets = game::Wheel::American().WinningPockets(key);
        for (int32_t n : pockets)
            covers[static_cast<size_t>(n)] = true;
        const int32_t multiple = game::CalcPayout(key, table);
        int64_t returned = 0;
        for (int32_t num : draws)
            if (covers[static_cast<size_t>(num)]) returned += multiple;
        const double p = double(pockets.size()) / game::Wheel::American().PocketCount();
        const double mean = double(returned) / kDraws;
        const double standardError = multiple * std::sqrt(p * (1 - p) / kDraws);
        EXPECT_NEAR(mean, p * multiple, 4 * standardError);
    }
}

}  // namespace
