/*
 * Fills one achievement card from the config and the record, and runs its claim. Init binds the
 * card to an achievement and draws it; OnClick claims through AchievementRules, animates the new
 * star and then redraws through RewardGetComplete. Two counts from the record drive the card:
 * FinishStep, the steps reached, and RewardStep, the steps already claimed. RewardStep is also the
 * zero-based index of the step on offer.
 */
#include "game/rewards/AchievementItem.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/AchieveController.h"
#include "game/rewards/AchievementPanel.h"
#include "game/rewards/AchievementRules.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/AchievementInfo.h"
#include "game/shell/GameData.h"
#include "game/shell/XmlConfig.h"
#include "game/ui/ScaleEffect.h"

namespace game {

P38_REGISTER_COMPONENT(AchievementItem);

namespace {

// Without a record the entry is a default one, so the card can still be drawn.
AchieveCompleteInfo EntryOf(int32_t index) {
    const GameData* record = rewards::Record();
    return record ? AchievementRules::Entry(*record, index) : AchieveCompleteInfo{};
}

std::string Key(int32_t index, const char* what) {
    return "Achieve" + std::to_string(index) + what;
}

}  // namespace

void AchievementItem::Init(int32_t index, float x, float time, float delay) {
    Index = index;
    const auto config = rewards::Config();
    // An index outside the config list leaves info null. Refresh then returns at once, and only
    // the title, picture, slide and stars are handled.
    info = config && index >= 0 && static_cast<size_t>(index) < config->AchievementInfoList.size()
               ? &config->AchievementInfoList[static_cast<size_t>(index)]
               : nullptr;
    rewards::SetText(TitleText, "Achievement", Key(index, "Title"));
    if (Icon) Icon->sprite = "Textures/Achievement/achieve_" + std::to_string(index);
    if (time > 0) {
        // The home position is read before the card is moved to x, because the slide has to end
        // there. A time of 0 leaves the card where it is.
        const float home = rect().localPosition().x;
        engine::Vector3 p = rect().localPosition();
        p.x = x;
        rect().SetLocalPosition(p);
        engine::LocalMoveX(node(), home, time).SetDelay(delay).SetRealTime();
    }
    const int32_t step = EntryOf(index).RewardStep;
    Refresh(step);
    RefreshStar(step);
}

// Picks one of three looks: claim button, completed, or progress bar. With FinishStep 2, a
// rewardStep of 1 offers the second step's chips, while a rewardStep of 2 shows progress towards
// the third.
void AchievementItem::Refresh(int32_t rewardStep) {
    if (!info) return;
    const AchieveCompleteInfo e = EntryOf(Index);
    const auto& goals = info->GoalList();
    const auto& rewards = info->GoalRewardList();
    if (!goals.empty()) {
        // Once all steps are claimed rewardStep is one past the last goal, so it is clamped: 3
        // with three goals reads index 2 and the last goal stays in the description.
        const float goal =
            goals[size_t(std::clamp<int32_t>(rewardStep, 0, int32_t(goals.size()) - 1))];
        rewards::SetText(DescText, "Achievement", Key(Index, "Desc"),
                         {AchievementRules::General(goal)});
    }
    // Past the last reward the text is left as it was.
    const auto rewardText = [&] {
        if (rewardStep >= 0 && static_cast<size_t>(rewardStep) < rewards.size())
            rewards::SetPlain(RewardText, std::to_string(rewards[size_t(rewardStep)]));
    };
    // Tested before the completed look, so a finished step that is still unclaimed shows its
    // button first.
    if (rewardStep < e.FinishStep) {
        rewards::SetActive(BarGo, false);
        rewards::SetActive(RewardGo, true);
        if (ScaleEffect) {
            ScaleEffect->SetEnabled(true);
            ScaleEffect->StartEffect();
        }
        rewardText();
        return;
    }
    // Reached only with nothing left to claim; a rewardStep of 3 means all three steps are paid.
    if (rewardStep > 2) {
        rewards::SetActive(CompleteGo, true);
        rewards::SetActive(UnCompleteGo, false);
        return;
    }
    rewards::SetActive(BarGo, true);
    rewards::SetActive(RewardGo, false);
    rewards::SetPlain(BarText, AchievementRules::BarText(Index, e, *info, rewardStep));
    if (BarProcess) BarProcess->fillAmount = AchievementRules::BarFill(Index, e, *info, rewardStep);
    rewardText();
}

void AchievementItem::RefreshStar(int32_t rewardStep) {
    for (size_t i = 0; i < StarList.size(); ++i)
        rewards::SetActive(StarList[i], static_cast<int32_t>(i) < rewardStep);
}

void AchievementItem::OnClick() {
    const AchieveCompleteInfo before = EntryOf(Index);
    // The button stays up until the star has landed, so a second press can arrive during the
    // animation. It claims the next finished step, or stops here if there is none.
    if (before.RewardStep >= before.FinishStep) return;
    rewards::PlayClick();
    // Both tests must hold to stop: a claim that paid no chips but moved RewardStep on still gets
    // its star and redraw.
    if (AchievementRules::Claim(Index) <= 0 && EntryOf(Index).RewardStep == before.RewardStep)
        return;
    if (ScaleEffect) ScaleEffect->StopEffect();
    if (RewardGo) RewardGo->rect().localScale = {1, 1, 1};  // back to its normal size
    if (AchieveController::Instance) AchieveController::Instance->RefreshAchieveCount();
    const int32_t step = EntryOf(Index).RewardStep;
    // The step is read again after the claim, so it counts the new one: after the first claim it
    // is 1 and the star is StarList[0].
    if (step >= 1 && static_cast<size_t>(step - 1) < StarList.size()) {
        engine::Node* star = StarList[size_t(step - 1)];
        rewards::SetActive(star, true);
        engine::KillTweens(star, true);
        star->rect().localScale = {8, 8, 8};
        // The star shrinks from 8 times its size to normal in half a second, and only then does
        // the card move on to the next step.
        engine::Scale(star, 1, 0.5f).SetRealTime().OnComplete([this] { RewardGetComplete(); });
    } else {
        // With no star for this step there is no tween to wait for, so the card is redrawn now.
        RewardGetComplete();
    }
    rewards::PlayClip("Star");
    if (AchievementPanel::Instance && RewardGo)
        AchievementPanel::Instance->CollectEffect(RewardGo->rect().position());
}

void AchievementItem::RewardGetComplete() {
    // Reads the record again instead of using the step known at the click, so a further claim made
    // during the animation is shown too.
    Refresh(EntryOf(Index).RewardStep);
}

void AchievementItem::Fields(engine::FieldTable& f) {
    f.Add("Index", &AchievementItem::Index);
    f.Add("CompleteGo", &AchievementItem::CompleteGo);
    f.Add("UnCompleteGo", &AchievementItem::UnCompleteGo);
    f.Add("BarGo", &AchievementItem::BarGo);
    f.Add("RewardGo", &AchievementItem::RewardGo);
    f.Add("TitleText", &AchievementItem::TitleText);
    f.Add("DescText", &AchievementItem::DescText);
    f.Add("BarText", &AchievementItem::BarText);
    f.Add("RewardText", &AchievementItem::RewardText);
    f.Add("BarProcess", &AchievementItem::BarProcess);
    f.Add("Icon", &AchievementItem::Icon);
    f.Add("ScaleEffect", &AchievementItem::ScaleEffect);
    f.Add("StarList", &AchievementItem::StarList);
    f.Method("OnClick", &AchievementItem::OnClick);
}

}  // namespace game
