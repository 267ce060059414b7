/*
 * Counts the claimable achievements from the record, shows the number on the menu button's badge
 * and opens the achievements screen on a press. The count is not polled: it is taken at Start and
 * again when other code calls RefreshAchieveCount through Instance.
 */
#include "game/rewards/AchieveController.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/rewards/AchievementRules.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"

namespace game {

P38_REGISTER_COMPONENT(AchieveController);

void AchieveController::Awake() {
    Instance = this;
}

void AchieveController::OnDestroy() {
    // Cleared only if it still points here, so a newer controller keeps its place.
    if (Instance == this) Instance = nullptr;
}

void AchieveController::Start() {
    RefreshAchieveCount();
}

void AchieveController::RefreshAchieveCount() {
    const GameData* record = rewards::Record();
    giftboxCount = record ? AchievementRules::ClaimableCount(*record) : 0;
    engine::Node* badge = GiftboxText ? GiftboxText->node()->parent() : nullptr;
    rewards::SetActive(badge, giftboxCount > 0);
    rewards::SetActive(EffectGo, giftboxCount > 0);
    // At 0 the text keeps its old number, which is hidden along with the badge.
    if (giftboxCount > 0) rewards::SetPlain(GiftboxText, std::to_string(giftboxCount));
}

void AchieveController::OnClick() {
    if (!canClick) return;
    rewards::PlayClick();
    engine::Resources::LoadLayout(PanelPath, nullptr);
}

void AchieveController::Fields(engine::FieldTable& f) {
    f.Add("canClick", &AchieveController::canClick);
    f.Add("GiftboxText", &AchieveController::GiftboxText);
    f.Add("EffectGo", &AchieveController::EffectGo);
    f.Method("OnClick", &AchieveController::OnClick);
}

}  // namespace game
