/*
 * Polls the ledger's AchieveFinishIndex as a one-place mailbox, where -1 means empty. When an
 * index arrives, Update fills in the banner, refreshes the menu badge, empties the mailbox and
 * starts the moves.
 */
#include "game/rewards/AchieveFinishController.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/AchieveController.h"
#include "game/rewards/AchievementRules.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"

namespace game {

P38_REGISTER_COMPONENT(AchieveFinishController);

void AchieveFinishController::Start() {
    // Replaces any value set through the field table; both moves in Update are measured from it.
    AnchoredY = rect().anchoredPosition.y;
}

void AchieveFinishController::Update() {
    Tombstone& ledger = Tombstone::Instance();
    if (ledger.AchieveFinishIndex == -1) return;
    const GameData* record = rewards::Record();
    // Without a record the index stays set, so the banner is tried again next frame.
    if (!record) return;
    const AchieveCompleteInfo entry = AchievementRules::Entry(*record, ledger.AchieveFinishIndex);
    rewards::SetText(AchieveTitle, "Achievement", "Achieve" + std::to_string(entry.Id) + "Title");
    for (size_t i = 0; i < StarList.size(); ++i)
        rewards::SetActive(StarList[i], static_cast<int32_t>(i) < entry.FinishStep);
    if (AchieveController::Instance) AchieveController::Instance->RefreshAchieveCount();
    ledger.AchieveFinishIndex = -1;

    // Ends an earlier banner's tweens first, or its delayed return would pull the new banner away.
    engine::KillTweens(node(), true);
    rewards::PlayClip("achievement");
    // The shown position mirrors the start one: with AnchoredY 80 the banner moves to -80 by 0.2
    // s, shakes from 0.4 s to 0.8 s, and goes back to 80 between 2 s and 2.2 s.
    engine::AnchoredMoveY(node(), -AnchoredY, 0.2f).SetEase(engine::Ease::InOutBack).SetRealTime();
    engine::PunchRotation(node(), 20, 0.4f, 20, 1).SetDelay(0.4f).SetRealTime();
    engine::AnchoredMoveY(node(), AnchoredY, 0.2f).SetDelay(2).SetRealTime();
}

void AchieveFinishController::Fields(engine::FieldTable& f) {
    f.Add("AchieveTitle", &AchieveFinishController::AchieveTitle);
    f.Add("StarList", &AchieveFinishController::StarList);
    f.Add("AnchoredY", &AchieveFinishController::AnchoredY);
}

}  // namespace game
