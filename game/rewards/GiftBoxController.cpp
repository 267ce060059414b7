/*
 * Mirrors the record's spin count on the gift box badge and starts the panel and the chip flight
 * from it. Start draws the badge once; after that Update compares the shown count with the record
 * every frame, so other code only has to change PlayerGift. Instance gives access to the live
 * controller, and canClick blocks the tap alone, not the badge or the coin effect.
 */
#include "game/rewards/GiftBoxController.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"
#include "game/ui/BreathScale.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/ParticlesChipCollect.h"

namespace game {

P38_REGISTER_COMPONENT(GiftBoxController);

namespace {

int32_t PlayerGift() {
    const GameData* record = rewards::Record();
    return record ? record->PlayerGift : 0;
}

}  // namespace

void GiftBoxController::Awake() {
    Instance = this;
}

void GiftBoxController::OnDestroy() {
    // A newer controller may already have taken Instance in its Awake, so only the current holder
    // clears it.
    if (Instance == this) Instance = nullptr;
}

void GiftBoxController::Start() {
    RefreshBadge();
    UIParent = engine::World::Find("Canvas");
}

void GiftBoxController::RefreshBadge() {
    giftboxCount = PlayerGift();
    engine::Node* badge = GiftBreathScale ? GiftBreathScale->node() : nullptr;
    rewards::SetActive(badge, giftboxCount > 0);
    if (giftboxCount > 0) rewards::SetPlain(GiftboxText, std::to_string(giftboxCount));
}

void GiftBoxController::Update() {
    if (giftboxCount != PlayerGift()) RefreshBadge();
    if (giftboxCount <= 0) return;
    // showTime runs from 3 down to -5: breathing while positive, resting below. It starts at 0, so
    // a rest of 5 s comes before the first breath; with no spins it stands still.
    showTime -= engine::Time::deltaTime;
    if (GiftBreathScale) GiftBreathScale->SetEnable(showTime > 0);
    if (showTime <= -5) showTime = 3;
}

void GiftBoxController::OnClick() {
    if (!canClick) return;
    if (!UIParent) UIParent = engine::World::Find("Canvas");
    if (engine::Node* panel = engine::Resources::LoadLayout(PanelPath, UIParent))
        panel->rect().localScale = {1, 1, 1};
}

void GiftBoxController::AddCoinEffect() {
    if (!CurParticlesChipCollect) return;
    // The balance icon in the space the chips fly in (they sit under the gift box).
    if (engine::Node* space = CurParticlesChipCollect->node()->parent();
        space && ChipInfo::Instance)
        CurParticlesChipCollect->Intial(ChipInfo::Instance->IconPosIn(*space));
    // The target is set before the chips are activated and started; without a balance icon the
    // flight starts with no new target.
    rewards::SetActive(CurParticlesChipCollect->node(), true);
    CurParticlesChipCollect->EffectStart();
}

void GiftBoxController::Fields(engine::FieldTable& f) {
    f.Add("canClick", &GiftBoxController::canClick);
    f.Add("CurParticlesChipCollect", &GiftBoxController::CurParticlesChipCollect);
    f.Add("GiftboxText", &GiftBoxController::GiftboxText);
    f.Add("GiftBreathScale", &GiftBoxController::GiftBreathScale);
    f.Method("OnClick", &GiftBoxController::OnClick);
}

}  // namespace game
