// Soak: a long headless session on the shipped table after the real start-up (the shipped
// configuration, the clock synchronised with the local time service of build/p38-services),
// on the virtual clock, with every reward feature in use as a player would use it:
//  - every round random legal bets (one to five chips of the two smallest values on random
//    spots of every kind), a spin on the real draw, the whole result display, and whatever
//    dialog a reward opens (a level-up, a finished favo group, a video's reward) closed with
//    the back key;
//  - between rounds, from the table's top bar: the favo box opened whenever it is full and a
//    random box picked, the gift box collected when its 20 spins are counted, and a rewarded
//    video watched whenever the video button is shown;
//  - every 250 rounds back to the menu: the free bonus collected when it is ready, every
//    achievement step that can be claimed claimed, then into the first room again.
// P38_SOAK_ROUNDS rounds (20,000 by default; bench/soak runs it). Checked at the end:
//  - no error line in the log;
//  - memory flat: peak resident size after all rounds within 10 % of that after 1,000 (half
//    way through a short soak);
//  - the ledger: the balance equals the balance at the start plus every credit minus every
//    debit, summed by reason from the ledger's coin reporter, which sees every chip change;
//  - every reward feature above paid at least once, and the favo box gave items too (a soak
//    that never reaches one proves nothing about it).
// The counters print the figures, the label each reason's total; a failed check ends the
// benchmark with an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchMode.h"
#include "bench/TableSession.h"
#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/monetise/VungleHelper.h"
#include "game/progress/CoinReporter.h"
#include "game/progress/Tombstone.h"
#include "game/rules/AchievementStatus.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/TimeManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/table/BasePlayerScene.h"
#include "tests/platform/ServicesProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::Node;
using engine::World;

// Sums every chip change by reason, and passes it on to the reporter the game installed.
class LedgerTally : public game::CoinReporter {
  public:
    explicit LedgerTally(game::CoinReporter* next) : next_(next) {}
    void CoinItem(const game::CoinChange& change) override {
        credits[change.Reason] += change.Gain;
        debits[change.Reason] += change.Loss;
        ++changes[change.Reason];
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
    // How many credits a reason has had.
    int Count(const std::string& reason) const {
        auto it = changes.find(reason);
        return it == changes.end() ? 0 : it->second;
    }
    std::map<std::string, int64_t> credits, debits;
    std::map<std::string, int> changes;

  private:
    game::CoinReporter* next_;
};

// P38_SOAK_ROUNDS (1,000 at least), else 20,000; the short form (./check) plays 300.
int Rounds() {
    const char* n = std::getenv("P38_SOAK_ROUNDS");
    if (n && *n) return std::max(1000, std::atoi(n));
    return bench::ShortRun() ? 300 : 20000;
}

// The round after which the peak memory is the reference of the memory check: the 1,000th,
// or half way through a short soak.
int ReferenceRound(int rounds) {
    return std::min(1000, rounds / 2);
}

bool Shown(const std::string& path) {
    Node* n = World::Find(path);
    return n && n->activeInHierarchy();
}

// The player's session: the table, its top bar and the menu, with what each has paid.
class Player {
  public:
    Player(bench::TableSession& table, std::mt19937& rng) : table_(table), rng_(rng) {}

    engine::HeadlessSession& s() { return table_.session(); }
    game::GameData& Record() { return *game::GameDataManager::GameData; }
    const game::XmlConfig& Config() { return *game::XmlConfigManager::Instance()->XmlConfig; }

    // Closes what a reward left open.
    void CloseDialogs() { dialogs += table_.CloseDialogs(); }

    void OpenFullFavoBox() {
        if (Record().FavoBoxCount < Config().FavoBoxLimit) return;
        if (!s().Tap("Canvas/FavoBoxController")) return;
        s().Wait(1.6);
        std::uniform_int_distribution<int> box(0, 2);
        if (!s().Tap("Canvas/FavoBoxPanel/boxes/Box" + std::to_string(box(rng_)))) return;
        s().Wait(4);  // the prize flies, the other boxes open, the opening closes
        ++boxOpenings;
    }

