/*
 * Fills four labels once, when the dialog awakes, from the player's record and the level data in
 * Tombstone; they are not refreshed while it is open. Without a record the labels are not set at
 * all.
 */
#include "game/rewards/LevelTipPanel.h"

#include <string>

#include "engine/core/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/ExtensionHelper.h"
#include "game/shell/GameDataManager.h"

namespace game {

P38_REGISTER_COMPONENT(LevelTipPanel);

void LevelTipPanel::Awake() {
    DialogPanel::Awake();
    if (!GameDataManager::GameData) return;
    const GameData& record = *GameDataManager::GameData;
    const Tombstone& ledger = Tombstone::Instance();
    // Widened to 64 bits before subtracting, so extreme values cannot overflow. A need of 500 with
    // 320 experience shows 180.
    const int64_t missing = int64_t{ledger.GetLevelExp(record.PlayerLevel)} - record.PlayerExp;
    SetLabel(ExpTipText, "NextLevelExtTip", {std::to_string(missing)});
    SetPlain(NextLevelText, std::to_string(int64_t{record.PlayerLevel} + 1));
    int32_t chips = 0;
    // Returns the next paying level and writes its reward into chips, which stays 0 if nothing is
    // written.
    const int32_t level = ledger.GetNextLevelReward(record.PlayerLevel, chips);
    SetLabel(LevelTipText, "NextLevelTip", {std::to_string(level)});
    SetPlain(ChipCounText, std::to_string(chips));
}

void LevelTipPanel::OnBtnClick(int index) {
    if (index != 0) return;
    PlayClick();
    Close();
}

void LevelTipPanel::Fields(engine::FieldTable& f) {
    f.Add("ExpTipText", &LevelTipPanel::ExpTipText);
    f.Add("LevelTipText", &LevelTipPanel::LevelTipText);
    f.Add("ChipCounText", &LevelTipPanel::ChipCounText);
    f.Add("NextLevelText", &LevelTipPanel::NextLevelText);
    f.Method("OnBtnClick", &LevelTipPanel::OnBtnClick);
}

}  // namespace game
