// Memory of a 100-round headless session on the shipped table, after the real start-up
// (offline, shipped configuration, fresh record), as the program runs with --headless: five
// bets of five kinds placed from the tray, then each round re-placed with the rebet button, a
// spin on a fixed number, the whole result display on the virtual clock and the reward
// dialogs (level-ups) closed with the back key. Counters: the process's peak resident size
// when the table had opened and after the 100 rounds (MB) and the growth between them, the
// resident size at both points, the balance change, and the spins counted (all 100 must have
// been played, or the benchmark fails).
#include <benchmark/benchmark.h>

#include "bench/TableSession.h"
#include "game/rules/AchievementStatus.h"
#include "game/shell/GameDataManager.h"

namespace {

void BM_HundredRounds(benchmark::State& state) {
    for (auto _ : state) {
        bench::TableSession table(1280, 720);
        if (!table.Open()) {
            state.SkipWithError("the table does not open");
            return;
        }
        const double peakOpened = bench::StatusMB("VmHWM");
        const double opened = bench::StatusMB("VmRSS");
        table.PlaceBets();
        const int64_t start = table.Balance();
        for (int round = 0; round < 100; ++round) {
            table.Spin(round * 7 % 38, round > 0);
            table.FinishRound();
        }
        const double peak = bench::StatusMB("VmHWM");
        state.counters["peak_MB_open"] = peakOpened;
        state.counters["peak_MB"] = peak;
        state.counters["growth_MB"] = peak - peakOpened;
        state.counters["opened_MB"] = opened;
        state.counters["after_MB"] = bench::StatusMB("VmRSS");
        state.counters["balance_delta"] = static_cast<double>(table.Balance() - start);
        const int32_t spins =
            game::GameDataManager::GameData
                ->AchieveCompleteInfoList[static_cast<size_t>(game::AchievementStatus::SpinFever)]
                .FinishCount;
        state.counters["spins"] = spins;
        // A reward dialog left open stops the table: every round must have been spun.
        if (spins != 100) state.SkipWithError("not every round was spun");
    }
    state.SetLabel("100 rounds of 5 bets, headless, on the virtual clock");
}

}  // namespace

BENCHMARK(BM_HundredRounds)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
