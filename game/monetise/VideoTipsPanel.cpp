/*
 * Shows one of three panels for the outcome of a video offer and, for a reward, moves the waiting
 * chips from the ledger's pot into the balance. Init picks the panel and starts AddReward, whose
 * delayed Commit credits the pot and saves. Destroying the dialog takes the same path early, with
 * rewardPending_ deciding which of the two gets to commit.
 */
#include "game/monetise/VideoTipsPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/progress/SaveService.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/ParticlesChipAdCollect.h"

namespace game {

P38_REGISTER_COMPONENT(VideoTipsPanel);

void VideoTipsPanel::Awake() {
    Instance = this;
    DialogPanel::Awake();
}

void VideoTipsPanel::Start() {
    auto config = XmlConfigManager::Instance()->XmlConfig;
    SetPlain(RewardChipText, std::to_string(config ? config->VideoPlayReward : 0));
}

void VideoTipsPanel::OnDestroy() {
    // Closed before the commit ran: closing commits.
    if (rewardPending_) Commit();
    // A newer panel may have put itself here in its Awake; the older one's end must not clear
    // that.
    if (Instance == this) Instance = nullptr;
    DialogPanel::OnDestroy();
}

// Everything is hidden before the choice, so a panel left from an earlier call cannot stay beside
// the new one.
void VideoTipsPanel::Init(VideoTipStatus newStatus, engine::Vector3 targetPos, VideoSource source) {
    for (engine::Node* n : {RewardPanel, NoAdPanel, WatchAllPanel})
        if (n) n->SetActive(false);
    if (ChipAdCollect) ChipAdCollect->node()->SetActive(false);
    isadd = false;
    if (newStatus == status) return;
    switch (newStatus) {
        case VideoTipStatus::WatchAll:
            if (WatchAllPanel) WatchAllPanel->SetActive(true);
            break;
        case VideoTipStatus::NoAds:
            if (NoAdPanel) NoAdPanel->SetActive(true);
            break;
        case VideoTipStatus::Reward:
            if (source != VideoSource::Shop && ChipAdCollect) {
                ChipAdCollect->node()->SetActive(true);
                ChipAdCollect->Intial({targetPos.x, targetPos.y});
                ChipAdCollect->EffectStart();
            }
            if (RewardPanel) RewardPanel->SetActive(true);
            // Set before the routine starts, so a dialog destroyed during the wait still knows
            // that it owes the commit.
            rewardPending_ = true;
            StartRoutine(AddReward());
            break;
        case VideoTipStatus::None:
            break;
    }
}

engine::Routine VideoTipsPanel::AddReward() {
    // Real time, because a wait in game time would not advance while this dialog holds the game's
    // clock.
    co_await engine::WaitRealSeconds(1.6);
    if (rewardPending_) Commit();
}

// The flag drops first, so whichever of AddReward and OnDestroy comes second finds nothing to do.
// The ledger only changes the record in memory; the save after it writes the storage.
void VideoTipsPanel::Commit() {
    rewardPending_ = false;
    isadd = true;
    Tombstone::Instance().ClearAndSave(PotKey, Tombstone::kChips);
    // A video's chips, once shown as credited, survive a killed app.
    SaveService::TrySaveData();
}

void VideoTipsPanel::OnClick(int index) {
    PlayClick();
    if (index == 1) PlayClick();
    if (index == 0 || index == 1) Close();
}

void VideoTipsPanel::Fields(engine::FieldTable& f) {
    f.Add("ChipAdCollect", &VideoTipsPanel::ChipAdCollect);
    f.Add("RewardChipText", &VideoTipsPanel::RewardChipText);
    f.Add("RewardPanel", &VideoTipsPanel::RewardPanel);
    f.Add("NoAdPanel", &VideoTipsPanel::NoAdPanel);
    f.Add("WatchAllPanel", &VideoTipsPanel::WatchAllPanel);
    f.Method("OnClick", &VideoTipsPanel::OnClick);
}

}  // namespace game
