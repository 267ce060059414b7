/*
 * Keeps the box button's bar, text and animation in step with the record's FavoBoxCount and opens
 * the panel for a full box. Update compares the record with the count last drawn and calls Init on
 * a difference, so code that changes the record need not notify the button. OnClick relies on this
 * too: it only lowers the count, and the next Update redraws.
 */
#include "game/rewards/FavoBoxController.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"
#include "game/shell/XmlConfig.h"

namespace game {

P38_REGISTER_COMPONENT(FavoBoxController);

void FavoBoxController::Awake() {
    Instance = this;
}

void FavoBoxController::OnDestroy() {
    // Cleared only if it still points here, so a button created later keeps its registration.
    if (Instance == this) Instance = nullptr;
}

void FavoBoxController::Start() {
    Init();
}

void FavoBoxController::Update() {
    const GameData* record = rewards::Record();
    if (record && record->FavoBoxCount != favoBoxCount) Init();
}

void FavoBoxController::Init() {
    const GameData* record = rewards::Record();
    const auto config = rewards::Config();
    if (!record || !config) return;
    const int32_t limit = config->FavoBoxLimit;
    // The bar's old fill tells whether the box was full before, so it must be read before the fill
    // is overwritten. The animator is then switched only when the limit is crossed.
    const bool full = barFront && barFront->fillAmount >= 1;
    if (record->FavoBoxCount < limit) {
        if (full && BoxAnimator) {
            BoxAnimator->SetBool("Idel", true);
            BoxAnimator->SetBool("Reward", false);
        }
        if (barFront)
            barFront->fillAmount = limit > 0 ? float(record->FavoBoxCount) / float(limit) : 1;
    } else {
        if (!full && BoxAnimator) {
            BoxAnimator->SetBool("Idel", false);
            BoxAnimator->SetBool("Reward", true);
        }
        if (barFront) barFront->fillAmount = 1;
    }
    favoBoxCount = record->FavoBoxCount;
    const bool nowFull = record->FavoBoxCount >= limit;
    // With a limit of 20, a count of 5 reads "5/20" at fill 0.25, and 23 reads "20/20" at fill 1.
    rewards::SetPlain(BarText, std::to_string(nowFull ? limit : record->FavoBoxCount) + "/" +
                                   std::to_string(limit));
}

void FavoBoxController::OnClick() {
    GameData* record = rewards::Record();
    const auto config = rewards::Config();
    if (!canClick || !record || !config || record->FavoBoxCount < config->FavoBoxLimit) return;
    rewards::PlayClick();
    // Subtracts one opening instead of clearing, so surplus energy is kept: 23 with a limit of 20
    // leaves 3.
    record->FavoBoxCount -= config->FavoBoxLimit;
    if (!UIParent) UIParent = engine::World::Find("Canvas");
    if (engine::Node* panel = engine::Resources::LoadLayout(PanelPath, UIParent))
        panel->rect().localScale = {1, 1, 1};
}

void FavoBoxController::Fields(engine::FieldTable& f) {
    f.Add("barFront", &FavoBoxController::barFront);
    f.Add("BoxAnimator", &FavoBoxController::BoxAnimator);
    f.Add("BarText", &FavoBoxController::BarText);
    f.Add("canClick", &FavoBoxController::canClick);
    f.Method("OnClick", &FavoBoxController::OnClick);
}

}  // namespace game
