/*
 * Turns elapsed game time into a fraction of the current curve and places the node there each
 * frame. At the end NewCurve reads back the position just written, so the next curve joins on
 * without a jump.
 */
#include "game/ui/BallonEffect.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "game/ui/Bezier.h"
#include "game/ui/EffectRandom.h"

namespace game {

P38_REGISTER_COMPONENT(BallonEffect);

void BallonEffect::NewCurve() {
    const engine::Vector3 p = rect().localPosition();
    StartPosition = CurPosition = {p.x, p.y};
    B1Position1 = {RandomRange(-896, 640), RandomRange(-336, 240)};
    B1Position2 = {RandomRange(-896, 640), RandomRange(-336, 240)};
    BezierTime1 = 0;
    BezierTime1Set = RandomRange(8, 12);
}

void BallonEffect::Start() {
    NewCurve();
}

void BallonEffect::Update() {
    if (!IsEffect) return;
    BezierTime1 += engine::Time::deltaTime;
    // The cap makes a long frame end on B1Position2: 10.3 s into a 10 s curve still gives 1.
    const float t = std::min(1.f, BezierTime1 / BezierTime1Set);
    CurPosition = Bezier::PointOnTriangleBezier(StartPosition, B1Position1, B1Position2, t);
    rect().SetLocalPosition({CurPosition.x, CurPosition.y, 0});
    if (t >= 1) NewCurve();
}

void BallonEffect::Fields(engine::FieldTable& f) {
    f.Add("IsEffect", &BallonEffect::IsEffect);
}

}  // namespace game
