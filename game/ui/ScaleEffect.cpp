/*
 * Plays one scale tween at a time and keeps its handle, which decides whether a start is accepted
 * and lets a stop end it early.
 */
#include "game/ui/ScaleEffect.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/NodeTweens.h"

namespace game {

P38_REGISTER_COMPONENT(ScaleEffect);

void ScaleEffect::StartEffect() {
    // A repeated call during the pop is ignored, so the scale does not jump back to InitScale.
    if (effect.IsActive()) return;
    rect().localScale = InitScale;
    effect = engine::Scale(node(), TargetScale, StayTime)
                 .SetLoops(LoopTime, UserLoopType)
                 .SetEase(UseEase)
                 .SetRealTime();
}

void ScaleEffect::StopEffect() {
    // Killed before the scale is set, so the tween cannot overwrite the final value.
    effect.Kill();
    effect = engine::Tween();
    rect().localScale = TargetScale;
}

void ScaleEffect::Fields(engine::FieldTable& f) {
    f.Add("InitScale", &ScaleEffect::InitScale);
    f.Add("TargetScale", &ScaleEffect::TargetScale);
    f.Add("StayTime", &ScaleEffect::StayTime);
    f.Add("UseEase", &ScaleEffect::UseEase);
    f.Add("LoopTime", &ScaleEffect::LoopTime);
    f.Add("UserLoopType", &ScaleEffect::UserLoopType);
}

}  // namespace game
