/*
 * Announces one completed group and pays its reward in two stages. Init looks the amount up and
 * puts it in the ledger's temporary pot before the stamp animation starts; OnClick, which the back
 * key also reaches, empties the pot and closes. Destruction then lets the ledger queue a further
 * announcement.
 */
#include "game/rewards/FavoGroupFinishPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/ComfortSettings.h"
#include "game/shell/XmlConfig.h"

namespace game {

P38_REGISTER_COMPONENT(FavoGroupFinishPanel);

void FavoGroupFinishPanel::Init(int groupIndex) {
    const auto config = rewards::Config();
    // A negative or too large index, or an absent configuration, gives 0; the panel still opens
    // and shows that.
    reward = config && groupIndex >= 0 &&
                     static_cast<size_t>(groupIndex) < config->FavoGroupRewardList.size()
                 ? config->FavoGroupRewardList[size_t(groupIndex)].Reward
                 : 0;
    if (GroupIcon) GroupIcon->sprite = rewards::GroupIconPicture(groupIndex);
    Tombstone::Instance().AddTempResource(PotKey, reward, Tombstone::kChips);
    rewards::SetPlain(RewardText, rewards::N0(reward));
    if (CompleteIcon && ComfortSettings::Current().ReducedMotion) {
        // Reduced motion: the stamp in place at once, without its zoom.
        rewards::PlayClip("store");
        CompleteIcon->SetActive(true);
        CompleteIcon->rect().localScale = {1, 1, 1};
    } else if (CompleteIcon) {
        engine::Node* icon = CompleteIcon;
        // The icon grows to 4 and is activated only when that ends; the second tween waits the
        // same 0.5 s, so what it brings into view is the shrink from 4 to 1.
        engine::Scale(icon, 4, 0.5f).SetEase(engine::Ease::Linear).SetRealTime().OnComplete([icon] {
            rewards::PlayClip("store");
            icon->SetActive(true);
        });
        engine::Scale(icon, 1, 0.5f).SetEase(engine::Ease::OutQuart).SetDelay(0.5f).SetRealTime();
    }
}

void FavoGroupFinishPanel::OnClick() {
    PlayClick();
    // A second click before the panel is gone must not clear the pot again.
    if (!paid_) {
        paid_ = true;
        Tombstone::Instance().ClearAndSave(PotKey, Tombstone::kChips);
    }
    Close();
}

void FavoGroupFinishPanel::OnDestroy() {
    DialogPanel::OnDestroy();
    if (rewards::Record() && rewards::Config()) Tombstone::Instance().QueueUnannouncedGroup();
}

void FavoGroupFinishPanel::Fields(engine::FieldTable& f) {
    f.Add("GroupIcon", &FavoGroupFinishPanel::GroupIcon);
    f.Add("CompleteIcon", &FavoGroupFinishPanel::CompleteIcon);
    f.Add("RewardText", &FavoGroupFinishPanel::RewardText);
    f.Method("OnClick", &FavoGroupFinishPanel::OnClick);
}

}  // namespace game
