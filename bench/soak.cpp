// Soak: a long headless session on the shipped table after the real start-up (offline, the
// shipped configuration), on the virtual clock: every round random legal bets (one to five
// chips of the two smallest values on random spots of every kind), a spin on the real draw,
// the whole result display, the level-ups and whatever dialog a reward opens closed with the
// back key. P38_SOAK_ROUNDS rounds (20,000 by default; bench/soak runs it). Checked at the end:
//  - no error line in the log;
//  - memory flat: peak resident size after all rounds within 10 % of that after 1,000;
//  - the ledger: the balance equals the balance at the start plus every credit minus every
//    debit, summed by reason from the ledger's coin reporter, which sees every chip change.
// The counters print the figures; a failed check ends the benchmark with an error.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/app/HeadlessSession.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "game/progress/CoinReporter.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/table/BasePlayerScene.h"

namespace {

namespace fs = std::filesystem;
using engine::Node;
using engine::World;

std::string AssetsRoot() {
    if (const char* env = std::getenv("P38_ASSETS")) return env;
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

double StatusMB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == field + ":") {
            double kb = 0;
            in >> kb;
            return kb / 1024;
        }
        std::getline(in, key);
    }
    return 0;
}

// Sums every chip change by reason, and passes it on to the reporter the game installed.
class LedgerTally : public game::CoinReporter {
  public:
    explicit LedgerTally(game::CoinReporter* next) : next_(next) {}
    void CoinItem(const game::CoinChange& change) override {
        credits[change.Reason] += change.Gain;
        debits[change.Reason] += change.Loss;
        if (next_) next_->CoinItem(change);
    }
    int64_t Net() const {
        int64_t net = 0;
        for (const auto& [reason, c] : credits)
            net += c;
        for (const auto& [reason, d] : debits)
            net -= d;
        return net;
    }
    std::map<std::string, int64_t> credits, debits;

  private:
    game::CoinReporter* next_;
};

int Rounds() {
    const char* n = std::getenv("P38_SOAK_ROUNDS");
    return n && *n ? std::max(1000, std::atoi(n)) : 20000;
}

void BM_Soak(benchmark::State& state) {
    for (auto _ : state) {
        // tmpfs where there is one: the saves still run in full, without the disk's wait.
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path folder = base / ("p38-soak-" + engine::NewUuidV4());
        fs::create_directories(folder);
        ::setenv("P38_TimeUrl", "", 1);
        ::setenv("P38_ConfigBaseUrl", "", 1);
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(folder));
        game::GameDataManager::GameData.reset();
        int errors = 0;
        std::vector<std::string> firstErrors;
        const int sink =
            engine::Debugger::AddSink([&](engine::LogLevel level, const std::string& line) {
                if (level != engine::LogLevel::Error) return;
                if (firstErrors.size() < 5) firstErrors.push_back(line);
                ++errors;
            });
        engine::Debugger::SetStderr(false);
        {
            engine::HeadlessSession session(1280, 720, AssetsRoot());
            auto started = [] {
                const std::string s = engine::SceneManager::ActiveSceneName();
                return s == "TutorialScene" || s == "MenuScene";
            };
            engine::SceneManager::Load("SplashScene");
            for (int i = 0; i < 120 && !started(); ++i)
                session.Frames(1);
            if (!started() || !engine::SceneManager::Load("PlayScene")) {
                state.SkipWithError("the game does not start");
                return;
            }
            session.Wait(1.6);
            game::GameData& record = *game::GameDataManager::GameData;
            record.PlayerChip = 2'000'000'000;  // enough for every round; the tally starts here
            const int64_t start = record.PlayerChip;
            auto& ledger = game::Tombstone::Instance();
            LedgerTally tally(nullptr);
            ledger.SetCoinReporter(&tally);

            std::vector<std::string> spots;
            if (Node* layer = World::Find("Canvas/TableParent/ColliderLayer"))
                for (const auto& group : layer->children())
                    for (const auto& spot : group->children())
                        spots.push_back("Canvas/TableParent/ColliderLayer/" + group->name() + "/" +
                                        spot->name());
            if (spots.empty()) {
                state.SkipWithError("no spots on the table");
                return;
            }
            std::mt19937 rng(38);
            std::uniform_int_distribution<size_t> spot(0, spots.size() - 1);
            std::uniform_int_distribution<int> chips(1, 5), chip(1, 2);
            const int rounds = Rounds();
            double peakAt1000 = 0;
            int dialogs = 0, reopened = 0;
            for (int round = 0; round < rounds; ++round) {
                if (game::BasePlayerScene::Instance == nullptr) {
                    // A dialog's back key reached the table and left it: open it again.
                    engine::SceneManager::Load("PlayScene");
                    session.Wait(1.6);
                    ++reopened;
                }
                session.Tap("Canvas/TableParent/chipBg/" + std::to_string(chip(rng)) + "chip");
                for (int i = chips(rng); i > 0; --i)
                    session.Tap(spots[spot(rng)]);
                session.Tap("Canvas/TableParent/spinBtn");
                session.Wait(11.5);
                // A reward's dialog (a level-up, a finished group) waits for the player.
                for (const auto& n : World::Find("Canvas")->children())
                    if (n->activeInHierarchy() && n->name().ends_with("Panel")) {
                        session.Back();
                        session.Frames(10);
                        ++dialogs;
                        break;
                    }
                if (round + 1 == 1000) peakAt1000 = StatusMB("VmHWM");
            }
            const double peakEnd = StatusMB("VmHWM");
            ledger.SetCoinReporter(nullptr);
            const int64_t balance = record.PlayerChip;
            state.counters["rounds"] = rounds;
            state.counters["errors"] = errors;
            state.counters["peak_MB_1000"] = peakAt1000;
            state.counters["peak_MB_end"] = peakEnd;
            state.counters["growth_pct"] = peakAt1000 > 0 ? (peakEnd / peakAt1000 - 1) * 100 : 0;
            state.counters["ledger_diff"] = static_cast<double>(balance - (start + tally.Net()));
            state.counters["dialogs"] = dialogs;
            state.counters["table_reopened"] = reopened;
            state.counters["spins"] =
                static_cast<double>(record
                                        .AchieveCompleteInfoList[static_cast<size_t>(
                                            game::AchievementStatus::SpinFever)]
                                        .FinishCount);
            std::string reasons;
            for (const auto& [r, c] : tally.credits)
                if (c) reasons += r + "+" + std::to_string(c) + " ";
            for (const auto& [r, d] : tally.debits)
                if (d) reasons += r + "-" + std::to_string(d) + " ";
            state.SetLabel(reasons);
            std::string problem;
            if (errors > 0)
                problem +=
                    std::to_string(errors) + " error lines (first: " + firstErrors[0] + "); ";
            if (peakEnd > peakAt1000 * 1.10) problem += "memory grew more than 10 %; ";
            if (balance != start + tally.Net()) problem += "the ledger does not add up; ";
            if (!problem.empty()) state.SkipWithError(problem.c_str());
            World::SendApplicationQuit();
            World::Clear();
        }
        engine::Debugger::RemoveSink(sink);
        engine::SetKeyValueStore(nullptr);
        game::GameDataManager::GameData.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
}

}  // namespace

BENCHMARK(BM_Soak)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
