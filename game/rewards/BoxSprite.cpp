/*
 * Shows one box of the opening and carries it from closed to greyed or opened. FavoBoxPanel drives
 * it: DelayEffectShow when the panel starts, then ShowResult on the picked box and DisableClick on
 * the others, and finally ShowResult on those too. The opened flag makes the first result final.
 * The box only displays prizes; drawing and booking them is the panel's work.
 */
#include "game/rewards/BoxSprite.h"

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/FavoBoxPanel.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameHelper.h"
#include "game/shell/XmlConfig.h"

namespace game {

P38_REGISTER_COMPONENT(BoxSprite);

// The prize stays hidden until ShowResult has filled it in.
void BoxSprite::Start() {
    rewards::SetActive(ResultGo, false);
}

engine::Routine BoxSprite::WakeUp(float delay) {
    co_await GameHelper::WaitForRealSeconds(delay);
    if (BoxAnimator) BoxAnimator->SetInteger("Status", 1);
}

void BoxSprite::DelayEffectShow(float delay) {
    StartRoutine(WakeUp(delay));
}

void BoxSprite::ShowResult(int32_t type, int32_t id, int32_t amount, bool win) {
    // A box opens once; a later call cannot replace the prize already shown.
    if (opened) return;
    if (BoxAnimator) BoxAnimator->SetEnabled(false);
    rewards::SetActive(BoxGo, false);
    opened = true;
    if (type != 0) {
        if (RewardCountText) {
            rewards::SetActive(RewardCountText->node(), true);
            rewards::SetPlain(RewardCountText, rewards::N0(amount));
        }
        if (RewardIcon) {
            // The panel's sprite is used while the panel exists; otherwise the fixed path stands
            // in.
            RewardIcon->sprite = FavoBoxPanel::Instance ? FavoBoxPanel::Instance->ChipSprite
                                                        : "Textures/FavoBox/chip_prize";
            RewardIcon->SetNativeSize();
        }
    } else {
        if (RewardCountText) rewards::SetActive(RewardCountText->node(), false);
        const auto config = rewards::Config();
        // Here id is used as a position in FavoItemList; outside the list the icon keeps the
        // sprite it had.
        if (RewardIcon && config && id >= 0 && size_t(id) < config->FavoItemList.size()) {
            const FavoInfo& item = config->FavoItemList[size_t(id)];
            RewardIcon->sprite = rewards::FavoPicture(item.Group, item.Name);
        }
    }
    // Shown only now, after the text and icon are set, so the old content does not appear.
    rewards::SetActive(ResultGo, true);
    if (win && LighTransform) {
        rewards::SetActive(LighTransform, true);
        LighTransform->rect().localScale = {1.2f, 1.2f, 1.2f};
        // Clockwise on screen, one turn every 4 s, for as long as the box is shown.
        engine::LocalRotate(LighTransform, LighTransform->rect().localRotation - 360, 4)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetRealTime();
    }
}

// Changes the look only. opened stays false, so ShowResult can still open a greyed box later;
// presses are refused by the panel's alreadyclick.
void BoxSprite::DisableClick() {
    if (BoxAnimator) BoxAnimator->SetEnabled(false);
    rewards::SetActive(ShowLighGo, false);
    const engine::Color grey{105, 105, 105, 255};
    if (CoverImage) CoverImage->color = grey;
    if (BottomImage) BottomImage->color = grey;
}

void BoxSprite::Fields(engine::FieldTable& f) {
    f.Add("BoxAnimator", &BoxSprite::BoxAnimator);
    f.Add("RewardCountText", &BoxSprite::RewardCountText);
    f.Add("RewardIcon", &BoxSprite::RewardIcon);
    f.Add("CoverImage", &BoxSprite::CoverImage);
    f.Add("BottomImage", &BoxSprite::BottomImage);
    f.Add("BoxGo", &BoxSprite::BoxGo);
    f.Add("ResultGo", &BoxSprite::ResultGo);
    f.Add("ShowLighGo", &BoxSprite::ShowLighGo);
    f.Add("LighTransform", &BoxSprite::LighTransform);
}

}  // namespace game
