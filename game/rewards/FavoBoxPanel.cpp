/*
 * Runs one box opening from the pick to the closing of the panel. Pick draws and books the prize
 * before anything moves, so the animation that follows only presents a result already settled.
 * With the sequence shown, DelayResultShow flies the prize, opens the other boxes and destroys the
 * panel; without it, PickForPlayer books the prize and credits it at once. Two flags keep the many
 * ways out consistent: alreadyclick allows one draw per panel, and chipsPaid_ allows one payment
 * of the chips it put in the pot.
 */
#include "game/rewards/FavoBoxPanel.h"
#include "game/progress/SaveService.h"

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Weak.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/BoxSprite.h"
#include "game/rewards/RewardDraw.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameHelper.h"
#include "game/shell/XmlConfig.h"
#include "game/ui/BackKeyManager.h"
#include "game/ui/ChipInfo.h"

namespace game {

P38_REGISTER_COMPONENT(FavoBoxPanel);

namespace {

// Used both to grey the boxes and to open them. If the random helper gives nothing, the fallback
// lists them in ascending order: picked 1 gives 0, 2.
std::vector<int32_t> OtherBoxes(int32_t picked) {
    auto others = GameHelper::RandomArrayExcept(0, 3, 2, picked);
    if (others) return *others;
    std::vector<int32_t> list;
    for (int32_t i = 0; i < 3; ++i)
        if (i != picked) list.push_back(i);
    return list;
}

}  // namespace

void FavoBoxPanel::Awake() {
    Instance = this;
}

void FavoBoxPanel::Start() {
    rect().Stretch();
    rect().localScale = {1, 1, 1};
    if (BackKeyManager::Instance) {
        // The back key has no effect while the opening is shown: the player picks a box. (A
        // panel closed or destroyed before a pick still pays a prize: the energy is spent.)
        BackKeyManager::Instance->Register(BackKey, 1, [] {});
        // Remembered so that OnDestroy removes the key only if this panel registered it.
        registered_ = true;
    }
    // Three boxes wake after 0.6, 1.0 and 1.4 s.
    for (size_t i = 0; i < BoxSpriteList.size(); ++i)
        if (BoxSpriteList[i]) BoxSpriteList[i]->DelayEffectShow(0.6f + 0.4f * float(i));
}

std::optional<size_t> FavoBoxPanel::BoxRewardRandomResult() {
    const auto config = rewards::Config();
    if (!config || !config->BoxReward) return std::nullopt;
    return RewardDraw::Weighted(config->BoxReward->BoxRewardItemList, engine::GetRandom());
}

int32_t FavoBoxPanel::BoxNotRewardRandomResult() {
    const auto config = rewards::Config();
    if (!config || !config->BoxNotReward) return 0;
    const auto& items = config->BoxNotReward->BoxRewardItemList;
    const auto at = RewardDraw::Weighted(items, engine::GetRandom());
    return at ? items[*at].Amount : 0;
}

// Returns a position in FavoItemList, not an Id; ShowOtherBoxResult translates it.
int32_t FavoBoxPanel::FavoItemPureRandom() {
    const auto config = rewards::Config();
    return RewardDraw::FavoItemPureRandom(config ? config->FavoItemList.size() : 0,
                                          engine::GetRandom());
}

void FavoBoxPanel::OnClick(int index) {
    if (index == 0) {
        rewards::PlayClick();
        // Does nothing after a pick; closing then leaves any chips still in flight to OnDestroy.
        PickForPlayer();
        engine::Destroy(node());
        return;
    }
    // Pick refuses a second choice by itself; testing alreadyclick here also keeps the click sound
    // from playing.
    if (index >= 1 && index <= 3 && !alreadyclick) {
        rewards::PlayClick();
        Pick(index - 1, true);
    }
}

void FavoBoxPanel::Pick(int32_t index, bool show) {
    if (alreadyclick) return;
    // Set before the draw, so neither another tap nor the pick in OnDestroy can draw again.
    alreadyclick = true;
    clickIndex = index;
    const auto config = rewards::Config();
    const auto prize = BoxRewardRandomResult();
    if (!config || !prize) {
        engine::Debugger::LogError("FavoBoxPanel: no box prizes in the configuration");
        return;
    }
    const BoxRewardItem& p = config->BoxReward->BoxRewardItemList[*prize];
    resultType = p.Type;
    BoxSprite* picked =
        size_t(index) < BoxSpriteList.size() ? BoxSpriteList[size_t(index)] : nullptr;
    Tombstone& ledger = Tombstone::Instance();
    if (p.Type != 0) {
        resultAmount = p.Amount;
        if (show && picked) picked->ShowResult(p.Type, 0, p.Amount, true);
        // Chips wait in the pot until CreditChips. Clearing chipsPaid_ arms that call, which
        // otherwise does nothing because the flag starts out true.
        ledger.AddTempResource(PotKey, p.Amount, Tombstone::kChips);
        chipsPaid_ = false;
    } else {
        resultItem = ledger.FavoItemRandom();
        if (show && picked) picked->ShowResult(0, resultItem, 1, true);
        if (show && GroupIcon && size_t(resultItem) < config->FavoItemList.size()) {
            GroupIcon->sprite =
                rewards::GroupIconPicture(config->FavoItemList[size_t(resultItem)].Group);
            rewards::SetActive(GroupIcon->node(), true);
        }
        // An item is recorded right here and does not wait for its flight, so CreditChips has
        // nothing to do for it.
        ledger.GotFavoItem(resultItem, 1);
    }
    if (!show) return;
    rewards::PlayClip("box_open");
    ShowEffect(index);
    for (int32_t other : OtherBoxes(clickIndex))
        if (size_t(other) < BoxSpriteList.size() && BoxSpriteList[size_t(other)])
            BoxSpriteList[size_t(other)]->DisableClick();
    StartRoutine(DelayResultShow(0.5f));
}

void FavoBoxPanel::PickForPlayer() {
    if (alreadyclick) return;
    // The box chosen has no influence on the prize, which Pick draws from the weights alone. With
    // no flight to wait for, the chips are credited straight away.
    Pick(engine::GetRandom().Range(0, 3), false);
    CreditChips();
}

// Reached from the end of the flight, from PickForPlayer and from OnDestroy; the first call after
// a chip prize pays and later ones return.
void FavoBoxPanel::CreditChips() {
    if (chipsPaid_) return;
    chipsPaid_ = true;
    Tombstone::Instance().ClearAndSave(PotKey, Tombstone::kChips);
}

void FavoBoxPanel::ShowEffect(int index) {
    if (size_t(index) >= BoxSpriteList.size() || !BoxSpriteList[size_t(index)]) return;
    engine::Node* effect = engine::Resources::LoadLayout("Prefabs/BonusEffect", node());
    if (!effect) return;
    effect->rect().SetPosition(BoxSpriteList[size_t(index)]->rect().position());
    effect->SetSiblingIndex(1);  // over the dimming, behind the boxes and their prizes
    // The effect is a child of the panel and can be gone before the 1.5 s are over, so the delayed
    // call holds it weakly.
    engine::Weak<engine::Node> weak(effect);
    engine::DelayedCall(
        1.5f,
        [weak] {
            if (weak) engine::Destroy(weak.get());
        },
        engine::TimeBase::Real);
}

// Counted from the pick: the flight starts at 1.0 s and lands at 1.5 s, the other boxes open at
// 2.1 s and the panel goes at 3.6 s.
engine::Routine FavoBoxPanel::DelayResultShow(float delay) {
    co_await GameHelper::WaitForRealSeconds(delay);
    BoxSprite* picked =
        size_t(clickIndex) < BoxSpriteList.size() ? BoxSpriteList[size_t(clickIndex)] : nullptr;
    engine::Node* result = picked ? picked->ResultGo : nullptr;
    if (result) {
        engine::Scale(result, 0.3f, 0.5f).SetDelay(0.5f).SetRealTime();
        if (resultType != 0) {
            // Without a balance icon on screen the prize shrinks in place, and the tween still
            // runs so that its completion credits the chips.
            const engine::Vector3 target = ChipInfo::Instance && ChipInfo::Instance->Icon
                                               ? ChipInfo::Instance->Icon->rect().position()
                                               : result->rect().position();
            engine::Move(result, target, 0.5f)
                .SetDelay(0.5f)
                .SetRealTime()
                .OnComplete([this, result] {
                    CreditChips();
                    result->SetActive(false);
                });
        } else {
            // Brings the prize to the front of its box and the box in front of its siblings, so
            // the flight is not covered by the other boxes.
            result->SetAsLastSibling();
            picked->node()->SetAsLastSibling();
            const engine::Vector3 target =
                GroupIcon ? GroupIcon->rect().position() : result->rect().position();
            engine::Move(result, target, 0.5f)
                .SetDelay(0.5f)
                .SetRealTime()
                .OnComplete([this, result] {
                    result->SetActive(false);
                    if (GroupIcon) GroupIcon->node()->SetActive(false);
                });
        }
    } else {
        // No prize node means no flight whose end could credit the chips.
        CreditChips();
    }
    co_await GameHelper::WaitForRealSeconds(1.6);
    ShowOtherBoxResult();
    co_await GameHelper::WaitForRealSeconds(1.5);
    engine::Destroy(node());
}

// Display only: nothing shown here is recorded. The second box depends on the prize won, so the
// three boxes together show one chip prize and two items either way.
void FavoBoxPanel::ShowOtherBoxResult() {
    const std::vector<int32_t> others = OtherBoxes(clickIndex);
    if (others.size() < 2) return;
    const auto config = rewards::Config();
    const auto box = [&](int32_t i) {
        return size_t(i) < BoxSpriteList.size() ? BoxSpriteList[size_t(i)] : nullptr;
    };
    const int32_t a = others[0], b = others[1];
    if (BoxSprite* s = box(a)) {
        const int32_t pos = FavoItemPureRandom();
        const int32_t id = config && size_t(pos) < config->FavoItemList.size()
                               ? config->FavoItemList[size_t(pos)].Id
                               : pos;
        s->ShowResult(0, id, 1, false);
    }
    if (BoxSprite* s = box(b)) {
        if (resultType != 0) {
            const int32_t pos = FavoItemPureRandom();
            const int32_t id = config && size_t(pos) < config->FavoItemList.size()
                                   ? config->FavoItemList[size_t(pos)].Id
                                   : pos;
            s->ShowResult(0, id, 1, false);
        } else {
            s->ShowResult(1, 0, BoxNotRewardRandomResult(), false);
        }
    }
    ShowEffect(b);
    ShowEffect(a);
    rewards::PlayClip("smoke");
}

void FavoBoxPanel::OnApplicationPause(bool paused) {
    // Returning to the app also arrives here, with paused false. After a pick the prize is already
    // booked, so there is nothing to add.
    if (!paused || alreadyclick) return;
    // The record was saved as the app left; save again with the prize in it.
    PickForPlayer();
    SaveService::TrySaveData();
}

void FavoBoxPanel::OnApplicationQuit() {
    if (alreadyclick) return;
    PickForPlayer();
    SaveService::TrySaveData();
}

void FavoBoxPanel::OnDestroy() {
    // Covers a panel destroyed before any pick; the next call covers chips whose flight was cut
    // short.
    PickForPlayer();
    CreditChips();
    // Raised after the prize is booked, as a won item may have completed a group.
    Tombstone::Instance().CheckFavoGroupFinish = true;
    if (registered_ && BackKeyManager::Instance) BackKeyManager::Instance->UnRegister(BackKey);
    registered_ = false;
    // Leaves Instance alone if another panel has taken it since.
    if (Instance == this) Instance = nullptr;
}

void FavoBoxPanel::Fields(engine::FieldTable& f) {
    f.Add("BoxSpriteList", &FavoBoxPanel::BoxSpriteList);
    f.Add("ChipSprite", &FavoBoxPanel::ChipSprite);
    f.Add("GroupIcon", &FavoBoxPanel::GroupIcon);
    f.Method("OnClick", &FavoBoxPanel::OnClick);
}

}  // namespace game
