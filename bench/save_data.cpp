// GameDataManager::SaveData of a full record (200 favo dates, 24 achievements, four rooms of
// 200-number histories, under the shipped configuration) with three queued reports, against
// the work the stored format mandates done bare: libbz2 compression of the same XML bytes of
// the record and of the report list, and the same SQLite commit of both stored values into
// the same schema with the same pragmas (the record's copy beside the store is written by a
// thread of its own, off the save's time). Both run in each iteration, alternating
// which goes first, so disk and cache conditions are shared. "x_bare" is the ratio (goal 1.3:
// the XML writer, Base64, the ledger's write-back and the store adapter add little); bzip2 and
// the durable commits are the floor.
#include <benchmark/benchmark.h>
#include <bzlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BareSqlite.h"
#include "bench/BenchMode.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Debugger.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "game/progress/SaveService.h"
#include "game/progress/Tombstone.h"
#include "game/report/ReportDataManager.h"
#include "game/report/ReportDataXml.h"
#include "game/shell/ConfigDocument.h"
#include "game/shell/FairSeeds.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/XmlConfigManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ShippedXml() {
    const char* source = std::getenv("P38_SOURCE_DIR");
    std::ifstream in(fs::path(source ? source : ".") / "assets/Data/config.xml", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::unique_ptr<game::GameData> FullRecord() {
    auto d = std::make_unique<game::GameData>(
        game::GameData::NewRecord(game::DateTime::FromParts(2025, 1, 1)));
    d->PlayerChip = 123'456'789;
    d->Version = 120;
    for (int room = 0; room < 4; ++room) {
        std::string spins = std::to_string(room) + "|";
        for (int i = 0; i < 200; ++i)
            spins += std::to_string((i * 7 + room) % 38) + (i < 199 ? "_" : "");
        d->HistorySpinList.push_back(spins);
        d->HistroyList.push_back(std::to_string(room) + "|1_2_3_37");
    }
    d->FavoFinishList.assign(200, game::DateTime::FromParts(2024, 6, 1, 12, 30, 15, 1234567));
    d->GroupFinishList.assign(20, true);
    for (int i = 0; i < 24; ++i)
        d->AchieveCompleteInfoList.push_back({i, 1234.5f, 1, 2});
    // The checkable draw at its largest: every revealed pair kept, each with its full rounds,
    // and a current pair one round short of its reveal.
    for (size_t pair = 0; pair <= game::kKeptSeedPairs; ++pair) {
        for (size_t round = 0; round + (pair == game::kKeptSeedPairs) < game::kSeedPairRounds;
             ++round)
            game::FairSeeds::Draw(*d, 38);
    }
    return d;
}

// The floor: bzip2 of the XML bytes (block size 9, as the stored format writes) and one
// durable commit of the values, as the store makes it.
class Bare {
  public:
    explicit Bare(const fs::path& file) : sqlite_(file) {}
    size_t Compress(const std::string& xml) {
        std::vector<char> out(xml.size() + xml.size() / 100 + 600);
        auto n = static_cast<unsigned>(out.size());
        BZ2_bzBuffToBuffCompress(out.data(), &n, const_cast<char*>(xml.data()),
                                 static_cast<unsigned>(xml.size()), 9, 0, 0);
        return n;
    }
    void Commit(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
        sqlite_.Write(values);
    }

  private:
    BareSqlite sqlite_;
};

void BM_SaveData(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("p38-bench-" + engine::NewUuidV4());
    fs::create_directories(dir);
    engine::Debugger::SetStderr(false);  // the log lines stay in; the terminal does not
    game::XmlConfigManager::Instance()->XmlConfig =
        game::ParseConfigDocument(ShippedXml()).XmlConfig;
    engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(dir / "store"));
    game::GameDataManager::GameData = FullRecord();
    game::Tombstone::Instance().Reset();
    game::Tombstone::Instance().Init();
    auto& reports = game::ReportDataManager::Instance();
    for (int i = 0; i < 3; ++i)
        reports.AddData(
            "UserAction",
            "Time=2025-01-01+10%3A00%3A00&UserId=abc&Level=7&Action=a" + std::to_string(i), 2);
    game::StartupHooks::StageReportList = [] {
        return game::ReportDataManager::Instance().Stage();
    };
    Bare bare(dir / "bare.sqlite3");

    double saveSeconds = 0, bareSeconds = 0;
    bool ok = true;
    int64_t n = 0;
    size_t compressed = 0;
    for (auto _ : state) {
        game::GameDataManager::GameData->PlayerChip += 1;  // a new value each time
        auto timeSave = [&] {
            auto t0 = Clock::now();
            ok = game::SaveService::SaveData() && ok;
            saveSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        };
        // The same bytes the save compresses and the same values it commits, made beforehand.
        const auto& record = *game::GameDataManager::GameData;
        const std::string recordXml = game::XmlHelper::SerializeObjectToString(record);
        const std::string queueXml =
            game::XmlHelper::SerializeObjectToString(reports.ReportDataList);
        const std::string recordText = game::SaveDataHelper::Encode(record);
        const std::string queueText = game::SaveDataHelper::Encode(reports.ReportDataList);
        auto timeBare = [&] {
            auto t0 = Clock::now();
            compressed = bare.Compress(recordXml) + bare.Compress(queueXml);
            bare.Commit({{"GameData", recordText}, {"ReportDataList", queueText}});
            bareSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        };
        if (n++ % 2 == 0)
            timeSave(), timeBare();
        else
            timeBare(), timeSave();
    }
    engine::SetKeyValueStore(nullptr);
    game::StartupHooks::StageReportList = nullptr;
    game::GameDataManager::GameData.reset();
    fs::remove_all(dir);
    if (!ok) state.SkipWithError("a save did not reach the disk");
    state.counters["save_ms"] = saveSeconds / static_cast<double>(n) * 1e3;
    state.counters["bare_ms"] = bareSeconds / static_cast<double>(n) * 1e3;
    state.counters["x_bare"] = bareSeconds > 0 ? saveSeconds / bareSeconds : 0;
    state.counters["bz2_bytes"] = static_cast<double>(compressed);
}

}  // namespace

BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond)->MinTime(bench::ShortRun() ? 0.05 : 2.0);
BENCHMARK_MAIN();
