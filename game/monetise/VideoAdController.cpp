/*
 * Moves the table's video button in answer to playable events and turns its decorations frame by
 * frame. The frame step asks VungleHelper for the current state instead of keeping a flag of its
 * own.
 */
#include "game/monetise/VideoAdController.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Text.h"
#include "game/monetise/VungleHelper.h"
#include "game/shell/ExtensionHelper.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/ChipInfo.h"

namespace game {

P38_REGISTER_COMPONENT(VideoAdController);

void VideoAdController::OnStarted() {
    auto config = XmlConfigManager::Instance()->XmlConfig;
    if (coinText && config) coinText->text = ExtensionHelper::ToBetString(config->VideoPlayReward);
}

void VideoAdController::VungleHelperOnAdPlayableEvent(VungleHelper*, ADEventArgs e) {
    engine::Node* target = buttonRect ? buttonRect : node();
    // Stops a slide still under way, so that two quick events do not pull the node towards -50 and
    // 60 at once.
    engine::KillTweens(target);
    engine::AnchoredMoveY(target, e.Result ? kShownY : kHiddenY, 0.6f).SetRealTime();
}

void VideoAdController::OnFrame() {
    if (!VungleHelper::Instance || !VungleHelper::Instance->Playable()) return;
    const float dt = engine::Time::deltaTime;
    // The step follows game time: a 0.02 s frame takes 2 from the first rotation and 3 from the
    // second.
    if (z1) z1->rect().localRotation -= 100 * dt;
    if (z2) z2->rect().localRotation -= 150 * dt;
}

engine::Vector3 VideoAdController::GetEffectTarget() const {
    return ChipInfo::Instance ? ChipInfo::Instance->GetIconPos(true) : engine::Vector3{};
}

void VideoAdController::Fields(engine::FieldTable& f) {
    BaseVideoAdController::Fields(f);
    f.Add("z1", &VideoAdController::z1);
    f.Add("z2", &VideoAdController::z2);
    f.Add("coinText", &VideoAdController::coinText);
    f.Add("buttonRect", &VideoAdController::buttonRect);
}

}  // namespace game
