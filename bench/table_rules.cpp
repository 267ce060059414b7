// Draws per second from the engine's random source and of the checkable draw (HMAC-SHA256 of
// the seed pair, the table's own), and rounds settled per second with a bet
// on every spot of the layout (each judged by its coverage list and priced from the table).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/BetLayout.h"
#include "game/rules/FairDraw.h"
#include "game/rules/SettleRound.h"
#include "game/rules/Wheel.h"
#include "game/shell/FairSeeds.h"

namespace {

const game::Wheel& kWheel = game::Wheel::American();

struct Reward {
    std::string Action;
    int32_t Payout;
};

const std::vector<Reward> kTable = {
    {"1_", 36},  {"2_", 18}, {"3_", 12},  {"4_", 9},  {"5_", 7},  {"6_", 6},   {"column_", 3},
    {"row_", 3}, {"18_", 2}, {"even", 2}, {"odd", 2}, {"red", 2}, {"black", 2}};

void BM_DrawPocket(benchmark::State& state) {
    engine::Random random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(kWheel.DrawPocket(random));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = draws");
}
BENCHMARK(BM_DrawPocket);

void BM_FairDraw(benchmark::State& state) {
    const game::SeedPair pair = game::FairSeeds::NewPair("bench");
    int64_t nonce = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(game::DrawFairPocket(pair.ServerSeed, pair.ClientSeed, nonce++,
                                                      kWheel.PocketCount(),
                                                      &game::FairSeeds::Hmac));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = draws");
}
BENCHMARK(BM_FairDraw);

void BM_SettleRoundAllSpots(benchmark::State& state) {
    engine::Random random(2);
    std::vector<game::UserAction> bets;
    for (const std::string& key : kWheel.LayoutKeys())
        bets.push_back({key, 10});
    int64_t credited = 0;
    for (auto _ : state) {
        const game::RoundResult r = game::SettleRound(bets, kWheel.DrawPocket(random), kTable);
        credited += r.TotalCredit;
    }
    benchmark::DoNotOptimize(credited);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = rounds of " + std::to_string(bets.size()) + " bets");
}
BENCHMARK(BM_SettleRoundAllSpots);

// The table's own path: coverage lists stored with the placed bets, judged by membership.
void BM_JudgeStoredListsAllSpots(benchmark::State& state) {
    engine::Random random(3);
    std::vector<std::vector<std::string>> lists;
    for (const std::string& key : kWheel.LayoutKeys())
        lists.push_back(game::CalcClickArea(key));
    int64_t credited = 0;
    for (auto _ : state) {
        const std::string win = game::MaskName(kWheel.DrawPocket(random));
        for (size_t i = 0; i < lists.size(); ++i)
            if (game::CheckBetWin(lists[i], win))
                credited += game::WinCredit(game::CalcPayout(kWheel.LayoutKeys()[i], kTable), 10);
    }
    benchmark::DoNotOptimize(credited);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JudgeStoredListsAllSpots);

}  // namespace

BENCHMARK_MAIN();