    void CollectGiftBox() {
        if (Record().PlayerGift < 20) return;
        if (!s().Tap("Canvas/GiftBoxController")) return;
        s().Wait(0.5);
        if (s().Tap("Canvas/FBNativePanel/panel/collect")) ++giftsCollected;
        s().Wait(1.5);  // the chips fly, then are credited
    }

    void WatchVideo() {
        game::VungleHelper* video = game::VungleHelper::Instance;
        if (!video || !video->Playable()) return;
        s().Wait(1);  // the button slides in
        if (!s().Tap("Canvas/VideoAdController/btn")) return;
        ++videosStarted;
        s().Wait(16);  // the video to its end; the reward's dialog opens
        s().Wait(2);   // the chips fly and are committed
    }

    // Back to the menu, the bonus and the achievements, into the first room again.
    bool VisitMenu() {
        if (!s().Tap("Canvas/InfoParent/backBtn")) return false;
        for (int i = 0; i < 300 && engine::SceneManager::ActiveSceneName() != "MenuScene"; ++i)
            s().Frames(1);
        if (engine::SceneManager::ActiveSceneName() != "MenuScene") return false;
        s().Wait(1.5);
        CloseDialogs();
        ++menuVisits;
        if (Shown("Canvas/BonusController/collect") && s().Tap("Canvas/BonusController/collect")) {
            ++bonusesCollected;
            s().Wait(3.5);  // the chips fly; credited 3 s after the press
        }
        if (s().Tap("Canvas/AchieveController")) {
            s().Wait(1.2);
            const std::string claim =
                "AchievementPanel/Items/Viewport/Content/Item0/UnCompleteGo/RewardGo";
            for (int i = 0; i < 30 && Shown(claim); ++i) {
                if (!s().Tap(claim)) break;
                ++achievementClaims;
                s().Wait(1.2);
            }
            s().Tap("AchievementPanel/Btn_Close");
            s().Wait(0.5);
        }
        CloseDialogs();
        if (!s().Tap("Canvas/RoomItems/Viewport/Content/Room0")) return false;
        for (int i = 0; i < 300 && game::BasePlayerScene::Instance == nullptr; ++i)
            s().Frames(1);
        s().Wait(1.6);
        return game::BasePlayerScene::Instance != nullptr;
    }

    int dialogs = 0, boxOpenings = 0, giftsCollected = 0, videosStarted = 0, menuVisits = 0,
        bonusesCollected = 0, achievementClaims = 0;

