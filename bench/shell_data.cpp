// What the record and configuration cost at start-up and on every save: the shipped
// configuration deciphered, parsed and checked (once per launch), and a full record (200 favo
// dates, 24 achievements, four rooms of 200-number histories) encoded to its stored text and
// decoded back (every pause and quit). BM_ConfigParseOnly reads the same document without
// deciphering or checks, for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/shell/BuildSettings.h"
#include "game/shell/ConfigDocument.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/GameHelper.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/XmlConfigReader.h"

namespace {

std::string ShippedXml() {
    const char* source = std::getenv("P38_SOURCE_DIR");
    std::filesystem::path dir = source ? source : ".";
    std::ifstream in(dir / "assets/Data/config.xml", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

game::GameData FullRecord() {
    game::GameData d = game::GameData::NewRecord(game::DateTime::FromParts(2025, 1, 1));
    d.PlayerChip = 123'456'789'012;
    for (int room = 0; room < 4; ++room) {
        std::string spins = std::to_string(room) + "|";
        for (int i = 0; i < 200; ++i)
            spins += std::to_string((i * 7 + room) % 38) + (i < 199 ? "_" : "");
        d.HistorySpinList.push_back(spins);
        d.HistroyList.push_back(std::to_string(room) + "|1_2_3_37");
    }
    d.FavoFinishList.assign(200, game::DateTime::FromParts(2024, 6, 1, 12, 30, 15, 1234567));
    d.GroupFinishList.assign(20, true);
    for (int i = 0; i < 24; ++i)
        d.AchieveCompleteInfoList.push_back({i, 1234.5f, 1, 2});
    d.FavoItemList = std::string(399, '1');
    return d;
}

void BM_ConfigParseOnly(benchmark::State& state) {
    const std::string xml = ShippedXml();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::ReadXmlConfig(xml));
}
BENCHMARK(BM_ConfigParseOnly)->Unit(benchmark::kMicrosecond);

void BM_ShippedConfigDecodeAndCheck(benchmark::State& state) {
    const std::string key = game::BuildSettings::Get("EncryptKey");
    const engine::Bytes cipher = game::GameHelper::Encrypt(engine::ToBytes(ShippedXml()), key);
    for (auto _ : state)
        benchmark::DoNotOptimize(game::DecodeConfigDocument(cipher, key));
}
BENCHMARK(BM_ShippedConfigDecodeAndCheck)->Unit(benchmark::kMicrosecond);

void BM_RecordEncode(benchmark::State& state) {
    const game::GameData d = FullRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = game::SaveDataHelper::Encode(d);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["stored_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecordEncode)->Unit(benchmark::kMicrosecond);

void BM_RecordDecode(benchmark::State& state) {
    const std::string text = game::SaveDataHelper::Encode(FullRecord());
    for (auto _ : state)
        benchmark::DoNotOptimize(game::SaveDataHelper::Decode<game::GameData>(text));
}
BENCHMARK(BM_RecordDecode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
