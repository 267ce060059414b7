// p38-config fairness: for a player who wants to check the game's draw outside the game. With
// FILE, each line a revealed seed pair as JSON, it re-derives every pair (its commitment from
// the server seed, each result from the seeds and the nonce); with --list DATA_DIR it prints
// the revealed pairs of that data folder's record in the same form. The current pair is never
// printed: its server seed stays secret until the game reveals it.
#include <filesystem>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ConfigFiles.h"
#include "ConfigToolCommand.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "game/shell/FairSeeds.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"

namespace configtool {
namespace {

nlohmann::ordered_json PairJson(const game::SeedPair& pair) {
    return {{"server_seed", pair.ServerSeed},
            {"commitment", pair.Commitment},
            {"client_seed", pair.ClientSeed},
            {"pockets", pair.Pockets},
            {"results", pair.Results}};
}

// One line of the file as a pair; throws std::runtime_error saying what is missing.
game::SeedPair PairOf(const std::string& line) {
    const nlohmann::json j = nlohmann::json::parse(line);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    const auto text = [&](const char* name) {
        if (!j.contains(name) || !j[name].is_string())
            throw std::runtime_error(std::string("no text \"") + name + "\"");
        return j[name].get<std::string>();
    };
    game::SeedPair pair;
    pair.ServerSeed = text("server_seed");
    pair.Commitment = text("commitment");
    pair.ClientSeed = text("client_seed");
    if (!j.contains("pockets") || !j["pockets"].is_number_integer() || j["pockets"] < 1 ||
        j["pockets"] > 1000)
        throw std::runtime_error("no pocket count \"pockets\" (1 to 1000)");
    pair.Pockets = j["pockets"].get<int32_t>();
    if (!j.contains("results") || !j["results"].is_array())
        throw std::runtime_error("no list \"results\"");
    for (const auto& r : j["results"]) {
        if (!r.is_number_integer() || r < 0 || r >= pair.Pockets)
            throw std::runtime_error("a result that is not a pocket: " + r.dump());
        pair.Results.push_back(r.get<int32_t>());
    }
    return pair;
}

int Check(const std::string& file) {
    const engine::Bytes bytes = ReadInput(file);
    std::istringstream in(engine::ToText(bytes));
    std::string line;
    int lineNo = 0;
    int pairs = 0;
    size_t rounds = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        game::SeedPair pair;
        try {
            pair = PairOf(line);
        } catch (const std::exception& e) {
            std::cerr << file << ":" << lineNo << ": not a seed pair: " << e.what() << "\n";
            return 2;
        }
        if (const auto problem = game::FairSeeds::Problem(pair)) {
            std::cerr << file << ":" << lineNo << ": does not hold: " << *problem << " (commitment "
                      << pair.Commitment << ")\n";
            return 1;
        }
        ++pairs;
        rounds += pair.Results.size();
    }
    if (pairs == 0) {
        std::cerr << file << ": no seed pair in it\n";
        return 2;
    }
    std::cout << pairs << (pairs == 1 ? " pair holds, " : " pairs hold, ") << rounds
              << (rounds == 1 ? " round" : " rounds") << "\n";
    return 0;
}

int List(const std::string& folder) {
    const std::filesystem::path file =
        std::filesystem::path(folder) / engine::SqliteKeyValueStore::kFileName;
    if (!std::filesystem::is_regular_file(file)) {
        std::cerr << folder << ": no game data here (" << file.string() << " is missing)\n";
        return 2;
    }
    engine::SetKeyValueStore(engine::SqliteKeyValueStore::Open(file));
    const auto record = game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
    engine::SetKeyValueStore(engine::SqliteKeyValueStore::MemoryOnly());
    if (!record) {
        std::cerr << folder << ": no readable player record\n";
        return 2;
    }
    for (const game::SeedPair& pair : record->RevealedSeedPairList)
        std::cout << PairJson(pair).dump() << "\n";
    return 0;
}

int RunFairness(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    const bool list = TakeFlag(args, "--list");
    if (args.size() != 1) {
        std::cerr << "usage: p38-config fairness FILE | fairness --list DATA_DIR\n";
        return 2;
    }
    return list ? List(args[0]) : Check(args[0]);
}

const bool registered = RegisterCommand(
    {"fairness", "fairness FILE | fairness --list DATA_DIR",
     "checks revealed seed pairs (JSON lines: server_seed, commitment, client_seed, pockets, "
     "results): 0 when every pair holds, 1 naming the first that does not; --list prints a "
     "data folder's revealed pairs in that form",
     RunFairness});

}  // namespace
}  // namespace configtool