  private:
    bench::TableSession& table_;
    std::mt19937& rng_;
};

void BM_Soak(benchmark::State& state) {
    for (auto _ : state) {
        // tmpfs where there is one: the saves still run in full, without the disk's wait.
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path requests = base / ("p38-soak-" + engine::NewUuidV4() + ".db");
        std::unique_ptr<p38test::ServicesProcess> services;
        try {
            services = std::make_unique<p38test::ServicesProcess>(requests);
        } catch (const std::exception& e) {
            state.SkipWithError((std::string("no time service: ") + e.what()).c_str());
            return;
        }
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
            bench::TableSession table(1280, 720, base, services->Url("/time"));
            if (!table.Open()) {
                state.SkipWithError("the game does not start");
                return;
            }
            if (!game::TimeManager::Init || !game::TimeManager::Init->Sync()) {
                state.SkipWithError("the clock did not synchronise with the time service");
                return;
            }
            engine::HeadlessSession& session = table.session();
            game::GameData& record = *game::GameDataManager::GameData;
            record.PlayerChip = 2'000'000'000;  // enough for every round; the tally starts here
            record.TutorialIndex = 23;          // past the tutorial: the menu is the menu
            const int64_t start = record.PlayerChip;
            const int32_t startLevel = record.PlayerLevel;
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
            Player player(table, rng);
            const int rounds = Rounds();
            double peakAtReference = 0;
            int reopened = 0;
            for (int round = 0; round < rounds; ++round) {
                if (game::BasePlayerScene::Instance == nullptr) {
                    // A dialog's back key reached the table and left it: open it again.
                    table.OpenTable();
                    ++reopened;
                }
                session.Tap("Canvas/TableParent/chipBg/" + std::to_string(chip(rng)) + "chip");
                for (int i = chips(rng); i > 0; --i)
                    session.Tap(spots[spot(rng)]);
                session.Tap("Canvas/TableParent/spinBtn");
                session.Wait(11.5);
                player.CloseDialogs();
                player.OpenFullFavoBox();
                player.CollectGiftBox();
                player.WatchVideo();
                player.CloseDialogs();
                if ((round + 1) % 250 == 0 && !player.VisitMenu()) ++reopened;
                if (round + 1 == ReferenceRound(rounds)) peakAtReference = bench::StatusMB("VmHWM");
            }
            const double peakEnd = bench::StatusMB("VmHWM");
            ledger.SetCoinReporter(nullptr);
            const int64_t balance = record.PlayerChip;
            state.counters["rounds"] = rounds;
            state.counters["errors"] = errors;
            state.counters["reference_round"] = ReferenceRound(rounds);
            state.counters["peak_MB_reference"] = peakAtReference;
            state.counters["peak_MB_end"] = peakEnd;
            state.counters["growth_pct"] =
                peakAtReference > 0 ? (peakEnd / peakAtReference - 1) * 100 : 0;
            state.counters["ledger_diff"] = static_cast<double>(balance - (start + tally.Net()));
            state.counters["dialogs"] = player.dialogs;
            state.counters["table_reopened"] = reopened;
            state.counters["spins"] =
                static_cast<double>(record
                                        .AchieveCompleteInfoList[static_cast<size_t>(
                                            game::AchievementStatus::SpinFever)]
                                        .FinishCount);
            state.counters["level_ups"] = record.PlayerLevel - startLevel;
            state.counters["box_openings"] = player.boxOpenings;
            state.counters["box_chip_prizes"] = tally.Count("FavoBoxReward");
            int64_t itemsFound = 0;  // favo items are won only from the box
            for (int32_t count : ledger.FavoItemList)
                itemsFound += count;
            state.counters["box_items_found"] = static_cast<double>(itemsFound);
            state.counters["gifts"] = player.giftsCollected;
            state.counters["videos"] = player.videosStarted;
            state.counters["menu_visits"] = player.menuVisits;
            state.counters["bonuses"] = player.bonusesCollected;
            state.counters["achieve_claims"] = player.achievementClaims;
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
            if (peakEnd > peakAtReference * 1.10) problem += "memory grew more than 10 %; ";
            if (balance != start + tally.Net()) problem += "the ledger does not add up; ";
            // Each reward feature credited its chips at least once, under its own reason.
            const std::pair<const char*, const char*> paid[] = {
                {"FavoBoxReward", "the favo box"}, {"Bonus", "the free bonus"},
                {"Giftbox", "the gift box"},       {"WatchVideoReward", "a rewarded video"},
                {"LevelUpReward", "a level-up"},   {"AchieveReward", "an achievement claim"}};
            // An opening gives chips or an item by chance: the few openings of the short form
            // may all give one kind, so it demands only that they gave something; the full
            // soak demands both.
            const bool shortRun = bench::ShortRun();
            for (const auto& [reason, what] : paid)
                if (tally.Count(reason) == 0 &&
                    !(shortRun && std::string(reason) == "FavoBoxReward"))
                    problem += std::string(what) + " never paid (" + reason + "); ";
            if (player.boxOpenings == 0) problem += "the favo box was never opened; ";
            if (itemsFound == 0 && !shortRun) problem += "the favo box never gave an item; ";
            if (shortRun && itemsFound == 0 && tally.Count("FavoBoxReward") == 0)
                problem += "the favo box gave nothing; ";
            if (!problem.empty()) state.SkipWithError(problem.c_str());
        }
        engine::Debugger::RemoveSink(sink);
        services.reset();
        std::error_code ec;
        fs::remove(requests, ec);
    }
}

}  // namespace

BENCHMARK(BM_Soak)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
