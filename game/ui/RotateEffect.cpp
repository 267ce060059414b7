/*
 * Advances the node's rotation each frame by Speed times the frame time, on the clock the flag
 * selects, and does nothing while disabled.
 */
#include "game/ui/RotateEffect.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"

namespace game {

P38_REGISTER_COMPONENT(RotateEffect);

void RotateEffect::Update() {
    if (!IsEnable) return;
    const float dt = TimeScaleControle ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime;
    // The remainder keeps the angle from growing without end: 350 plus 18 becomes 8. It keeps its
    // sign, so a negative Speed stays above -360.
    rect().localRotation = std::fmod(rect().localRotation + Speed * dt, 360.f);
}

void RotateEffect::Fields(engine::FieldTable& f) {
    f.Add("IsEnable", &RotateEffect::IsEnable);
    f.Add("TimeScaleControle", &RotateEffect::TimeScaleControle);
    f.Add("Speed", &RotateEffect::Speed);
}

}  // namespace game
