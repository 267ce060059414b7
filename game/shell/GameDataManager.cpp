/*
 * Loads, repairs and stores the player record, which the rest of the game reaches through one
 * static pointer. InitStart has LoadData choose between two stored texts, the one in the key/value
 * store and the copy outside it, then completes the record against the configuration before the
 * ledger starts and an unfinished round is booked. The save number that StoreRecord raises and
 * writes with both texts tells which is later. KeepAside preserves a text that the next save would
 * overwrite. StoreRecord dereferences the record without a test, so InitStart has to come first.
 */
#include "game/shell/GameDataManager.h"

#include "engine/core/Debugger.h"
#include "engine/core/Screen.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/RecordCopy.h"
#include "game/rules/Saturate.h"
#include "game/shell/FairSeeds.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/PackageManager.h"
#include "game/shell/RecordRange.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

P38_REGISTER_COMPONENT(GameDataManager);

std::unique_ptr<GameData> GameDataManager::GameData;

namespace {
constexpr size_t kGroupCount = 20;
}  // namespace

// The record, the save number and the loaded round are static, so the detached object shares them
// with the component. AmazonVisible and tombstoneInit_ are not: values set on the detached object
// do not reach a component that wakes later.
GameDataManager* GameDataManager::Instance() {
    static GameDataManager detached;
    return instance_ ? instance_ : &detached;
}

void GameDataManager::Awake() {
    engine::ClaimSingleInstance(instance_, this);
    // App-wide, so also a duplicate about to go sets them.
    engine::Time::targetFrameRate = 30;
    engine::Screen::neverSleep = true;
}

void GameDataManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance_, this);
}

void GameDataManager::InitStart() {
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    if (!config) throw std::logic_error("GameDataManager::InitStart: no configuration loaded");

    LoadData();
    if (!GameData) {
        engine::Debugger::Log("### New Data");
        GameData = std::make_unique<::game::GameData>(
            ::game::GameData::NewRecord(DateTime::DeviceLocalNow()));
        GameData->PlayerChip = config->InitCoin;
    }
    ::game::GameData& d = *GameData;
    d.Country = PackageManager::GetCountry();
    FitToConfig(d, *config);
    FairSeeds::Fit(d);
    // A fresh record has version 0, so it passes through here too whenever VersionId is above 0
    // and starts with FavoBoxLimit boxes. A record of a higher version is left alone.
    if (d.Version < XmlConfig::VersionId) {
        engine::Debugger::Log("### Data version {0} -> {1}", d.Version, XmlConfig::VersionId);
        d.Version = XmlConfig::VersionId;
        d.FavoBoxCount = config->FavoBoxLimit;
    }
    if (StartupHooks::Synced() && StartupHooks::CheckTime) StartupHooks::CheckTime();
    if (StartupHooks::ledger.Init) StartupHooks::ledger.Init();
    tombstoneInit_ = true;
    if (!loadedRound_.empty() && StartupHooks::BookRoundInFlight) {
        // Booked into the record in memory; the first save stores it and drops the round in
        // flight together (a launch cut off before then books it again from the same record).
        StartupHooks::BookRoundInFlight(loadedRound_);
    }
    d.LaunchCount = AddToCount(d.LaunchCount, 1);
    engine::Debugger::Log("### Init Data: launch {0}, {1} chips, level {2}", d.LaunchCount,
                          d.PlayerChip, d.PlayerLevel);
    StartupHooks::Step(6);
}

void GameDataManager::FitToConfig(::game::GameData& d, const XmlConfig& config) {
    // Lists only grow: a record from a larger configuration keeps its extra items.
    if (d.GroupFinishList.size() < kGroupCount) d.GroupFinishList.resize(kGroupCount, false);
    if (d.FavoFinishList.size() < config.FavoItemList.size())
        d.FavoFinishList.resize(config.FavoItemList.size(), DateTime::Default1980());
    // Starts at the record's own length, so progress already stored is untouched. With 10 stored
    // entries and 12 configured achievements, only positions 10 and 11 are added, with their
    // configured Ids and no progress.
    for (size_t i = d.AchieveCompleteInfoList.size(); i < config.AchievementInfoList.size(); ++i)
        d.AchieveCompleteInfoList.push_back({config.AchievementInfoList[i].Id, 0, 0, 0});
}

