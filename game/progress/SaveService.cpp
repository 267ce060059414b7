#include "game/progress/SaveService.h"

#include <exception>

#include "engine/core/Debugger.h"
#include "engine/store/KeyValueStore.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/StartupHooks.h"

namespace game {

P38_REGISTER_COMPONENT(SaveService);

bool SaveService::SaveData() {
    GameData* record = GameDataManager::GameData.get();
    if (record == nullptr) return false;
    engine::Debugger::Log("### Save Data");
    record->ExitTime = StartupHooks::CurrentTime();
    Tombstone::Instance().ClearAllAndSave();
    // What is about to be written, so the log tells what storage holds after a crash.
    engine::Debugger::Log("### Saving {0} chips", record->PlayerChip);
    // The round in flight goes with the record in the same flush, or its end does.
    engine::KeyValueStore& store = engine::GetKeyValueStore();
    if (!roundInFlight_.empty())
        store.SetString(GameDataManager::RoundKey, roundInFlight_);
    else if (store.HasKey(GameDataManager::RoundKey))
        store.DeleteKey(GameDataManager::RoundKey);
    // The report list goes in the record's flush: one sync for both.
    const bool reports = !StartupHooks::StageReportList || StartupHooks::StageReportList();
    const bool stored = GameDataManager::StoreRecord();
    CountSave(stored && reports);
    if (stored && reports) {
        engine::Debugger::Log("### Save Data done");
        return true;
    }
    engine::Debugger::LogError(stored ? "### Save Data: the report list was not stored"
                                      : "### Save Data: the record did not reach the disk; it "
                                        "stays pending for the next save");
    return false;
}

void SaveService::CountSave(bool saved) {
    // One failure may be a moment's lock; saves that keep failing are the player's to know
    // (a full disk, a read-only folder), once, not at every round.
    failedSaves_ = saved ? 0 : failedSaves_ + 1;
    if (failedSaves_ < kFailedSavesToTell || toldSavesFailing_ || !StartupHooks::SavesFailing)
        return;
    toldSavesFailing_ = true;
    engine::Debugger::LogError("### Saves keep failing; the player is told");
    StartupHooks::SavesFailing();
}

void SaveService::NewLaunch() {
    failedSaves_ = 0;
    toldSavesFailing_ = false;
    roundInFlight_.clear();
}

bool SaveService::TrySaveData() noexcept {
    try {
        return SaveData();
    } catch (const std::exception& e) {
        try {
            engine::Debugger::Error("### Save Data failed: {0}", e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            engine::Debugger::LogError("### Save Data failed");
        } catch (...) {
        }
    }
    return false;
}

void SaveService::OnApplicationPause(bool paused) {
    if (paused) TrySaveData();
}

void SaveService::OnApplicationQuit() {
    TrySaveData();
}

}  // namespace game
