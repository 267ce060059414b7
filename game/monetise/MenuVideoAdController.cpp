/*
 * Sweeps a light across the menu's video ad button while an ad can be played. Playability is read
 * at the start and updated by the ad event; OnFrame counts down a delay and starts the move, whose
 * completion resets the light and arms the next round.
 */
#include "game/monetise/MenuVideoAdController.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "game/monetise/VungleHelper.h"
#include "game/ui/ChipInfo.h"

namespace game {

P38_REGISTER_COMPONENT(MenuVideoAdController);

void MenuVideoAdController::OnStarted() {
    if (spineLight) startSpinePos = spineLight->rect().localPosition();
    const bool playable = VungleHelper::Instance && VungleHelper::Instance->Playable();
    canSpine = startSpine = playable;
}

void MenuVideoAdController::VungleHelperOnAdPlayableEvent(VungleHelper*, ADEventArgs e) {
    canSpine = startSpine = e.Result;
}

void MenuVideoAdController::OnFrame() {
    if (!startSpine || !spineLight) return;
    spineDelay -= engine::Time::deltaTime;
    if (spineDelay > 0) return;
    startSpine = false;
    spineDelay = 0.5f;
    // The light moves 200 units in one second, jumps back, then waits half a second. Reading
    // canSpine at the end lets the sweep stop once ads run out.
    engine::LocalMoveX(spineLight, startSpinePos.x + 200, 1).SetRealTime().OnComplete([this] {
        spineLight->rect().SetLocalPosition(startSpinePos);
        spineDelay = 0.5f;
        startSpine = canSpine;
    });
}

engine::Vector3 MenuVideoAdController::GetEffectTarget() const {
    // The icon's place without its parent's offset.
    return ChipInfo::Instance ? ChipInfo::Instance->GetIconPos(false) : engine::Vector3{};
}

void MenuVideoAdController::Fields(engine::FieldTable& f) {
    BaseVideoAdController::Fields(f);
    f.Add("spineLight", &MenuVideoAdController::spineLight);
}

}  // namespace game