void GameDataManager::LoadData() {
    engine::Debugger::Log("### Load Data");
    engine::KeyValueStore& store = engine::GetKeyValueStore();
    // A text that is no number reads as 0 and a negative one is raised to 0, so any copy with a
    // positive save number then counts as later.
    const int64_t storeSave =
        std::max<int64_t>(0, std::atoll(store.GetString(SaveNumberKey, "0").c_str()));
    const auto copy = engine::RecordCopy::Read();
    // The higher of the two numbers, even if that text is not the one taken, so the next save is
    // numbered above both.
    saveNumber_ = std::max(storeSave, copy ? copy->save : 0);
    GameData.reset();
    const std::optional<std::string> stored = SaveDataHelper::GetStored(DataKey);
    std::optional<::game::GameData> record;
    if (stored) {
        record = SaveDataHelper::Get<::game::GameData>(DataKey);
        if (!record) KeepAside(UnreadableDataKey, *stored, "unreadable record");
    }
    std::string text = stored.value_or("");
    loadedRound_ = store.GetString(RoundKey, "");
    // With the store at save 7 and the copy at 9, the copy wins; with both at 9, the store's
    // record stays, unless it did not read.
    if (copy && (!record || copy->save > storeSave)) {
        try {
            // Decode comes first because it can throw: the store's record, text and round then all
            // stay as they were. On success all three change together, so the round always belongs
            // to the record beside it.
            record = SaveDataHelper::Decode<::game::GameData>(copy->text);
            text = copy->text;
            loadedRound_ = copy->journal;
            engine::Debugger::Error(
                "### The record comes back from its copy {0} (save {1}; the store held {2})",
                engine::RecordCopy::File().string(), copy->save,
                !stored ? std::string("none")
                        : "save " + std::to_string(storeSave) + (record ? "" : ", unreadable"));
        } catch (const std::exception& e) {
            engine::Debugger::Error("### The record's copy does not read: {0}", e.what());
        }
    }
    if (!record) {
        loadedRound_.clear();  // a fresh record has no round of its own
        return;
    }
    // Apply changes the record in place, while `text` still holds the stored form, which is what
    // gets kept aside.
    const std::vector<std::string> changes = RecordRange::Apply(*record);
    if (!changes.empty()) {
        for (const std::string& change : changes)
            engine::Debugger::Error("### The stored record's {0}: out of range", change);
        KeepAside(OutOfRangeDataKey, text, "record as it was stored");
    }
    GameData = std::make_unique<::game::GameData>(std::move(*record));
}

void GameDataManager::KeepAside(const char* base, const std::string& text, const char* what) {
    engine::KeyValueStore& store = engine::GetKeyValueStore();
    // Takes the first free key. A second, different text goes under the base key plus ".2"; a
    // sixth finds all five taken and is only logged. The same damaged text met at every launch
    // uses just one key.
    for (int i = 1; i <= kUnreadableCopies; ++i) {
        std::string key = base;
        if (i > 1) key += "." + std::to_string(i);
        auto kept = store.GetString(key);
        if (kept && *kept == text) return;  // this very text is kept already
        if (kept) continue;
        store.SetString(key, text);
        if (store.Flush()) {
            engine::Debugger::Error("### The {0} ({1} characters) is kept under \"{2}\"", what,
                                    text.size(), key);
        } else {
            engine::Debugger::Error(
                "### The {0} is kept under \"{1}\" but did not reach the disk yet", what, key);
        }
        return;
    }
    engine::Debugger::Error("### {0} copies are kept under \"{1}\" already; this one is not",
                            kUnreadableCopies, base);
}

bool GameDataManager::StoreRecord() {
    // Encoding comes before the number is raised, so a failure thrown here leaves the save number,
    // the store and the copy unchanged.
    const std::string text = SaveDataHelper::Encode(*GameData);
    ++saveNumber_;
    engine::KeyValueStore& store = engine::GetKeyValueStore();
    // Set before Store, whose flush then carries the number to disk together with the record it
    // belongs to.
    store.SetString(SaveNumberKey, std::to_string(saveNumber_));
    const bool stored = SaveDataHelper::Store(DataKey, text);
    // Apart from the store, so a store that loses the record (or stays locked) does not lose
    // the player's chips.
    engine::RecordCopy::Write(text, saveNumber_, store.GetString(RoundKey).value_or(""));
    return stored;
}

}  // namespace game
