/*
 * Reads the shared player record afresh on each update instead of waiting for a change notice, so
 * a newly loaded record appears by itself; a dash is shown while there is none. Either text may be
 * left unset.
 */
#include "game/shell/RecordSummary.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/shell/ExtensionHelper.h"
#include "game/shell/GameDataManager.h"

namespace game {

P38_REGISTER_COMPONENT(RecordSummary);

void RecordSummary::Fields(engine::FieldTable& f) {
    f.Add("balanceText", &RecordSummary::balanceText);
    f.Add("levelText", &RecordSummary::levelText);
}

void RecordSummary::Update() {
    const GameData* record = GameDataManager::GameData.get();
    if (balanceText)
        balanceText->text = record ? ExtensionHelper::NormalChipString(record->PlayerChip) : "-";
    if (levelText) levelText->text = record ? "Level " + std::to_string(record->PlayerLevel) : "-";
}

}  // namespace game
