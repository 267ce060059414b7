// Peak memory of a 100-round headless session on the shipped table scene "PlayScene", driven
// like a player: five chips tapped onto spots of several kinds, the spin pressed on a fixed
// number, the round run to the reopened tray on the virtual clock. Counters: the process's
// peak resident size after opening the table and after the 100 rounds (MB), the growth
// between them, and the balance at the end (a check that the rounds were played).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/HeadlessSession.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/table/BasePlayerScene.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
}

std::string AssetsRoot() {
    if (const char* env = std::getenv("P38_ASSETS")) return env;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets")
        .string();
}

void SetUpGame() {
    auto config = std::make_shared<game::XmlConfig>();
    game::PlayMode room;
    room.Id = 0;
    room.Bets = "10_50_100_500_1000";
    room.MinBet = 10;
    room.MaxBet = 100000;
    config->PlayModeList.push_back(room);
    for (auto [action, payout] :
         {std::pair{"1_", 36}, {"2_", 18}, {"4_", 9}, {"column_", 3}, {"red", 2}}) {
        game::BetReward r;
        r.Action = action;
        r.Payout = payout;
        config->BetRewardList.push_back(r);
    }
    game::LevelExp levels;
    levels.Interval = 500;
    levels.Formula = 1;
    levels.LevelItemList.push_back({0, 100});
    config->LevelExp = levels;
    game::LevelReward rewards;
    rewards.Interval = 5;
    rewards.Formula = 50;
    config->LevelReward = rewards;
    for (int32_t i = 0; i < game::kAchievementStatusCount; ++i) {
        game::AchievementInfo info;
        info.Id = i;
        info.Goal = "1000000_2000000_3000000";
        info.GoalReward = "1_2_3";
        config->AchievementInfoList.push_back(info);
    }
    game::XmlConfigManager::Instance()->XmlConfig = config;
    auto record = std::make_unique<game::GameData>();
    record->PlayerChip = 1000000;
    record->GroupFinishList.assign(20, false);
    for (int32_t i = 0; i < game::kAchievementStatusCount; ++i)
        record->AchieveCompleteInfoList.push_back({i, 0.0f, 0, 0});
    game::GameDataManager::GameData = std::move(record);
    game::Tombstone::Instance().Reset();
}

void BM_HundredRoundSession(benchmark::State& state) {
    for (auto _ : state) {
        engine::HeadlessSession session(1280, 720, AssetsRoot());
        SetUpGame();
        engine::SceneManager::Load("PlayScene");
        session.Frames(3);
        if (game::BasePlayerScene::Instance == nullptr) {
            state.SkipWithError("PlayScene has no table controller");
            return;
        }
        const double opened = PeakMegabytes();
        const char* spots[] = {"Straight/1_17", "Split/2_17_20", "Corner/4_13_16",
                               "Outside/column_13", "Outside/red"};
        for (int round = 0; round < 100; ++round) {
            for (const char* spot : spots)
                session.Tap(std::string("Canvas/TableParent/ColliderLayer/") + spot);
            engine::GetRandom().ForceNext(round % 38);
            session.Tap("Canvas/TableParent/spinBtn");
            session.Wait(11);
        }
        const double after = PeakMegabytes();
        state.counters["peak_MB_open"] = opened;
        state.counters["peak_MB_100_rounds"] = after;
        state.counters["growth_MB"] = after - opened;
        state.counters["balance"] =
            static_cast<double>(game::GameDataManager::GameData->PlayerChip);
        state.counters["spins"] = static_cast<double>(
            game::GameDataManager::GameData
                ->AchieveCompleteInfoList[static_cast<size_t>(game::AchievementStatus::SpinFever)]
                .FinishCount);
    }
}
BENCHMARK(BM_HundredRoundSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
