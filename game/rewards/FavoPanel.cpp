/*
 * Drives the album: an overview page and a group's detail page that replace each other, plus a
 * separate help panel. Awake publishes Instance, through which tiles, slots and help reach the
 * album; Start fills the tiles and takes the back key. Buttons arrive in OnClick by number, and
 * the back key is translated into the same numbers unless the help is open. currentGroupIndex
 * selects the group, and RefreshGroupDetailPanel rebuilds its page from record, configuration and
 * ledger. OnDestroy gives back the key, the refresh hook and the menu.
 */
#include "game/rewards/FavoPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/FavoGroupInfo.h"
#include "game/rewards/FavoHelpPanel.h"
#include "game/rewards/FavoItem.h"
#include "game/rewards/FavoPanelResource.h"
#include "game/rewards/ModifyCountPanel.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"
#include "game/shell/XmlConfig.h"
#include "game/ui/BackKeyManager.h"
#include "game/ui/IHideUi.h"

namespace game {

P38_REGISTER_COMPONENT(FavoPanel);

namespace {

// The menu hides its UI while the album is open (the album opens elsewhere too, over
// scenes that hide nothing).
void HideMenu(bool hide) {
    engine::Node* canvas = engine::World::Find("Canvas");
    if (auto* scene = canvas ? canvas->GetComponent<IHideUi>() : nullptr) scene->HideUI(hide);
}

// A list shorter than kGroups means not all groups are announced, and rejecting it first keeps the
// loop's indexes in range.
bool AllGroupsAnnounced(const GameData& record) {
    if (record.GroupFinishList.size() < size_t(FavoPanel::kGroups)) return false;
    for (int32_t g = 0; g < FavoPanel::kGroups; ++g)
        if (!record.GroupFinishList[size_t(g)]) return false;
    return true;
}

}  // namespace

void FavoPanel::Awake() {
    Instance = this;
    // The hook captures nothing and looks Instance up when called, so it does nothing once the
    // album is gone.
    ModifyCountPanel::RefreshCollection = [] {
        if (FavoPanel::Instance) FavoPanel::Instance->RefreshFavoItemCount();
    };
}

void FavoPanel::Start() {
    for (size_t g = 0; g < FavoGroupInfoList.size(); ++g)
        if (FavoGroupInfoList[g]) FavoGroupInfoList[g]->Init(static_cast<int>(g));
    const auto config = rewards::Config();
    rewards::SetText(GroupTipText, "Common", "FavoPanel.RewardChips",
                     {rewards::N0(config ? config->FavoGroupAllFinishReward : 0)});
    if (ContentRect) engine::AnchoredMove(ContentRect, {0, -0.1f}, 0.2f).SetRealTime();
    if (BackKeyManager::Instance) {
        // The handler holds this, so it must be unregistered before the album goes; registered_
        // records that this is still due.
        BackKeyManager::Instance->Register(BackKey, 1, [this] { OnBackKeyPressed(); });
        registered_ = true;
    }
    rewards::SetActive(GroupPanel, true);
    rewards::SetActive(GroupDetailPanel, false);
    if (const GameData* record = rewards::Record()) {
        // Three states: prize taken shows the completed mark, all announced but not taken shows
        // the button, and otherwise both keep the state they came with.
        if (record->GroupAllReward) {
            if (RewardBtn) rewards::SetActive(RewardBtn->node(), false);
            rewards::SetActive(GroupAllCompleteGo, true);
        } else if (AllGroupsAnnounced(*record) && RewardBtn) {
            rewards::SetActive(RewardBtn->node(), true);
        }
    }
    rewards::PlayClip("turn_page");
    HideMenu(true);
}

void FavoPanel::OnDestroy() {
    if (registered_ && BackKeyManager::Instance) BackKeyManager::Instance->UnRegister(BackKey);
    registered_ = false;
    // Only the current Instance clears the shared pointer and hook; a newer album that has
    // replaced it keeps its own.
    if (Instance == this) {
        Instance = nullptr;
        ModifyCountPanel::RefreshCollection = nullptr;
    }
    HideMenu(false);
}

bool FavoPanel::helpShown() const {
    // True implies that the panel pointer is set, which lets callers use FavoHelpPanel->node()
    // without a check.
    return FavoHelpPanel && FavoHelpPanel->node()->activeSelf();
}

void FavoPanel::Update() {
    delayTime -= engine::Time::deltaTime;
    // delayTime stays below 0 during a pulse, so pulsing_ is what stops new tweens from starting
    // each frame.
    if (delayTime >= 0 || pulsing_ || !TipInfoText) return;
    pulsing_ = true;
    engine::Node* tip = TipInfoText->node();
    engine::Scale(tip, 1.3f, 0.4f).SetEase(engine::Ease::Linear).SetRealTime();
    // The tip is grown by 0.4 s, held until 0.8 s and back at 1 by 1.2 s; the next wait of 2 s
    // starts only then, giving a pulse about every 3.2 s.
    engine::Scale(tip, 1, 0.4f)
        .SetDelay(0.8f)
        .SetEase(engine::Ease::Linear)
        .SetRealTime()
        .OnComplete([this] {
            delayTime = 2;
            pulsing_ = false;
        });
}

void FavoPanel::OnClick(int index) {
    rewards::PlayClick();
    switch (index) {
        case 0:
            if (helpShown()) {
                rewards::SetActive(FavoHelpPanel->node(), false);
            } else {
                // Gives the key back before the destroy call and clears the flag, so OnDestroy
                // does not unregister a second time.
                if (registered_ && BackKeyManager::Instance)
                    BackKeyManager::Instance->UnRegister(BackKey);
                registered_ = false;
                engine::Destroy(node());
            }
            break;
        case 1:
            rewards::SetActive(GroupPanel, true);
            rewards::SetActive(GroupDetailPanel, false);
            break;
        case 2:
        case 3:
            // Relies on RefreshPreNext hiding the arrow at either end, so that the step stays
            // within 0 to 19.
            currentGroupIndex += index == 2 ? -1 : 1;
            RefreshPreNext();
            RefreshGroupDetailPanel(currentGroupIndex);
            break;
        case 4:
            // Ignored while the help is open, as Init would send it back to page 1.
            if (!helpShown() && FavoHelpPanel) FavoHelpPanel->Init();
            break;
        case 5: {
            GameData* record = rewards::Record();
            const auto config = rewards::Config();
            // Only once, and only when every group has been announced.
            if (!record || !config || record->GroupAllReward || !AllGroupsAnnounced(*record)) break;
            if (RewardBtn) rewards::SetActive(RewardBtn->node(), false);
            // Set before the chips are added; a further click then stops at the check above.
            record->GroupAllReward = true;
            Tombstone::Instance().AddResource(config->FavoGroupAllFinishReward, Tombstone::kChips,
                                              "AllGroupFinish", 0);
            if (GroupAllCompleteGo) {
                rewards::SetActive(GroupAllCompleteGo, true);
                GroupAllCompleteGo->rect().localScale = {3, 3, 3};
                engine::Scale(GroupAllCompleteGo, 1, 0.5f)
                    .SetEase(engine::Ease::InCirc)
                    .SetRealTime();
            }
            break;
        }
        default:
            break;
    }
}

void FavoPanel::OnBackKeyPressed() {
    // Comes before the page test: with the help open on a group's page, the last line would pass 1
    // and switch the page instead of closing the help.
    if (helpShown()) {
        rewards::PlayClick();
        rewards::SetActive(FavoHelpPanel->node(), false);
        return;
    }
    OnClick(GroupDetailPanel && GroupDetailPanel->activeSelf() ? 1 : 0);
}

void FavoPanel::RefreshPreNext() {
    // Restores both arrows first because the group shown before may have hidden one; group 0 then
    // hides the previous arrow and group 19 the next.
    for (engine::Button* b : {PreBtn, NextBtn}) {
        if (!b) continue;
        b->node()->SetActive(true);
        b->SetInteractable(true);
    }
    if (currentGroupIndex == 0 && PreBtn) {
        PreBtn->node()->SetActive(false);
        PreBtn->SetInteractable(false);
    }
    if (currentGroupIndex == kGroups - 1 && NextBtn) {
        NextBtn->node()->SetActive(false);
        NextBtn->SetInteractable(false);
    }
}

void FavoPanel::RefreshGroupDetailPanel(int groupIndex) {
    // An index outside 0 to 19 returns before anything on the page is changed.
    if (groupIndex < 0 || groupIndex >= kGroups) return;
    // Must be set before RefreshPreNext, which reads it to choose the arrows.
    currentGroupIndex = groupIndex;
    RefreshPreNext();
    if (DetailBgImage && FavoPanelResource::Instance)
        DetailBgImage->sprite =
            FavoPanelResource::Instance->LoadFavoItemIcon(groupIndex, "bg_book");
    if (GroupIcon && size_t(groupIndex) < FavoGroupInfoList.size() &&
        FavoGroupInfoList[size_t(groupIndex)])
        GroupIcon->sprite = FavoGroupInfoList[size_t(groupIndex)]->GetSprite();
    rewards::SetActive(GroupPanel, false);
    rewards::SetActive(GroupDetailPanel, true);
    const GameData* record = rewards::Record();
    const bool done = record && size_t(groupIndex) < record->GroupFinishList.size() &&
                      record->GroupFinishList[size_t(groupIndex)];
    // Both branches set the same three nodes, since the page is reused and the previous group may
    // have been in the other state.
    if (done) {
        rewards::SetActive(UnCompleteTipsGo, false);
        if (TipInfoText) rewards::SetActive(TipInfoText->node(), false);
        rewards::SetActive(CompleteInfo, true);
    } else {
        rewards::SetActive(UnCompleteTipsGo, true);
        const auto config = rewards::Config();
        const int32_t reward = config && size_t(groupIndex) < config->FavoGroupRewardList.size()
                                   ? config->FavoGroupRewardList[size_t(groupIndex)].Reward
                                   : 0;
        rewards::SetText(TipInfoText, "Common", "FavoPanel.RewardChips", {rewards::N0(reward)});
        if (TipInfoText) rewards::SetActive(TipInfoText->node(), true);
        rewards::SetActive(CompleteInfo, false);
    }
    // Items are numbered ten to a group: slot 4 of group 3 is item 34. The formula needs a list of
    // at most ten slots; an eleventh would show the next group's first item.
    for (size_t i = 0; i < FavoItemList.size(); ++i)
        if (FavoItemList[i]) FavoItemList[i]->Init(groupIndex * 10 + static_cast<int>(i));
}

void FavoPanel::RefreshFavoItemCount() {
    // Updates the badges alone; pictures and stars stay as the slot's last Init left them.
    for (FavoItem* item : FavoItemList)
        if (item) item->RefreshFavoItemCount();
}

void FavoPanel::Fields(engine::FieldTable& f) {
    f.Add("PreBtn", &FavoPanel::PreBtn);
    f.Add("NextBtn", &FavoPanel::NextBtn);
    f.Add("RewardBtn", &FavoPanel::RewardBtn);
    f.Add("GroupPanel", &FavoPanel::GroupPanel);
    f.Add("GroupDetailPanel", &FavoPanel::GroupDetailPanel);
    f.Add("CompleteInfo", &FavoPanel::CompleteInfo);
    f.Add("GroupAllCompleteGo", &FavoPanel::GroupAllCompleteGo);
    f.Add("UnCompleteTipsGo", &FavoPanel::UnCompleteTipsGo);
    f.Add("ContentRect", &FavoPanel::ContentRect);
    f.Add("GroupIcon", &FavoPanel::GroupIcon);
    f.Add("DetailBgImage", &FavoPanel::DetailBgImage);
    f.Add("GroupTipText", &FavoPanel::GroupTipText);
    f.Add("TipInfoText", &FavoPanel::TipInfoText);
    f.Add("GrayMaterial", &FavoPanel::GrayMaterial);
    f.Add("FavoHelpPanel", &FavoPanel::FavoHelpPanel);
    f.Add("FavoGroupInfoList", &FavoPanel::FavoGroupInfoList);
    f.Add("FavoItemList", &FavoPanel::FavoItemList);
    f.Method("OnClick", &FavoPanel::OnClick);
}

}  // namespace game
