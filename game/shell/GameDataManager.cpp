#include "game/shell/GameDataManager.h"

#include "engine/core/Debugger.h"
#include "engine/core/Screen.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "game/rules/Saturate.h"
#include "game/shell/FairSeeds.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/PackageManager.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

P38_REGISTER_COMPONENT(GameDataManager);

std::unique_ptr<GameData> GameDataManager::GameData;

namespace {
constexpr size_t kGroupCount = 20;
}  // namespace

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
    if (d.Version < XmlConfig::VersionId) {
        engine::Debugger::Log("### Data version {0} -> {1}", d.Version, XmlConfig::VersionId);
        d.Version = XmlConfig::VersionId;
        d.FavoBoxCount = config->FavoBoxLimit;
    }
    if (StartupHooks::Synced() && StartupHooks::CheckTime) StartupHooks::CheckTime();
    if (StartupHooks::ledger.Init) StartupHooks::ledger.Init();
    tombstoneInit_ = true;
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
    for (size_t i = d.AchieveCompleteInfoList.size(); i < config.AchievementInfoList.size(); ++i)
        d.AchieveCompleteInfoList.push_back({config.AchievementInfoList[i].Id, 0, 0, 0});
}

void GameDataManager::LoadData() {
    engine::Debugger::Log("### Load Data");
    if (!SaveDataHelper::ContainKey(DataKey)) return;
    auto record = SaveDataHelper::Get<::game::GameData>(DataKey);
    if (record) {
        GameData = std::make_unique<::game::GameData>(std::move(*record));
        return;
    }
    GameData.reset();
    if (auto text = SaveDataHelper::GetStored(DataKey)) KeepUnreadable(*text);
}

void GameDataManager::KeepUnreadable(const std::string& text) {
    engine::KeyValueStore& store = engine::GetKeyValueStore();
    for (int i = 1; i <= kUnreadableCopies; ++i) {
        std::string key = UnreadableDataKey;
        if (i > 1) key += "." + std::to_string(i);
        auto kept = store.GetString(key);
        if (kept && *kept == text) return;  // this very text is kept already
        if (kept) continue;
        store.SetString(key, text);
        if (store.Flush()) {
            engine::Debugger::Error(
                "### The unreadable record ({0} characters) is kept under "
                "\"{1}\"; a fresh record starts",
                text.size(), key);
        } else {
            engine::Debugger::Error(
                "### The unreadable record is kept under \"{0}\" but did not "
                "reach the disk yet",
                key);
        }
        return;
    }
    engine::Debugger::Error("### {0} unreadable records are kept already; this one is not",
                            kUnreadableCopies);
}

}  // namespace game
