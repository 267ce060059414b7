/*
 * Runs the menu's free bonus from the record's LastFreeBonus and the configured waiting time.
 * Start sets the first state, Update polls the clock each frame, and OnClick puts the chips into a
 * pending pot and starts the Crediting routine. The flag isadd is false while that pot waits to be
 * credited; it keeps Update from offering the button again and lets Credit pay once, whether the
 * routine or OnDestroy gets there first.
 */
#include "game/rewards/BonusController.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/FreeBonusClock.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"
#include "game/shell/GameHelper.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/XmlConfig.h"
#include "game/ui/BreathScale.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/FrameImage.h"
#include "game/ui/ParticlesChipCollect.h"

namespace game {

P38_REGISTER_COMPONENT(BonusController);

namespace {

int32_t BonusTime() {
    const auto config = rewards::Config();
    return config ? config->BonusTime : 0;
}

}  // namespace

void BonusController::Start() {
    GameData* record = rewards::Record();
    if (!StartupHooks::Synced() || !record) {
        node()->SetActive(false);
        return;
    }
    // The bounded time is written back to the record, so Update and OnClick measure from the same
    // value.
    record->LastFreeBonus =
        FreeBonusClock::Bounded(record->LastFreeBonus, StartupHooks::CurrentTime());
    // The frame starts hidden and CheckBonusStatus shows it while the bonus can be collected,
    // from the first frame of the menu.
    if (FrameImage) FrameImage->node()->SetActive(false);
    // shown_ is still -1 here, so this first call applies its state whichever it is.
    CheckBonusStatus(FreeBonusClock::CanCollect(record->LastFreeBonus, StartupHooks::CurrentTime(),
                                                BonusTime()));
    const auto config = rewards::Config();
    rewards::SetPlain(NumText, std::to_string(config ? config->BonusReward : 0));
}

void BonusController::Update() {
    const GameData* record = rewards::Record();
    if (!StartupHooks::Synced() || !record) return;
    const int64_t remaining = FreeBonusClock::RemainingTicks(
        record->LastFreeBonus, StartupHooks::CurrentTime(), BonusTime());
    // A record that was never collected skips the countdown and goes on to offer the bonus,
    // provided no credit is pending.
    if (remaining > 0 && !FreeBonusClock::NeverCollected(record->LastFreeBonus))
        rewards::SetPlain(BonusText, FreeBonusClock::Countdown(remaining));
    else if (isadd)
        CheckBonusStatus(true);
}

// Update calls this every frame while the bonus is ready; the comparison with shown_ limits the
// work and the effect's start to real changes.
void BonusController::CheckBonusStatus(bool canCollect) {
    if (shown_ == int{canCollect}) return;
    shown_ = canCollect;
    if (BonusText) rewards::SetActive(BonusText->node()->parent(), !canCollect);
    if (BonusCollectBtn) {
        rewards::SetActive(BonusCollectBtn->node(), canCollect);
        BonusCollectBtn->SetInteractable(canCollect);
    }
    if (FrameImage) {
        rewards::SetActive(FrameImage->node(), canCollect);
        if (canCollect && !FrameImage->IsEffect) FrameImage->EffectStart();
    }
    if (BreathScale) BreathScale->SetEnable(canCollect);
}

void BonusController::OnClick() {
    GameData* record = rewards::Record();
    const auto config = rewards::Config();
    if (!canClick || !record || !config || !StartupHooks::Synced()) return;
    const DateTime now = StartupHooks::CurrentTime();
    // A press within the crediting is refused: the waiting time has started again.
    if (!FreeBonusClock::CanCollect(record->LastFreeBonus, now, config->BonusTime)) return;
    // Arms Credit, which does nothing while isadd is true.
    isadd = false;
    if (CurParticlesChipCollect) {
        rewards::SetActive(CurParticlesChipCollect->node(), true);
        CurParticlesChipCollect->EffectStart();
    }
    Tombstone::Instance().AddTempResource(PotKey, config->BonusReward, Tombstone::kChips);
    StartRoutine(Crediting());
    // Restarts the wait from the same instant that passed the check above, which makes CanCollect
    // refuse further presses.
    record->LastFreeBonus = now;
    // shown_ is left at 1: the button stays visible but dead during the crediting, and
    // CheckBonusStatus(false) at the end of the routine still counts as a change.
    if (BonusCollectBtn) BonusCollectBtn->SetInteractable(false);
    if (BreathScale) BreathScale->SetEnable(false);
}

// The chip effect runs from second 1 to second 3, when the pot is credited and the countdown
// replaces the button. ChipInfo::Instance is tested again after the second wait because it may
// have gone in the meantime.
engine::Routine BonusController::Crediting() {
    co_await GameHelper::WaitForRealSeconds(1);
    if (ChipInfo::Instance) ChipInfo::Instance->StartParticleMeteor();
    co_await GameHelper::WaitForRealSeconds(2);
    Credit();
    if (ChipInfo::Instance) ChipInfo::Instance->StopParticelMeteor();
    CheckBonusStatus(false);
}

// The flag is set before paying, so a second call finds nothing to do. Since isadd starts true,
// closing the menu without a press pays nothing.
void BonusController::Credit() {
    if (isadd) return;
    isadd = true;
    Tombstone::Instance().ClearAndSave(PotKey, Tombstone::kChips);
}

void BonusController::OnDestroy() {
    Credit();
}

void BonusController::Fields(engine::FieldTable& f) {
    f.Add("BonusCollectBtn", &BonusController::BonusCollectBtn);
    f.Add("BonusText", &BonusController::BonusText);
    f.Add("NumText", &BonusController::NumText);
    f.Add("FrameImage", &BonusController::FrameImage);
    f.Add("canClick", &BonusController::canClick);
    f.Add("CurParticlesChipCollect", &BonusController::CurParticlesChipCollect);
    f.Add("BreathScale", &BonusController::BreathScale);
    f.Method("OnClick", &BonusController::OnClick);
}

}  // namespace game
