/*
 * Moves CurScale toward TarScale at a steady rate and swaps the target at either end. Start picks
 * the first end and direction, and Update writes the result to all three axes.
 */
#include "game/ui/BreathScale.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"

namespace game {

P38_REGISTER_COMPONENT(BreathScale);

void BreathScale::Start() {
    if (ScaleOrder == ::game::ScaleOrder::MinToMax) {
        CurScale = MinScale;
        TarScale = MaxScale;
    } else {
        CurScale = MaxScale;
        TarScale = MinScale;
    }
}

void BreathScale::SetEnable(bool on) {
    IsEnable = on;
    // CurScale and TarScale are kept, so enabling again goes on from the old breath, not from 1.
    if (!on) rect().localScale = {1, 1, 1};
}

void BreathScale::Update() {
    if (!IsEnable) return;
    const float step = ScaleSpeed * engine::Time::deltaTime;
    if (TarScale >= CurScale) {
        // Stops at the target: 0.99 plus a step of 0.02 gives 1, and the check below then turns it
        // round.
        CurScale = std::min(TarScale, CurScale + step);
    } else {
        CurScale = std::max(TarScale, CurScale - step);
    }
    if (CurScale >= MaxScale) TarScale = MinScale;
    if (CurScale <= MinScale) TarScale = MaxScale;
    rect().localScale = {CurScale, CurScale, CurScale};
}

void BreathScale::Fields(engine::FieldTable& f) {
    f.Add("IsEnable", &BreathScale::IsEnable);
    f.Add("MinScale", &BreathScale::MinScale);
    f.Add("MaxScale", &BreathScale::MaxScale);
    f.Add("ScaleOrder", &BreathScale::ScaleOrder);
    f.Add("ScaleSpeed", &BreathScale::ScaleSpeed);
}

}  // namespace game
