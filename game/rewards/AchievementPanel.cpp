/*
 * Lays out the achievements screen, deals the achievements out to the cards in claimable-first
 * order, and sends the chip effect from a claimed card to the balance. Start does the layout, card
 * setup and back key registration once. Later, AchievementItem calls CollectEffect through
 * Instance after a claim. Closing, by button or back key, goes through OnClick(0).
 */
#include "game/rewards/AchievementPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/rewards/AchievementItem.h"
#include "game/rewards/AchievementRules.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/Config.h"
#include "game/shell/GameData.h"
#include "game/ui/BackKeyManager.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/ParticlesChipCollect.h"

namespace game {

P38_REGISTER_COMPONENT(AchievementPanel);

void AchievementPanel::Awake() {
    Instance = this;
}

void AchievementPanel::Start() {
    const float ratio = Config::RatioScreen_Original();
    // Below 1 the widths grow by the inverse of the ratio: at 0.8 the close button's x is 590 /
    // 0.8 = 737.5 and the list is 1280 / 0.8 = 1600 wide.
    if (ratio < 1) {
        if (Btn_Close_Rect) Btn_Close_Rect->rect().anchoredPosition.x = 590 / ratio;
        for (engine::Node* n : {AchievementItemsRect, AchievementItemsViewportRect})
            if (n) n->rect().sizeDelta.x = 1280 / ratio;
    }
    const int32_t rows = static_cast<int32_t>(AchievementItemList.size());
    // Maps card to achievement: order[r] is the index shown by card r. Without a record the cards
    // keep the config order.
    std::vector<int32_t> order;
    if (const GameData* record = rewards::Record())
        order = AchievementRules::PanelOrder(*record, rows);
    else
        for (int32_t i = 0; i < rows; ++i)
            order.push_back(i);
    // The fifth card's x is where the first four start their slide; with fewer than five cards, or
    // an empty fifth slot, it is 0.
    const float x4 =
        rows > 4 && AchievementItemList[4] ? AchievementItemList[4]->rect().localPosition().x : 0;
    for (int32_t r = 0; r < rows; ++r) {
        AchievementItem* row = AchievementItemList[static_cast<size_t>(r)];
        if (!row) continue;
        // The first four cards start 0.1 s apart, at 0, 0.1, 0.2 and 0.3 s, so the last arrives at
        // 0.8 s. The others pass a time of 0, which makes Init skip the slide and ignore the
        // delay.
        if (r < 4)
            row->Init(order[size_t(r)], x4, 0.5f, r * 0.1f);
        else
            row->Init(order[size_t(r)], 0, 0, 0.5f);
    }
    if (BackKeyManager::Instance) {
        BackKeyManager::Instance->Register(BackKey, 1, [this] { BackKeyPressed(); });
        // Remembers that this panel holds the key, so that it is given back once, by OnClick or by
        // OnDestroy.
        registered_ = true;
    }
    AimAtBalance();
}

void AchievementPanel::AimAtBalance() {
    // The target is worked out in the space of the effect's parent, the one its local position is
    // measured in.
    engine::Node* space =
        CurParticlesChipCollect ? CurParticlesChipCollect->node()->parent() : nullptr;
    if (space && ChipInfo::Instance)
        CurParticlesChipCollect->Intial(ChipInfo::Instance->IconPosIn(*space));
}

void AchievementPanel::OnDestroy() {
    // Covers a panel destroyed without OnClick(0), whose back key entry would otherwise keep a
    // callback to a dead panel.
    if (registered_ && BackKeyManager::Instance) BackKeyManager::Instance->UnRegister(BackKey);
    registered_ = false;
    if (Instance == this) Instance = nullptr;
}

void AchievementPanel::OnClick(int index) {
    rewards::PlayClick();
    if (index != 0) return;
    // The key is released before the node is destroyed, so a further back press cannot reach a
    // closing panel. Clearing the flag keeps OnDestroy from unregistering the shared key name
    // again.
    if (registered_ && BackKeyManager::Instance) BackKeyManager::Instance->UnRegister(BackKey);
    registered_ = false;
    engine::Destroy(node());
}

void AchievementPanel::CollectEffect(engine::Vector3 world) {
    if (!CurParticlesChipCollect) return;
    CurParticlesChipCollect->rect().SetPosition(world);
    AimAtBalance();  // from where the chips start now
    // The effect's node is made active before the effect is started.
    rewards::SetActive(CurParticlesChipCollect->node(), true);
    CurParticlesChipCollect->EffectStart();
}

void AchievementPanel::Fields(engine::FieldTable& f) {
    f.Add("Btn_Close_Rect", &AchievementPanel::Btn_Close_Rect);
    f.Add("AchievementItemsRect", &AchievementPanel::AchievementItemsRect);
    f.Add("AchievementItemsViewportRect", &AchievementPanel::AchievementItemsViewportRect);
    f.Add("CurParticlesChipCollect", &AchievementPanel::CurParticlesChipCollect);
    f.Add("AchievementItemList", &AchievementPanel::AchievementItemList);
    f.Method("OnClick", &AchievementPanel::OnClick);
}

}  // namespace game
